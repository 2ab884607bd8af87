#include "runtime/operand_text.h"

#include <limits>

namespace kelvaro {
namespace {

bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Carriage return, line feed, and the line and paragraph separators U+2028 and U+2029.
std::size_t FirstLineBreak(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') return i;
    if (text.substr(i, 3) == "\u2028" || text.substr(i, 3) == "\u2029") return i;
  }
  return text.size();
}

}  // namespace

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += Continues(c) ? 0 : 1;
  return count;
}

std::string FittingText(std::string_view text, std::size_t room) {
  const std::string_view line = text.substr(0, FirstLineBreak(text));
  std::size_t end = 0;
  for (; end < line.size(); ++end) {
    if (!Continues(line[end]) && room-- == 0) break;
  }
  return std::string(line.substr(0, end));
}

std::size_t RoomLeft(std::size_t limit, std::string_view text, std::string_view replaced) {
  if (limit == 0) return std::numeric_limits<std::size_t>::max();
  const std::size_t kept = CharacterCount(text) - CharacterCount(replaced);
  return limit > kept ? limit - kept : 0;
}

}  // namespace kelvaro
