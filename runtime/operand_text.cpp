#include "runtime/operand_text.h"

#include <algorithm>
#include <array>

namespace kelvaro {
namespace {

// Every mandatory line break of Unicode's line breaking rules, in UTF-8.
constexpr std::array<std::string_view, 7> kLineBreaks = {"\r",     "\n",     "\v",    "\f",
                                                         "\u0085", "\u2028", "\u2029"};

// How much of an inserted line the breaks are first asked about; doubled while it holds too few
// characters, so that a long paste costs no more than the few characters a box can take.
constexpr std::size_t kFirstPrefix = 64;

std::size_t FirstLineBreak(std::string_view text) {
  std::size_t first = text.size();
  for (const std::string_view lineBreak : kLineBreaks)
    first = std::min(first, text.find(lineBreak));
  return first;
}

// The longest prefix of at most `size` bytes that cuts no code point.
std::string_view WholeCodePoints(std::string_view text, std::size_t size) {
  if (size >= text.size()) return text;
  while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
  return text.substr(0, size);
}

}  // namespace

std::size_t CharacterCount(std::string_view text, const CharacterBreaks& breaks) {
  return breaks.Ends(text).size();
}

std::string FittingText(std::string_view before, std::string_view inserted, std::string_view after,
                        std::size_t limit, const CharacterBreaks& breaks) {
  const std::string_view line = inserted.substr(0, FirstLineBreak(inserted));
  if (limit == 0) return std::string(line);
  // Only the first limit + 1 characters of what is before the cursor and the line matter. Whether
  // a character ends at an offset depends on the text before it and the code point there alone,
  // so a prefix's ends are the whole line's, but for its last: that one may cut a character, and
  // as the limit + 1st it is never kept.
  std::string head;
  std::vector<std::size_t> ends;
  for (std::size_t size = kFirstPrefix;; size *= 2) {
    const std::string_view part = WholeCodePoints(line, size);
    head = std::string(before).append(part);
    ends = breaks.Ends(head);
    if (part.size() == line.size() || ends.size() > limit) break;
  }
  // A character may join what is before it (a combining accent after an e) or after it, so the
  // count is of the whole text the box would hold.
  std::size_t kept = 0;
  for (const std::size_t end : ends) {
    if (end <= before.size()) continue;
    if (CharacterCount(head.substr(0, end).append(after), breaks) > limit) break;
    kept = end - before.size();
  }
  return std::string(line.substr(0, kept));
}

}  // namespace kelvaro
