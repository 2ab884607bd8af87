// Text and number conversions the calculation relies on. Texts are UTF-8; every conversion is
// independent of the machine's locale, so a full stop is always the decimal point.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro {

// Reads the number a text begins with: blanks, an optional sign, digits with an optional
// full stop and fraction, and an optional exponent (e or E, optional sign, digits). Whatever
// follows the number is ignored; a text that does not begin with a number gives 0.
// Throws OverflowError when the value is too large for a double.
double TextToNumber(std::string_view text);

// A 16-bit integer as decimal digits, with a minus sign when negative.
std::string FormatInteger(std::int16_t value);

// A real as plain digits when it is whole, otherwise as the shortest text that reads back to
// the same value.
std::string FormatReal(double value);

// A real as a message names it: whole numbers of up to 15 digits as plain digits, others in
// the shortest exponent form (9e+99), so that the text stays short enough to read.
std::string FormatShort(double value);

// The characters of a text in reverse order.
std::string ReverseText(std::string_view text);

}  // namespace kelvaro
