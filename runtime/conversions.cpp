#include "runtime/conversions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "runtime/overflow_error.h"
#include "runtime/real_text.h"

namespace kelvaro {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// from_chars reports overflow and underflow alike; the decimal order of magnitude of the
// scanned number tells them apart (both are hundreds of orders away from 1).
bool TooLarge(std::string_view mantissa, long long exponent) {
  const std::size_t point = mantissa.find('.');
  const long long intDigits =
      static_cast<long long>(point == std::string_view::npos ? mantissa.size() : point);
  long long position = 0;  // among the digits alone, the point left out
  for (char c : mantissa) {
    if (c == '.') continue;
    if (c != '0') break;
    ++position;
  }
  return intDigits - position - 1 + exponent > 0;
}

// The value of an unsigned decimal number with optional fraction and exponent, correctly rounded;
// `outOfRange` when the library reports it too large or too small for a double.
double ReadDecimal(std::string_view number, bool& outOfRange) {
#if defined(__cpp_lib_to_chars)
  double value = 0.0;  // from_chars leaves it alone when out of range
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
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
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  const std::size_t signStart = i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t start = i;
  i = SkipDigits(text, i);
  std::size_t digits = i - start;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = i + 1;
    i = SkipDigits(text, fraction);
    digits += i - fraction;
  }
  if (digits == 0) return 0.0;
  const std::string_view mantissa = text.substr(start, i - start);

  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    const bool negativeExponent = j < text.size() && text[j] == '-';
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t end = SkipDigits(text, j);
    if (end > j) {
      for (std::size_t k = j; k < end && exponent < 1'000'000'000; ++k) {
        exponent = exponent * 10 + (text[k] - '0');
      }
      if (negativeExponent) exponent = -exponent;
      i = end;
    }
  }

  bool outOfRange = false;
  const double value = ReadDecimal(text.substr(start, i - start), outOfRange);
  // Out of range either way: too large overflows, too small reads as the nearest double (0 or
  // a subnormal), whatever the library reports.
  if (outOfRange && TooLarge(mantissa, exponent)) {
    throw OverflowError(std::string(text.substr(signStart, i - signStart)), 64, NumberKind::Real);
  }
  return negative ? -value : value;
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
