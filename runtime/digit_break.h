// The mark that shows nothing which a page's text box puts after each base-2 digit but the last,
// U+FE0E, so that a screen reader's synthesizer says each digit (calc/spoken.h). Wherever text
// from that box arrives (a middle-click paste takes it as the box holds it), a mark after a digit
// is no part of the number.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

inline constexpr std::string_view kDigitBreak = "\xEF\xB8\x8E";

// `text` without the marks that follow a digit.
inline std::string WithoutDigitBreaks(std::string text) {
  for (std::size_t at = text.find(kDigitBreak); at != std::string::npos;
       at = text.find(kDigitBreak, at)) {
    if (at > 0 && text[at - 1] >= '0' && text[at - 1] <= '9') {
      text.erase(at, kDigitBreak.size());
    } else {
      at += kDigitBreak.size();
    }
  }
  return text;
}

}  // namespace kelvaro
