#include "runtime/operand_text.h"

#include <algorithm>
#include <array>
#include <utility>

#include "runtime/digit_break.h"

namespace kelvaro {
namespace {

// Every mandatory line break of Unicode's line breaking rules, in UTF-8.
constexpr std::array<std::string_view, 7> kLineBreaks = {"\r",     "\n",     "\v",    "\f",
                                                         "\u0085", "\u2028", "\u2029"};

// How much of an offered text is first read; doubled while it holds too few characters, so that
// a long paste costs no more than the few characters a box can take.
constexpr std::size_t kFirstPrefix = 64;

std::size_t FirstLineBreak(std::string_view text) {
  std::size_t first = text.size();
  for (const std::string_view lineBreak : kLineBreaks)
    first = std::min(first, text.find(lineBreak));
  return first;
}

class OfferedView : public OfferedText {
 public:
  explicit OfferedView(std::string_view text) : text_(text) {}

  std::string Prefix(std::size_t size) const override {
    while (size < text_.size() && (static_cast<unsigned char>(text_[size]) & 0xC0) == 0x80) ++size;
    return std::string(text_.substr(0, size));
  }

 private:
  std::string_view text_;
};

}  // namespace

std::size_t CharacterCount(std::string_view text, const CharacterBreaks& breaks) {
  return breaks.Ends(text).size();
}

std::string FittingText(std::string_view before, const OfferedText& inserted,
                        std::string_view after, std::size_t limit, const CharacterBreaks& breaks) {
  // Only the first limit + 1 characters of what is before the cursor and the line matter. Whether
  // a character ends at an offset depends on the text before it and the code point there alone,
  // so a prefix's ends are the whole line's, but for its last: that one may cut a character, and
  // as the limit + 1st it is never kept.
  std::string line;
  std::string head;
  std::vector<std::size_t> ends;
  for (std::size_t size = kFirstPrefix;; size *= 2) {
    line = inserted.Prefix(size);
    const bool whole = line.size() < size;
    const std::size_t lineBreak = FirstLineBreak(line);
    const bool lineEnds = whole || lineBreak < line.size();
    line.resize(lineBreak);
    line = WithoutDigitBreaks(std::move(line));
    if (limit == 0) {
      if (lineEnds) return line;
      continue;
    }
    head = std::string(before).append(line);
    ends = breaks.Ends(head);
    if (lineEnds || ends.size() > limit) break;
  }
  // A character may join what is before it (a combining accent after an e) or after it, so the
  // count is of the whole text the box would hold.
  std::size_t kept = 0;
  for (const std::size_t end : ends) {
    if (end <= before.size()) continue;
    if (CharacterCount(head.substr(0, end).append(after), breaks) > limit) break;
    kept = end - before.size();
  }
  line.resize(kept);
  return line;
}

std::string FittingText(std::string_view before, std::string_view inserted, std::string_view after,
                        std::size_t limit, const CharacterBreaks& breaks) {
  return FittingText(before, OfferedView(inserted), after, limit, breaks);
}

std::optional<std::string> Replacement(std::string_view before, bool selected,
                                       const OfferedText& inserted, std::string_view after,
                                       std::size_t limit, const CharacterBreaks& breaks) {
  std::string fitting = FittingText(before, inserted, after, limit, breaks);
  if (fitting.empty() && !selected) return std::nullopt;
  return fitting;
}

}  // namespace kelvaro
