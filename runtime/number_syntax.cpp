/*
 * Splits the number a text begins with into sign, digits and exponent, without working out its
 * value. The text parts are views into the caller's text. Magnitude needs only these parts, so it
 * also serves numbers no double can hold.
 */
#include "runtime/number_syntax.h"

#include <algorithm>

namespace kelvaro {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

}  // namespace

NumberSyntax ReadNumberSyntax(std::string_view text) {
  NumberSyntax number;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    number.negative = text[i] == '-';
    ++i;
  }
  const std::size_t start = i;
  i = SkipDigits(text, i);
  number.whole = text.substr(start, i - start);
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = i + 1;
    i = SkipDigits(text, fraction);
    number.fraction = text.substr(fraction, i - fraction);
  }
  // ".5" and "5." pass; a sign or a full stop alone does not.
  if (number.whole.empty() && number.fraction.empty()) return {};

  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    const bool negative = j < text.size() && text[j] == '-';
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t end = SkipDigits(text, j);
    // Without digits the exponent is no part of the number: "12e+" reads as 12.
    if (end > j) {
      // Keeps the exponent below 10^10 however long it is, while `end` still takes in all its
      // digits.
      for (; j < end && number.exponent < 1'000'000'000; ++j) {
        number.exponent = number.exponent * 10 + (text[j] - '0');
      }
      if (negative) number.exponent = -number.exponent;
      i = end;
    }
  }
  number.text = text.substr(0, i);
  number.unsignedText = text.substr(start, i - start);
  return number;
}

// The place of the first non-zero digit relative to the point, moved by the exponent: "123" gives
// 3, "0.001" gives 1 - 3 = -2.
long long Magnitude(const NumberSyntax& number) {
  std::size_t zeros = number.whole.find_first_not_of('0');
  if (zeros == std::string_view::npos) {
    zeros = number.whole.size() +
            std::min(number.fraction.find_first_not_of('0'), number.fraction.size());
  }
  return static_cast<long long>(number.whole.size()) - static_cast<long long>(zeros) +
         number.exponent;
}

}  // namespace kelvaro
