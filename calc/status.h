// What a screen reader is told of a change that moves no focus, in the same words in every front
// end. Each text names the box it is about.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kelvaro {

// The output box named `name` has a new text (a table, or what a stopped calculation left): its
// name and the text's first line as spoken (calc/spoken.h), without the blanks it ends with.
std::string OutputStatus(std::string_view name, std::string_view text);

// The output box named `name` holds a calculation's whole report: both operands with their
// base-2 forms, as spoken, and that the results of the operations follow.
std::string ReportStatus(std::string_view name, std::string_view report);

// The box named `name` has refused text because it holds `limit` characters already.
std::string LimitStatus(std::string_view name, int limit);

// When an operand box that refused text tells its limit. A screen reader drops what it is told
// while keys are pressed, so the limit is told once the keys have paused; a burst of keys into a
// full box is told once, and again only after the box has been edited.
class LimitNews {
 public:
  static constexpr int kPauseMilliseconds = 500;

  // Box `box`, named `name`, refused text; `full`: that left it with its `limit` characters (not
  // when only a line break cut the text). True when the front end is to wait for the keys to
  // pause anew, and then tell what Paused gives.
  bool Refused(std::size_t box, bool full, std::string_view name, int limit);
  std::string Paused();
  // The user edited box `box`.
  void Edited(std::size_t box);

 private:
  std::array<bool, 2> told_ = {};  // each operand box's limit, since its last edit
  bool waiting_ = false;           // for the keys to pause
  std::string news_;
};

}  // namespace kelvaro
