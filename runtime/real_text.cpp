#include "runtime/real_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kelvaro {
namespace {

// A number of at least 0 as 0.digits x 10^exponent, the digits without leading or trailing
// zeros; zero has none.
struct Decimal {
  std::string digits;
  long long exponent = 0;
};

void TrimZeros(Decimal& number) {
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
}

std::uint32_t Power(std::uint32_t base, int exponent) {
  std::uint32_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= base;
  return power;
}

// mantissa x 2^exponent, exactly.
Decimal Exact(std::uint64_t mantissa, int exponent) {
  constexpr std::uint32_t kBase = 1'000'000'000;
  std::vector<std::uint32_t> words;  // in base 10^9, the least significant first
  const auto carry = [&](std::uint64_t rest) {
    for (; rest != 0; rest /= kBase) words.push_back(static_cast<std::uint32_t>(rest % kBase));
  };
  carry(mantissa);
  // 2^-n is 5^n / 10^n: the fives go into the words, the tens into the exponent. Factors of at
  // most 5^13 keep each step within 64 bits.
  for (int n = std::abs(exponent); n > 0; n -= 13) {
    const std::uint32_t factor = Power(exponent > 0 ? 2 : 5, std::min(n, 13));
    std::uint64_t rest = 0;
    for (std::uint32_t& word : words) {
      rest += std::uint64_t{word} * factor;
      word = static_cast<std::uint32_t>(rest % kBase);
      rest /= kBase;
    }
    carry(rest);
  }
  Decimal exact;
  exact.digits.resize(9 * words.size());
  auto digit = exact.digits.end();
  for (std::uint32_t word : words) {
    for (int i = 0; i < 9; ++i, word /= 10) *--digit = static_cast<char>('0' + word % 10);
  }
  exact.digits.erase(0, exact.digits.find_first_not_of('0'));
  exact.exponent = static_cast<long long>(exact.digits.size()) + std::min(exponent, 0);
  TrimZeros(exact);
  return exact;
}

// Below 0, 0 or above 0 as a is below, at or above b.
int Compare(const Decimal& a, const Decimal& b) {
  if (a.digits.empty() || b.digits.empty()) {
    return static_cast<int>(!a.digits.empty()) - static_cast<int>(!b.digits.empty());
  }
  if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
  return a.digits.compare(b.digits);
}

constexpr std::uint64_t kInfinityBits = 0x7FF0'0000'0000'0000;

std::uint64_t BitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The double of `bits` (at least 0, up to infinity's) as mantissa x 2^exponent.
struct Binary {
  std::uint64_t mantissa;
  int exponent;
};

Binary Split(std::uint64_t bits) {
  const auto field = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (field == 0) return {fraction, -1074};
  return {fraction | std::uint64_t{1} << 52, field - 1075};
}

Decimal Exact(std::uint64_t bits) {
  const Binary binary = Split(bits);
  return Exact(binary.mantissa, binary.exponent);
}

// Halfway between the doubles of `bits` and of `bits + 1`, exactly.
Decimal Halfway(std::uint64_t bits) {
  const Binary low = Split(bits);
  const Binary high = Split(bits + 1);
  // Neighbours' exponents differ by one at most, where a binade begins.
  return Exact(low.mantissa + (high.mantissa << (high.exponent - low.exponent)), low.exponent - 1);
}

// Whether the number reads as the double of `bits` or a smaller one: it is below the halfway to
// the next double, or on it when the double of `bits` is the even one of the two.
bool ReadsAtMost(const Decimal& number, const Decimal& halfway, std::uint64_t bits) {
  const int order = Compare(number, halfway);
  return order < 0 || (order == 0 && bits % 2 == 0);
}

// Whether the number to `count` significant digits is nearer the next number of that many digits
// above it than the one below, an exact half going to the even one.
bool NearerUp(const Decimal& number, std::size_t count) {
  if (number.digits.size() <= count) return false;
  // With no trailing zeros, what follows the kept digits is a half only when it is one 5.
  const char next = number.digits[count];
  return next > '5' || (next == '5' && (number.digits.size() > count + 1 ||
                                        (number.digits[count - 1] - '0') % 2 == 1));
}

// The number cut to `count` significant digits, or, `up`, the next number of that many digits
// above it.
Decimal Cut(const Decimal& number, std::size_t count, bool up) {
  Decimal cut{number.digits.substr(0, count), number.exponent};
  if (up && number.digits.size() > count) {
    while (!cut.digits.empty() && cut.digits.back() == '9') cut.digits.pop_back();
    if (cut.digits.empty()) {
      cut.digits.assign(1, '1');  // not = "1", which GCC 12 at -O3 warns of wrongly
      ++cut.exponent;
    } else {
      ++cut.digits.back();
    }
  }
  TrimZeros(cut);
  return cut;
}

// value = sign digits[0].digits[1..] x 10^exponent, with the fewest digits that read back.
struct Digits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Digits ShortestDigits(double value) {
  const std::uint64_t bits = BitsOf(std::fabs(value));
  const Decimal exact = Exact(bits);
  const Decimal below = Halfway(bits - 1);
  const Decimal above = Halfway(bits);
  // The fewest digits that read back (17 always do), and of the number of that many digits just
  // below the value and the one just above, the nearer that reads back: mostly the value rounded.
  // At a power of two the double below is nearer than the one above, so the number below may lie
  // beyond the halfway to it, though nearer, while the one above still reads back.
  for (std::size_t count = 1;; ++count) {
    const bool up = NearerUp(exact, count);
    for (const bool direction : {up, !up}) {
      const Decimal candidate = Cut(exact, count, direction);
      if (ReadsAtMost(candidate, above, bits) && !ReadsAtMost(candidate, below, bits - 1)) {
        return {std::signbit(value), candidate.digits, static_cast<int>(candidate.exponent - 1)};
      }
    }
  }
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
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  const Decimal exact = Exact(BitsOf(std::fabs(value)));
  if (exact.digits.empty()) return sign + "0";
  const auto zeros = static_cast<std::size_t>(exact.exponent) - exact.digits.size();
  return sign + exact.digits + std::string(zeros, '0');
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

double NearestReal(const NumberSyntax& number, bool& tooLarge) {
  Decimal decimal;
  decimal.digits.append(number.whole).append(number.fraction);
  decimal.digits.erase(0, decimal.digits.find_first_not_of('0'));
  decimal.exponent = Magnitude(number);
  TrimZeros(decimal);

  // The first double, infinity last, that the number reads as or as less than.
  std::uint64_t low = 0;
  std::uint64_t high = kInfinityBits;
  while (low < high) {
    const std::uint64_t middle = low + (high - low) / 2;
    if (ReadsAtMost(decimal, Halfway(middle), middle)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  tooLarge = low == kInfinityBits;
  if (tooLarge) return 0.0;
  double value = 0.0;
  std::memcpy(&value, &low, sizeof value);
  return value;
}

}  // namespace kelvaro
