// A decimal number as a text spells it, read once for every conversion of it and for the name an
// overflow gives it.
#pragma once

#include <string_view>

namespace kelvaro {

// An optional sign, digits with an optional full stop and fraction (one digit at least in all),
// and an optional exponent: e or E, an optional sign, digits.
struct NumberSyntax {
  std::string_view text;          // the whole number, sign to exponent; empty when there is none
  std::string_view unsignedText;  // the same without its sign
  bool negative = false;
  std::string_view whole;     // the digits before the full stop
  std::string_view fraction;  // the digits after it
  // The exponent's value, held once it passes a billion either way: any beyond that is out of
  // every double's range.
  long long exponent = 0;
};

// The number `text` begins with. An e without digits after it is not the number's.
NumberSyntax ReadNumberSyntax(std::string_view text);

// The power of ten of a number's first significant digit, plus one: the number is 0.d... times ten
// to it, d that digit. Zero has none.
long long Magnitude(const NumberSyntax& number);

}  // namespace kelvaro
