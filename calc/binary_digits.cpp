#include "calc/binary_digits.h"

#include "calc/number_model.h"
#include "runtime/conversions.h"

namespace kelvaro {

std::string BinaryOfInteger(std::int16_t n) {
  std::string digits;
  for (; n > 0; n /= 2) digits.push_back(static_cast<char>('0' + n % 2));
  return ReverseText(digits);
}

std::string BinaryOfReal(double x) {
  std::string digits;
  // The first test is on the unrounded x, the digits on its rounded view: so a positive x that
  // rounds to 0 still gives one digit.
  if (x > 0) {
    std::int32_t v = RoundToWidth(x, 32);
    do {
      digits.push_back(static_cast<char>('0' + v % 2));
      v /= 2;
    } while (v > 0);
  }
  return ReverseText(digits);
}

}  // namespace kelvaro
