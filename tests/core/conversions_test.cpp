#include "runtime/conversions.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "runtime/overflow_error.h"
#include "tests/support/case_name.h"

namespace kelvaro {
namespace {

struct TextCase {
  std::string text;
  double value;
};

class TextToNumberTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextToNumberTest, ReadsTheLeadingNumber) {
  EXPECT_EQ(TextToNumber(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TextToNumberTest,
    testing::Values(TextCase{"5", 5}, TextCase{"-7", -7}, TextCase{"+3", 3},
                    TextCase{"  12\t ", 12}, TextCase{"0012", 12}, TextCase{"2.5", 2.5},
                    TextCase{".5", 0.5}, TextCase{"5.", 5}, TextCase{"4e4", 40000},
                    TextCase{"1E3", 1000}, TextCase{"2e-1", 0.2}, TextCase{"1e+2", 100},
                    TextCase{"32767.5", 32767.5}, TextCase{"1e-999", 0}, TextCase{"2e-324", 0},
                    TextCase{"1e-310", 1e-310}, TextCase{"4.9e-324", 4.9e-324},
                    TextCase{"1.7976931348623157e308", 1.7976931348623157e308},
                    TextCase{"0.1", 0.1}, TextCase{"9007199254740993", 9007199254740992.0},
                    TextCase{"12abc", 12}, TextCase{"3e", 3}, TextCase{"3e+x", 3},
                    TextCase{"1 2", 1}, TextCase{"1,5", 1}, TextCase{"0x10", 0},
                    TextCase{"&H10", 0}, TextCase{"", 0}, TextCase{"   ", 0}, TextCase{"-", 0},
                    TextCase{".", 0}, TextCase{"- 5", 0}, TextCase{"e5", 0}, TextCase{"inf", 0},
                    TextCase{"nan", 0}, TextCase{"пет", 0}),
    [](const auto& info) { return CaseName(info.param.text); });

TEST(TextToNumberTest, NegativeZeroIsZero) { EXPECT_EQ(TextToNumber("-0"), 0.0); }

// A program-wide locale whose decimal point is a comma, as Bulgarian's is, changes nothing.
TEST(TextToNumberTest, IgnoresTheLocale) {
  struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  EXPECT_EQ(TextToNumber("2.5"), 2.5);
  EXPECT_EQ(TextToNumber("2,5"), 2);
  EXPECT_EQ(FormatReal(2.5), "2.5");
  std::locale::global(previous);
}

struct TooLargeCase {
  std::string text;
  std::string value;
};

class TextTooLargeTest : public testing::TestWithParam<TooLargeCase> {};

TEST_P(TextTooLargeTest, RaisesOverflowNamingTheNumber) {
  try {
    TextToNumber(GetParam().text);
    FAIL() << "no overflow for " << GetParam().text;
  } catch (const OverflowError& error) {
    EXPECT_EQ(error.value(), GetParam().value);
    EXPECT_EQ(error.bits(), 64);
    EXPECT_EQ(error.kind(), NumberKind::Real);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, TextTooLargeTest,
    testing::Values(TooLargeCase{"1e999", "1e999"}, TooLargeCase{" -1e999x", "-1e999"},
                    TooLargeCase{std::string("1").append(400, '0'),
                                 std::string("1").append(400, '0')},
                    TooLargeCase{"0.01e99999999999999999999", "0.01e99999999999999999999"}),
    [](const auto& info) { return CaseName(info.param.text); });

TEST(FormatIntegerTest, DecimalWithMinusWhenNegative) {
  EXPECT_EQ(FormatInteger(0), "0");
  EXPECT_EQ(FormatInteger(-6), "-6");
  EXPECT_EQ(FormatInteger(32767), "32767");
  EXPECT_EQ(FormatInteger(-32768), "-32768");
}

TEST(FormatRealTest, WholeAsPlainDigitsOtherwiseShortest) {
  EXPECT_EQ(FormatReal(0), "0");
  EXPECT_EQ(FormatReal(5), "5");
  EXPECT_EQ(FormatReal(3000000000.0), "3000000000");
  EXPECT_EQ(FormatReal(1e20), "100000000000000000000");
  EXPECT_EQ(FormatReal(2.5), "2.5");
  EXPECT_EQ(FormatReal(0.1), "0.1");
  EXPECT_EQ(FormatReal(2147483647.5), "2147483647.5");
  EXPECT_EQ(FormatReal(1e-7), "1e-07");
}

TEST(FormatShortTest, LongNumbersInExponentForm) {
  EXPECT_EQ(FormatShort(2147483648.0), "2147483648");
  EXPECT_EQ(FormatShort(-40001), "-40001");
  EXPECT_EQ(FormatShort(999999999999999.0), "999999999999999");
  EXPECT_EQ(FormatShort(1e15), "1e+15");
  EXPECT_EQ(FormatShort(9e99), "9e+99");
  EXPECT_EQ(FormatShort(-1.5e300), "-1.5e+300");
}

TEST(ReverseTextTest, ReversesCharactersNotBytes) {
  EXPECT_EQ(ReverseText(""), "");
  EXPECT_EQ(ReverseText("011"), "110");
  EXPECT_EQ(ReverseText("Зор1"), "1роЗ");
}

}  // namespace
}  // namespace kelvaro
