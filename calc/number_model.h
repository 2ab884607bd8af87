// The program's two operands and the six bitwise operations on them. The first operand is a
// real and takes part in integer arithmetic through a 32-bit whole-number view; the second is
// a 16-bit integer. Every step that narrows a number checks its range first and throws
// OverflowError rather than wrap.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvaro {

using OperationResult = std::int16_t;

// The operands of the last calculation, held by the window.
struct Operands {
  double FirstOperand = 0.0;       // >= 0, kept unrounded
  std::int16_t SecondOperand = 0;  // 0..32767
};

enum class Operation { Not, Or, And, Xor, Eqv, Imp };

// In the order the report lists them; an operation's position is also its option index.
inline constexpr std::array<Operation, 6> kOperations = {
    Operation::Not, Operation::Or, Operation::And, Operation::Xor, Operation::Eqv, Operation::Imp};

std::string_view OperationName(Operation operation);

// Sets FirstOperand from the first text, then SecondOperand from the second. When the second
// overflows, FirstOperand already holds its new value and SecondOperand keeps its old one.
void ReadOperands(std::string_view firstText, std::string_view secondText, Operands& operands);

// The nearest integer to x, exact halves going to the even neighbour; bits is at most 32.
std::int32_t RoundToWidth(double x, int bits);

std::int16_t Narrow16(std::int32_t value);

std::int16_t Absolute16(std::int16_t value);

// The operation on the whole-number view of FirstOperand (the left operand) and SecondOperand.
OperationResult Compute(Operation operation, const Operands& operands);

}  // namespace kelvaro
