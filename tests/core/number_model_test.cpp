/*
 * Pins down the integer arithmetic behind the calculator, from rounding and narrowing through
 * operand reading to the six bitwise operations. Tables of cases feed parameterised tests: some
 * compare returned values, the others go through ExpectOverflow, which checks the contents of the
 * thrown error. The cases gather at the edges of the 16-bit and 32-bit ranges, where the order of
 * rounding, taking the absolute value and range checking decides the outcome.
 */
#include "calc/number_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "runtime/overflow_error.h"
#include "tests/support/case_name.h"

namespace kelvaro {
namespace {

// Runs `step`, which must overflow, and checks what the error says did not fit.
template <typename Step>
void ExpectOverflow(Step step, const std::string& value, int bits) {
  try {
    step();
    // Reached only when the step returns normally. The failure is non-fatal, so the remaining
    // checks of the calling test still run.
    ADD_FAILURE() << "no overflow; expected " << value << " not to fit " << bits << " bits";
  } catch (const OverflowError& error) {
    EXPECT_EQ(error.value(), value);
    EXPECT_EQ(error.bits(), bits);
    // The kind is fixed here, so an overflow raised for a real number instead of an integer fails
    // each test that uses this helper.
    EXPECT_EQ(error.kind(), NumberKind::Integer);
  }
}

struct RoundCase {
  double x;
  int bits;
  std::int32_t rounded;
};

class RoundToWidthTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToWidthTest, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundToWidth(GetParam().x, GetParam().bits), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundToWidthTest,
    testing::Values(RoundCase{0.5, 16, 0}, RoundCase{1.5, 16, 2}, RoundCase{2.5, 16, 2},
                    RoundCase{3.5, 16, 4}, RoundCase{-2.5, 16, -2}, RoundCase{-0.5, 16, 0},
                    RoundCase{0.49999999999999994, 16, 0}, RoundCase{2.6, 16, 3},
                    RoundCase{-0.0, 16, 0}, RoundCase{32767.4, 16, 32767},
                    RoundCase{-32768.5, 16, -32768}, RoundCase{2147483647.4, 32, 2147483647},
                    RoundCase{-2147483648.0, 32, std::numeric_limits<std::int32_t>::min()}),
    [](const auto& info) {
      // GoogleTest wants unique names of letters, digits and underscores, so a raw -2.5 could not
      // serve as one.
      return CaseName(info.param.x) + "_in" + std::to_string(info.param.bits);
    });

struct RoundOverflowCase {
  double x;
  int bits;
  // The number after rounding, as the error spells it: for x = 32767.5 this is "32768".
  std::string value;
};

class RoundToWidthOverflowTest : public testing::TestWithParam<RoundOverflowCase> {};

TEST_P(RoundToWidthOverflowTest, NamesTheRoundedValueAndWidth) {
  const auto& c = GetParam();
  ExpectOverflow([&] { RoundToWidth(c.x, c.bits); }, c.value, c.bits);
}

// 32767.5 is a tie whose even neighbour, 32768, is already out of range, and 2147483647.5 does the
// same at 32 bits. NaN compares false with both bounds, so a check that only asks whether x is
// below the minimum or above the maximum would let it through.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundToWidthOverflowTest,
    testing::Values(RoundOverflowCase{32767.5, 16, "32768"}, RoundOverflowCase{32768, 16, "32768"},
                    RoundOverflowCase{40000, 16, "40000"}, RoundOverflowCase{-32769, 16, "-32769"},
                    RoundOverflowCase{2147483647.5, 32, "2147483648"},
                    RoundOverflowCase{1e10, 32, "10000000000"},
                    RoundOverflowCase{std::numeric_limits<double>::infinity(), 32, "inf"},
                    RoundOverflowCase{std::nan(""), 32, "nan"}),
    [](const auto& info) {
      return CaseName(info.param.x) + "_in" + std::to_string(info.param.bits);
    });

TEST(Narrow16Test, KeepsTheRangeAndRaisesOutsideIt) {
  EXPECT_EQ(Narrow16(32767), 32767);
  EXPECT_EQ(Narrow16(-32768), -32768);
  ExpectOverflow([] { Narrow16(32768); }, "32768", 16);
  ExpectOverflow([] { Narrow16(-32769); }, "-32769", 16);
}

// The magnitude of -32768 is 32768, one more than 16 bits hold. The error names that positive
// magnitude, not the argument.
TEST(Absolute16Test, RaisesForTheOneValueWithoutAPositiveTwin) {
  EXPECT_EQ(Absolute16(-5), 5);
  EXPECT_EQ(Absolute16(-32767), 32767);
  EXPECT_EQ(Absolute16(32767), 32767);
  ExpectOverflow([] { Absolute16(-32768); }, "32768", 16);
}

struct ReadCase {
  std::string first;
  std::string second;
  double firstOperand;
  std::int16_t secondOperand;
};

class ReadOperandsTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadOperandsTest, TakesAbsoluteValuesAndRoundsOnlyTheSecond) {
  Operands operands;
  ReadOperands(GetParam().first, GetParam().second, operands);
  EXPECT_EQ(operands.FirstOperand, GetParam().firstOperand);
  EXPECT_EQ(operands.SecondOperand, GetParam().secondOperand);
}

