/*
 * Reads the two operands and computes one operation at a time. Real numbers pass through
 * RoundToWidth and integer results through Narrow16, so a value is range-checked before it is cast
 * to a narrower type. A failed check throws, and while operands are read AtStep adds which one
 * failed.
 */
#include "calc/number_model.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "runtime/conversions.h"
#include "runtime/overflow_error.h"

namespace kelvaro {

std::string_view OperationName(Operation operation) {
  // Indexed by the enum's value, so the names must stay in the order of Operation's enumerators.
  static constexpr std::array<std::string_view, kOperations.size()> kNames = {"Not", "Or",  "And",
                                                                              "Xor", "Eqv", "Imp"};
  return kNames[static_cast<std::size_t>(operation)];
}

void ReadOperands(std::string_view firstText, std::string_view secondText, Operands& operands) {
  operands.FirstOperand =
      AtStep(Step::FirstOperand, {}, [&] { return std::fabs(TextToNumber(firstText)); });
  operands.SecondOperand = AtStep(Step::SecondOperand, {}, [&] {
    // The sign is dropped before the range check, so "-32768" becomes 32768 and overflows.
    return static_cast<std::int16_t>(RoundToWidth(std::fabs(TextToNumber(secondText)), 16));
  });
}

std::int32_t RoundToWidth(double x, int bits) {
  // Rounding by hand rather than with rint keeps the result independent of the FPU mode.
  const double below = std::floor(x);
  const double fraction = x - below;  // exact: both are doubles of the same binade or whole
  double rounded = below;
  // An exact half moves up only from an odd floor: 2.5 stays at 2, while 3.5 becomes 4.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;

  // For 16 bits the limit is 32768, and the check comes after rounding: 32767.4 passes as 32767,
  // but 32767.5 rounds to 32768 and throws.
  const double limit = std::ldexp(1.0, bits - 1);
  // Written so that NaN fails the test too; only a value in range is ever converted.
  if (!(rounded >= -limit && rounded < limit)) throw OverflowError(FormatShort(rounded), bits);
  return static_cast<std::int32_t>(rounded);
}

std::int16_t Narrow16(std::int32_t value) {
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    throw OverflowError(std::to_string(value), 16);
  }
  return static_cast<std::int16_t>(value);
}

std::int16_t Absolute16(std::int16_t value) {
  // Widened first because -32768 has no 16-bit absolute value; its 32768 is then refused by
  // Narrow16.
  return Narrow16(std::abs(static_cast<std::int32_t>(value)));
}

OperationResult Compute(Operation operation, const Operands& operands) {
  const std::int32_t a = RoundToWidth(operands.FirstOperand, 32);
  const std::int32_t b = operands.SecondOperand;
  // The work is done in 32 bits and narrowed once at the end. With 5 and 3, Not gives -6, Xor 6,
  // Eqv -7 and Imp -5.
  std::int32_t value = 0;
  switch (operation) {
    case Operation::Not:
      value = ~a;
      break;
    case Operation::Or:
      value = a | b;
      break;
    case Operation::And:
      value = a & b;
      break;
    case Operation::Xor:
      value = a ^ b;
      break;
    case Operation::Eqv:
      value = ~(a ^ b);
      break;
    case Operation::Imp:
      value = ~a | b;
      break;
  }
  return Narrow16(value);
}

}  // namespace kelvaro
