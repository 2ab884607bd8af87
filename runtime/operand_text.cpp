#include "runtime/operand_text.h"

#include <algorithm>
#include <array>

namespace kelvaro {
namespace {

// Every mandatory line break of Unicode's line breaking rules, in UTF-8.
constexpr std::array<std::string_view, 7> kLineBreaks = {"\r",     "\n",     "\v",    "\f",
                                                         "\u0085", "\u2028", "\u2029"};

std::size_t FirstLineBreak(std::string_view text) {
  std::size_t first = text.size();
  for (const std::string_view lineBreak : kLineBreaks)
    first = std::min(first, text.find(lineBreak));
  return first;
}

}  // namespace

std::size_t CharacterCount(std::string_view text, const CharacterBreaks& breaks) {
  return breaks.Ends(text).size();
}

std::string FittingText(std::string_view before, std::string_view inserted, std::string_view after,
                        std::size_t limit, const CharacterBreaks& breaks) {
  const std::string_view line = inserted.substr(0, FirstLineBreak(inserted));
  if (limit == 0) return std::string(line);
  const std::string head = std::string(before).append(line);
  // A character may join what is before it (a combining accent after an e) or after it, so the
  // count is of the whole text the box would hold.
  std::size_t kept = 0;
  for (const std::size_t end : breaks.Ends(head)) {
    if (end <= before.size()) continue;
    const std::string text = head.substr(0, end) + std::string(after);
    if (CharacterCount(text, breaks) > limit) break;
    kept = end - before.size();
  }
  return std::string(line.substr(0, kept));
}

}  // namespace kelvaro