// The first operand stays a double, so 2.5 keeps its fraction and 4e4 passes the 16-bit limit
// unharmed, while the second is rounded to even, 2.5 to 2 and 3.5 to 4. Blanks and the non-numeric
// "x" read as 0. Since 0.0 equals -0.0, the "-0" case does not check the sign of the zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadOperandsTest,
    testing::Values(ReadCase{"-7", "-3", 7, 3}, ReadCase{"2.5", "2.5", 2.5, 2},
                    ReadCase{"3.5", "3.5", 3.5, 4}, ReadCase{"   ", "32767", 0, 32767},
                    ReadCase{"-0", "-0", 0, 0}, ReadCase{"4e4", "x", 40000, 0}),
    [](const auto& info) {
      return CaseName(info.param.first) + "_and_" + CaseName(info.param.second);
    });

// The first operand is stored before the second is converted, so a failure leaves a half-updated
// pair: 12 replaces 1, but 9 remains. The text "-32768" overflows because its absolute value,
// 32768, is what has to fit.
TEST(ReadOperandsTest, SecondOverflowKeepsTheOldSecondButNotTheOldFirst) {
  const std::pair<std::string, std::string> cases[] = {
      {"32767.5", "32768"}, {"40000", "40000"}, {"-32768", "32768"}};
  for (const auto& [second, value] : cases) {
    Operands operands{1.0, 9};
    const std::string& text = second;  // clang 14 lambdas cannot capture structured bindings
    ExpectOverflow([&] { ReadOperands("12", text, operands); }, value, 16);
    EXPECT_EQ(operands.FirstOperand, 12.0) << second;
    EXPECT_EQ(operands.SecondOperand, 9) << second;
  }
}

struct ComputeCase {
  double first;
  std::int16_t second;
  Operation operation;
  OperationResult result;
};

// The operation has to be part of the name: the FiveAndThree cases share both operands and would
// otherwise get the same name.
std::string ComputeName(double first, Operation operation, std::int16_t second) {
  return CaseName(first) + "_" + std::string(OperationName(operation)) + "_" + CaseName(second);
}

class ComputeTest : public testing::TestWithParam<ComputeCase> {};

TEST_P(ComputeTest, GivesTheSixteenBitResult) {
  const auto& c = GetParam();
  EXPECT_EQ(Compute(c.operation, Operands{c.first, c.second}), c.result)
      << OperationName(c.operation);
}

// With 5 = 101 and 3 = 011 in binary, Xor gives 110 = 6. Eqv is the complement of Xor, so Not 6 =
// -7, and Imp is (Not 5) Or 3, so -6 Or 3 = -5.
INSTANTIATE_TEST_SUITE_P(
    FiveAndThree, ComputeTest,
    testing::Values(ComputeCase{5, 3, Operation::Not, -6}, ComputeCase{5, 3, Operation::Or, 7},
                    ComputeCase{5, 3, Operation::And, 1}, ComputeCase{5, 3, Operation::Xor, 6},
                    ComputeCase{5, 3, Operation::Eqv, -7}, ComputeCase{5, 3, Operation::Imp, -5}),
    [](const auto& info) {
      const auto& c = info.param;
      return ComputeName(c.first, c.operation, c.second);
    });

// Fractions are rounded before the bits are combined: 2.5 becomes 2, and 2 And 1 = 0. The first
// operand is used at 32 bits and only the result must fit 16, so 40000 And 3 = 0 succeeds, as does
// 1000000000 And 32767 = 18944, the remainder of 1000000000 divided by 32768.
INSTANTIATE_TEST_SUITE_P(
    Edges, ComputeTest,
    testing::Values(ComputeCase{0.5, 3, Operation::Not, -1}, ComputeCase{0.5, 3, Operation::Or, 3},
                    ComputeCase{2.5, 1, Operation::And, 0}, ComputeCase{3.5, 4, Operation::Xor, 0},
                    ComputeCase{32767, 0, Operation::Not, -32768},
                    ComputeCase{0, 32767, Operation::Xor, 32767},
                    ComputeCase{0, 32767, Operation::Eqv, -32768},
                    ComputeCase{1, 0, Operation::Imp, -2}, ComputeCase{0, 0, Operation::Imp, -1},
                    ComputeCase{40000, 3, Operation::And, 0},
                    ComputeCase{1e9, 32767, Operation::And, 18944}),
    [](const auto& info) {
      const auto& c = info.param;
      return ComputeName(c.first, c.operation, c.second);
    });

struct ComputeOverflowCase {
  double first;
  Operation operation;
  std::string value;
  int bits;
};

class ComputeOverflowTest : public testing::TestWithParam<ComputeOverflowCase> {};

TEST_P(ComputeOverflowTest, NamesTheValueThatDidNotFit) {
  const auto& c = GetParam();
  ExpectOverflow([&] { Compute(c.operation, Operands{c.first, 3}); }, c.value, c.bits);
}

// The second operand is 3 throughout. For 40000 the operation itself succeeds and its result fails
// to fit 16 bits: Eqv gives Not 40003 = -40004. Imp gives -40001, the same as Not 40000, because
// the two lowest bits are already set. The And case fails earlier, when 2147483647.5 rounds to
// 2147483648 and misses the 32-bit range.
INSTANTIATE_TEST_SUITE_P(
    Values, ComputeOverflowTest,
    testing::Values(ComputeOverflowCase{32768, Operation::Not, "-32769", 16},
                    ComputeOverflowCase{40000, Operation::Or, "40003", 16},
                    ComputeOverflowCase{40000, Operation::Xor, "40003", 16},
                    ComputeOverflowCase{40000, Operation::Eqv, "-40004", 16},
                    ComputeOverflowCase{40000, Operation::Imp, "-40001", 16},
                    ComputeOverflowCase{2147483647.5, Operation::And, "2147483648", 32}),
    [](const auto& info) { return ComputeName(info.param.first, info.param.operation, 3); });

}  // namespace
}  // namespace kelvaro
