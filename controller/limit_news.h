// When an operand box that refused text tells its limit. A screen reader drops what it is told
// while keys are pressed, so the limit is told once the keys have paused; a burst of keys into a
// full box is told once, and again only after the box has been edited.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "tables/form.h"

namespace kelvaro {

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
  // Each operand box's limit, since its last edit.
  std::array<bool, ArraySize(ControlArray::Text2)> told_ = {};
  bool waiting_ = false;  // for the keys to pause
  std::string news_;
};

}  // namespace kelvaro
