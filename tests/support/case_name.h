// Names for table rows made from their inputs: test names may hold only letters, digits and
// underscores, so the other characters are spelled out.
#pragma once

#include <string>
#include <string_view>

#include "runtime/real_text.h"

namespace kelvaro {

inline std::string CaseName(std::string_view text) {
  if (text.empty()) return "Empty";
  // A long text is named by its start and its length, which keeps ctest's lines short.
  if (constexpr std::size_t kLongest = 24; text.size() > kLongest) {
    std::string name = CaseName(text.substr(0, kLongest / 2));
    return name.append("_of").append(std::to_string(text.size()));
  }
  std::string name;
  for (const char c : text) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      name += c;
    } else if (c == '-') {
      name += "Minus";
    } else if (c == '+') {
      name += "Plus";
    } else if (c == '.') {
      name += "Point";
    } else if (c == ',') {
      name += "Comma";
    } else if (c == ' ') {
      name += "Blank";
    } else if (c == '\t') {
      name += "Tab";
    } else {
      name += '_';
    }
  }
  return name;
}

inline std::string CaseName(double value) { return CaseName(ShortestRealText(value, false)); }

}  // namespace kelvaro
