/*
 * Runs whole calculations on in-memory text boxes and compares the report, the operand boxes and
 * any overflow with exact expectations. CalculateWith is the one path to Calculate: it turns a
 * normal end or a caught OverflowError into an Outcome, which the tests then inspect. Two
 * parameterized suites divide the work, one for reports that run to the end and one for
 * calculations that stop part way. The remaining tests pin the exact bytes of one report and what
 * happens to empty or blank operand boxes.
 */
#include "calc/report.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runtime/overflow_error.h"
#include "tests/support/lines.h"
#include "tests/support/string_box.h"

namespace kelvaro {
namespace {

// The space after the colon is part of the report, since outputs are compared as exact strings.
const std::string kHeader = "Представяне на числата в двоична бройна система: ";

// The three texts are read after the calculation ends, whether or not it overflowed. Without an
// overflow, step and subject keep their defaults and say nothing about the run.
struct Outcome {
  std::string first;
  std::string second;
  std::string output;
  std::optional<std::string> overflowValue;  // set when the calculation overflowed
  Step step = Step::Unnamed;                 // where it did
  std::string subject;
};

// Only OverflowError is turned into an outcome; another exception would escape to the calling
// test. The output box starts with text so that a box left untouched can be told from one that was
// emptied or rewritten.
Outcome CalculateWith(const std::string& first, const std::string& second,
                      const std::string& previous = "previous text") {
  // The boxes are declared outside the try block so that what was written before a throw can still
  // be read below.
  StringBox firstBox(first), secondBox(second), outputBox(previous);
  Operands operands;
  Outcome outcome;
  try {
    Calculate(firstBox, secondBox, outputBox, operands);
  } catch (const OverflowError& error) {
    outcome.overflowValue = error.value();
    outcome.step = error.step();
    outcome.subject = error.subject();
  }
  outcome.first = firstBox.Text();
  outcome.second = secondBox.Text();
  outcome.output = outputBox.Text();
  return outcome;
}

// Spells out the header and each CR LF instead of using kHeader and Lines, so a mistake in either
// cannot hide here. Negative results carry "(<= 0)" and are written in base 2 as a minus sign and
// the magnitude: Not 5 is -6, hence -110.
TEST(CalculateTest, WorkedReportForFiveAndThreeByteForByte) {
  const std::string expected =
      "Представяне на числата в двоична бройна система: \r\n"
      "5 = 101\r\n"
      "3 = 11\r\n"
      " Not 5 = -6 (<= 0) = -110\r\n\r\n"
      "5 Or 3 = 7 = 111\r\n\r\n"
      "5 And 3 = 1 = 1\r\n\r\n"
      "5 Xor 3 = 6 = 110\r\n\r\n"
      "5 Eqv 3 = -7 (<= 0) = -111\r\n\r\n"
      "5 Imp 3 = -5 (<= 0) = -101\r\n\r\n";
  const Outcome outcome = CalculateWith("5", "3");
  EXPECT_FALSE(outcome.overflowValue);
  EXPECT_EQ(outcome.output, expected);
}

struct ReportCase {
  std::string name;
  std::string first;
  std::string second;
  std::string expected;
};

class ReportTest : public testing::TestWithParam<ReportCase> {};

TEST_P(ReportTest, WritesTheWholeReport) {
  const Outcome outcome = CalculateWith(GetParam().first, GetParam().second);
  // The dereference is evaluated only when the expectation fails, and then the optional holds a
  // value.
  EXPECT_FALSE(outcome.overflowValue) << *outcome.overflowValue;
  EXPECT_EQ(outcome.output, GetParam().expected);
}

// A sign on an operand is dropped, so -5 and -3 must give the very report of 5 and 3. A fraction
// in the first operand stays in the text but is rounded for the arithmetic: 2.5 counts as 2, so
// Not 2.5 is -3. The second operand is rounded as it is read, so 0.3 is already shown as 0. The
// closing "" in each list yields the empty line that ends the report.
INSTANTIATE_TEST_SUITE_P(
    Operands, ReportTest,
    testing::Values(
        ReportCase{"Blanks", "  ", " ",
                   Lines({kHeader, "0 = 0", "0 = 0", " Not 0 = -1 (<= 0) = -1", "",
                          "0 Or 0 = 0 = 0", "", "0 And 0 = 0 = 0", "", "0 Xor 0 = 0 = 0", "",
                          "0 Eqv 0 = -1 (<= 0) = -1", "", "0 Imp 0 = -1 (<= 0) = -1", ""})},
        ReportCase{
            "TwelveAndTen", "12", "10",
            Lines({kHeader, "12 = 1100", "10 = 1010", " Not 12 = -13 (<= 0) = -1101", "",
                   "12 Or 10 = 14 = 1110", "", "12 And 10 = 8 = 1000", "", "12 Xor 10 = 6 = 110",
                   "", "12 Eqv 10 = -7 (<= 0) = -111", "", "12 Imp 10 = -5 (<= 0) = -101", ""})},
        ReportCase{"MinusFiveAndMinusThree", "-5", "-3", CalculateWith("5", "3").output},
        ReportCase{"MinusZeros", "-0", "-0", CalculateWith("0", "0").output},
        ReportCase{"FourteenDigitsAndOne", "9999", "1",
                   Lines({kHeader, "9999 = 10011100001111", "1 = 1",
                          " Not 9999 = -10000 (<= 0) = -10011100010000", "",
                          "9999 Or 1 = 9999 = 10011100001111", "", "9999 And 1 = 1 = 1", "",
                          "9999 Xor 1 = 9998 = 10011100001110", "",
                          "9999 Eqv 1 = -9999 (<= 0) = -10011100001111", "",
                          "9999 Imp 1 = -9999 (<= 0) = -10011100001111", ""})},
        ReportCase{
            "HalvesAndFractions", "2.5", "0.3",
            Lines({kHeader, "2.5 = 10", "0 = 0", " Not 2.5 = -3 (<= 0) = -11", "",
                   "2.5 Or 0 = 2 = 10", "", "2.5 And 0 = 0 = 0", "", "2.5 Xor 0 = 2 = 10", "",
                   "2.5 Eqv 0 = -3 (<= 0) = -11", "", "2.5 Imp 0 = -3 (<= 0) = -11", ""})},
        ReportCase{"SmallFractionIsNotZero", "0.3", "1",
                   Lines({kHeader, "0.3 = 0", "1 = 1", " Not 0.3 = -1 (<= 0) = -1", "",
                          "0.3 Or 1 = 1 = 1", "", "0.3 And 1 = 0 = 0", "", "0.3 Xor 1 = 1 = 1", "",
                          "0.3 Eqv 1 = -2 (<= 0) = -10", "", "0.3 Imp 1 = -1 (<= 0) = -1", ""})}),
    [](const auto& info) { return info.param.name; });

// Only a truly empty box is rewritten to "0"; its report equals that of blanks.
TEST(CalculateTest, EmptyBoxesBecomeZeroAndReadAsZero) {
  const Outcome outcome = CalculateWith("", "");
  EXPECT_EQ(outcome.first, "0");
  EXPECT_EQ(outcome.second, "0");
  EXPECT_EQ(outcome.output, CalculateWith("  ", " ").output);
}

// Blanks count as zero too, yet the box is not rewritten.
TEST(CalculateTest, BoxesOfBlanksKeepTheirText) {
  const Outcome outcome = CalculateWith("  ", "\t");
  EXPECT_EQ(outcome.first, "  ");
  EXPECT_EQ(outcome.second, "\t");
}

// The subject stays empty for failures in reading an operand or writing it in base 2; only the
// operation and result steps name one.
struct FailureCase {
  std::string name;
  std::string first;
  std::string second;
  std::string output;  // what stays in the box, which held "previous text"
  std::string value;   // what the error says did not fit
  Step step;           // and at which step, working on what
  std::string subject = {};
};

class FailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(FailureTest, StopsAtTheFailingStepAndKeepsWhatWasWritten) {
  const Outcome outcome = CalculateWith(GetParam().first, GetParam().second);
  // ASSERT ends the test here when nothing overflowed, so the next line never dereferences an
  // empty optional.
  ASSERT_TRUE(outcome.overflowValue);
  EXPECT_EQ(*outcome.overflowValue, GetParam().value);
  EXPECT_EQ(outcome.output, GetParam().output);
  EXPECT_EQ(outcome.step, GetParam().step);
  EXPECT_EQ(outcome.subject, GetParam().subject);
}

// Both operands are read before the output box changes, so a reading failure leaves "previous
// text". After that the old text is gone and the report stays up to the failing step. 40000 can be
// written in base 2, but Not 40000 is -40001, below the 16-bit minimum of -32768. Not 32767 is
// -32768, which fits, but its base 2 form needs the magnitude 32768, which does not; the line
// therefore stops after the decimal result, and that piece is appended outside Lines because no
// line break follows it.
INSTANTIATE_TEST_SUITE_P(
    Overflows, FailureTest,
    testing::Values(
        FailureCase{"SecondTooLargeLeavesTheBox", "5", "40000", "previous text", "40000",
                    Step::SecondOperand},
        FailureCase{"SecondRoundsPastTheRange", "5", "32767.5", "previous text", "32768",
                    Step::SecondOperand},
        FailureCase{"HugeSecondIsNamedInExponentForm", "5", "9e99", "previous text", "9e+99",
                    Step::SecondOperand},
        FailureCase{"FirstTooLargeForDoubleLeavesTheBox", "1e999", "3", "previous text", "1e999",
                    Step::FirstOperand},
        FailureCase{"FirstPast32BitsLeavesTheHeader", "3000000000", "3", Lines({kHeader}),
                    "3000000000", Step::FirstOperandInBase2},
        FailureCase{"FirstRoundsPast32Bits", "2147483647.5", "3", Lines({kHeader}), "2147483648",
                    Step::FirstOperandInBase2},
        FailureCase{"NotOverflowsAfterTheOperandLines", "40000", "3",
                    Lines({kHeader, "40000 = 1001110001000000", "3 = 11"}), "-40001",
                    Step::Operation, "Not 40000"},
        FailureCase{"ExponentTextOverflowsLikeItsValue", "4e4", "3",
                    Lines({kHeader, "40000 = 1001110001000000", "3 = 11"}), "-40001",
                    Step::Operation, "Not 40000"},
        FailureCase{"NotResultWithoutPositiveTwinLosesItsTail", "32767", "3",
                    Lines({kHeader, "32767 = 111111111111111", "3 = 11"}) + " Not 32767 = -32768",
                    "32768", Step::ResultInBase2, "Not 32767 = -32768"},
        FailureCase{"EqvResultWithoutPositiveTwinLosesItsTail", "0", "32767",
                    Lines({kHeader, "0 = 0", "32767 = 111111111111111", " Not 0 = -1 (<= 0) = -1",
                           "", "0 Or 32767 = 32767 = 111111111111111", "", "0 And 32767 = 0 = 0",
                           "", "0 Xor 32767 = 32767 = 111111111111111", ""}) +
                        "0 Eqv 32767 = -32768",
                    "32768", Step::ResultInBase2, "0 Eqv 32767 = -32768"},
        FailureCase{"NotNamesItsOperandAsTheReportWritesIt", "0.5e5", "1",
                    Lines({kHeader, "50000 = 1100001101010000", "1 = 1"}), "-50001",
                    Step::Operation, "Not 50000"}),
    [](const auto& info) { return info.param.name; });

// The first box is filled in before the second operand fails, and the overflow does not undo it.
TEST(CalculateTest, OverflowKeepsTheZeroWrittenIntoAnEmptyBox) {
  const Outcome outcome = CalculateWith("", "40000");
  EXPECT_TRUE(outcome.overflowValue);
  EXPECT_EQ(outcome.first, "0");
  EXPECT_EQ(outcome.second, "40000");
  EXPECT_EQ(outcome.output, "previous text");
}

}  // namespace
}  // namespace kelvaro
