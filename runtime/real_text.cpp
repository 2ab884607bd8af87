#include "runtime/real_text.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kelvaro {
namespace {

// value = sign digits[0].digits[1..] x 10^exponent, with the fewest digits that read back.
struct Digits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Digits ShortestDigits(double value) {
  std::array<char, 64> text{};
  // printf rounds correctly, so the first precision that reads back gives the closest of the
  // shortest digit strings, as to_chars chooses it; 17 significant digits always read back.
  for (int precision = 0; precision <= 16; ++precision) {
    std::snprintf(text.data(), text.size(), "%.*e", precision, value);
    if (std::strtod(text.data(), nullptr) == value) break;
  }
  Digits parsed;
  const std::string_view printed(text.data());
  std::size_t i = 0;
  if (printed[i] == '-') {
    parsed.negative = true;
    ++i;
  }
  for (; i < printed.size() && printed[i] != 'e'; ++i) {
    if (std::isdigit(static_cast<unsigned char>(printed[i]))) parsed.digits += printed[i];
  }
  parsed.exponent = std::atoi(printed.data() + i + 1);
  while (parsed.digits.size() > 1 && parsed.digits.back() == '0') parsed.digits.pop_back();
  return parsed;
}

std::string ExponentForm(const Digits& d) {
  std::string text = d.negative ? "-" : "";
  text += d.digits[0];
  if (d.digits.size() > 1) text.append(".").append(d.digits, 1);
  const int magnitude = std::abs(d.exponent);
  text.append(d.exponent < 0 ? "e-" : "e+");
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

std::string PlainForm(const Digits& d) {
  std::string text = d.negative ? "-" : "";
  const int size = static_cast<int>(d.digits.size());
  if (d.exponent < 0) {
    return text.append("0.").append(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  }
  if (size <= d.exponent + 1) {
    return text.append(d.digits).append(static_cast<std::size_t>(d.exponent + 1 - size), '0');
  }
  const auto point = static_cast<std::size_t>(d.exponent + 1);
  return text.append(d.digits, 0, point).append(".").append(d.digits, point);
}

}  // namespace

std::string WholeRealText(double value) {
  std::array<char, 512> text{};  // the longest whole double has 309 digits
  std::snprintf(text.data(), text.size(), "%.0f", value);
  return text.data();
}

std::string ShortestRealText(double value, bool exponentForm) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0)
    return exponentForm ? (std::signbit(value) ? "-0e+00" : "0e+00")
                        : (std::signbit(value) ? "-0" : "0");
  const Digits digits = ShortestDigits(value);
  std::string exponent = ExponentForm(digits);
  if (exponentForm) return exponent;
  std::string plain = PlainForm(digits);
  return plain.size() <= exponent.size() ? plain : exponent;
}

}  // namespace kelvaro
