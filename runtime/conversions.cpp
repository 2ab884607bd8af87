#include "runtime/conversions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "runtime/number_syntax.h"
#include "runtime/overflow_error.h"
#include "runtime/real_text.h"

namespace kelvaro {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The value of the number without its sign, correctly rounded; `outOfRange` when the library
// reports it too large or too small for a double.
double ReadDecimal(const NumberSyntax& number, bool& outOfRange) {
#if defined(__cpp_lib_to_chars)
  const std::string_view text = number.unsignedText;
  double value = 0.0;  // from_chars leaves it alone when out of range
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  outOfRange = result.ec == std::errc::result_out_of_range;
  return outOfRange ? 0.0 : value;
#else
  // LLVM's libc++ before version 20 has no from_chars for double. Only a value too large is out
  // of range here; one too small reads as the nearest double, as the caller wants.
  return NearestReal(number, outOfRange);
#endif
}

}  // namespace

double TextToNumber(std::string_view text) {
  std::size_t blanks = 0;
  while (blanks < text.size() && IsBlank(text[blanks])) ++blanks;
  const NumberSyntax number = ReadNumberSyntax(text.substr(blanks));
  if (number.text.empty()) return 0.0;
  bool outOfRange = false;
  const double value = ReadDecimal(number, outOfRange);
  // Out of range either way: too large overflows, too small reads as the nearest double (0 or
  // a subnormal), whatever the library reports. from_chars reports both alike; the number's
  // order of magnitude tells them apart (both are hundreds of orders away from 1).
  if (outOfRange && Magnitude(number) > 0) {
    throw OverflowError(std::string(number.text), 64, NumberKind::Real);
  }
  return number.negative ? -value : value;
}

std::string FormatInteger(std::int16_t value) { return std::to_string(value); }

std::string FormatReal(double value) {
  const bool whole = std::trunc(value) == value;
#if defined(__cpp_lib_to_chars)
  std::array<char, 512> buffer;  // the longest whole double has 309 digits
  const auto result =
      whole ? std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed)
            : std::to_chars(buffer.begin(), buffer.end(), value);
  return std::string(buffer.begin(), result.ptr);
#else
  return whole ? WholeRealText(value) : ShortestRealText(value, false);
#endif
}

std::string FormatShort(double value) {
  if (std::fabs(value) < 1e15 && std::trunc(value) == value) return FormatReal(value);
#if defined(__cpp_lib_to_chars)
  std::array<char, 32> buffer;
  const auto result =
      std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific);
  return std::string(buffer.begin(), result.ptr);
#else
  return ShortestRealText(value, true);
#endif
}

std::string ReverseText(std::string_view text) {
  std::string reversed;
  reversed.reserve(text.size());
  std::size_t end = text.size();
  while (end > 0) {
    // Step back over UTF-8 continuation bytes so that a character stays whole.
    std::size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    reversed.append(text.substr(start, end - start));
    end = start;
  }
  return reversed;
}

}  // namespace kelvaro
