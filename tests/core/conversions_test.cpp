#include "runtime/conversions.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "runtime/number_syntax.h"
#include "runtime/overflow_error.h"
#include "runtime/real_text.h"
#include "tests/support/case_name.h"

namespace kelvaro {
namespace {

// Halfway between the largest double and 2^1024: it reads as infinity, the even one of the two.
const std::string kHalfwayToInfinity =
    "17976931348623158079372897140530341507993413271003782693617377898044496829276475094664901797"
    "75872070963302864166928879109465555478519404026306574886715058206819089020007083836762738548"
    "45817711531764475730270069855571366959622842914819860834936475292719074168444365510704342711"
    "559699508093042880177904174497792";

struct TextCase {
  std::string text;
  double value;
};

class TextToNumberTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextToNumberTest, ReadsTheLeadingNumber) {
  // The comparison is exact, with no tolerance, so a result off by a single rounding step fails.
  EXPECT_EQ(TextToNumber(GetParam().text), GetParam().value);
}

// The rows run from plain forms to rounding limits to text that is only partly a number or none at
// all. Reading stops at the first character that cannot continue the number: "3e+x" gives 3, since
// an exponent without digits is dropped, and "0x10" gives the 0 before the x. Text with no leading
// number gives 0 and raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Forms, TextToNumberTest,
    testing::Values(
        TextCase{"5", 5}, TextCase{"-7", -7}, TextCase{"+3", 3}, TextCase{"  12\t ", 12},
        TextCase{"\t5", 5}, TextCase{"0012", 12}, TextCase{"2.5", 2.5}, TextCase{".5", 0.5},
        TextCase{"5.", 5}, TextCase{"0.001", 0.001}, TextCase{"4e4", 40000}, TextCase{"1E3", 1000},
        TextCase{"2e-1", 0.2}, TextCase{"1e+2", 100}, TextCase{"32767.5", 32767.5},
        TextCase{"1e-999", 0}, TextCase{"2e-324", 0}, TextCase{"1e-310", 1e-310},
        TextCase{"4.9e-324", 4.9e-324}, TextCase{"1.7976931348623157e308", 1.7976931348623157e308},
        TextCase{"0.1", 0.1}, TextCase{"9007199254740993", 9007199254740992.0},
        TextCase{"12abc", 12}, TextCase{"3e", 3}, TextCase{"3e+x", 3}, TextCase{"1 2", 1},
        TextCase{"1,5", 1}, TextCase{"0x10", 0}, TextCase{"&H10", 0}, TextCase{"", 0},
        TextCase{"   ", 0}, TextCase{"-", 0}, TextCase{".", 0}, TextCase{"- 5", 0},
        TextCase{"e5", 0}, TextCase{"inf", 0}, TextCase{"nan", 0}, TextCase{"пет", 0},
        // Halfway between two doubles, to the even one; either side of the halfway from the
        // smallest subnormal to 0; just under the halfway from the largest double to 2^1024.
        TextCase{"2.0000000000000002220446049250313080847263336181640625", 2},
        TextCase{"1.00000000000000033306690738754696212708950042724609375", 1 + 2 * DBL_EPSILON},
        TextCase{"2.4703282292062328e-324", 4.9406564584124654e-324},
        TextCase{"2.4703282292062327e-324", 0}, TextCase{"1.7976931348623158e308", DBL_MAX}),
    [](const auto& info) { return CaseName(info.param.text); });

// A negative zero, written so or too small to be anything else, keeps its sign, as from_chars
// reads it, and writes back with it; the report shows the operands' absolute values, "0".
TEST(TextToNumberTest, NegativeZeroKeepsItsSign) {
  for (const char* text : {"-0", "-1e-999"}) {
    const double zero = TextToNumber(text);
    EXPECT_EQ(zero, 0.0) << text;
    EXPECT_TRUE(std::signbit(zero)) << text;
    EXPECT_EQ(FormatReal(zero), "-0") << text;
  }
}

// The C library reads and writes numbers in the locale of LC_NUMERIC, which a program such as
// Qt sets from the machine's; in Bulgarian its decimal point is a comma. Ours keep a full stop.
TEST(TextToNumberTest, IgnoresTheLocale) {
  // The name is copied because the next setlocale call may overwrite the string that the returned
  // pointer refers to.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  // A failed setlocale leaves the locale as it was. The second check makes sure that the locale
  // really has a decimal comma, without which the test would prove nothing.
  if (std::setlocale(LC_NUMERIC, "bg_BG.UTF-8") == nullptr ||
      std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
    // The skip below leaves the function, so the locale has to be restored first or later tests
    // would run under it.
    std::setlocale(LC_NUMERIC, previous.c_str());
    GTEST_SKIP() << "no bg_BG.UTF-8 locale with its decimal comma here (on Debian, the locales "
                    "package has what the build makes it from)";
  }
  EXPECT_EQ(TextToNumber("2.5"), 2.5);
  // A reader that followed the locale would take the comma as the decimal point and give 2.5.
  EXPECT_EQ(TextToNumber("2,5"), 2);
  EXPECT_EQ(FormatReal(2.5), "2.5");
  EXPECT_EQ(FormatShort(2.5e20), "2.5e+20");
  // The checks above are EXPECT and not ASSERT, so a failed one still reaches this line and the
  // locale is restored.
  std::setlocale(LC_NUMERIC, previous.c_str());
}

// A text that is too large to read, and the part of it that the error must quote as the number.
struct TooLargeCase {
  std::string text;
  std::string value;
};

class TextTooLargeTest : public testing::TestWithParam<TooLargeCase> {};

TEST_P(TextTooLargeTest, RaisesOverflowNamingTheNumber) {
  try {
    TextToNumber(GetParam().text);
    // Reached only when nothing was thrown; without it a missing overflow would pass unnoticed.
    FAIL() << "no overflow for " << GetParam().text;
  } catch (const OverflowError& error) {
    EXPECT_EQ(error.value(), GetParam().value);
    EXPECT_EQ(error.bits(), 64);
    EXPECT_EQ(error.kind(), NumberKind::Real);
  }
}

// The error quotes the number alone: " -1e999x" loses its blank and its tail. The 401-digit row
// overflows without any exponent, and the exponent of twenty nines does not fit a 64-bit integer,
// so it must not wrap round to a small one while being read.
INSTANTIATE_TEST_SUITE_P(
    Values, TextTooLargeTest,
    testing::Values(TooLargeCase{"1e999", "1e999"}, TooLargeCase{" -1e999x", "-1e999"},
                    TooLargeCase{std::string("1").append(400, '0'),
                                 std::string("1").append(400, '0')},
                    TooLargeCase{"0.01e99999999999999999999", "0.01e99999999999999999999"},
                    TooLargeCase{kHalfwayToInfinity, kHalfwayToInfinity}),
    [](const auto& info) { return CaseName(info.param.text); });

// What of a text is the number, as every conversion and an overflow's name take it, and its
// parts.
struct SyntaxCase {
  std::string text;
  std::string number;          // sign to exponent
  std::string unsignedNumber;  // the same without its sign
  bool negative;
  std::string whole;
  std::string fraction;
  long long exponent;
};

class NumberSyntaxTest : public testing::TestWithParam<SyntaxCase> {};

TEST_P(NumberSyntaxTest, SplitsTheNumberTheTextBeginsWith) {
  const SyntaxCase& row = GetParam();
  const NumberSyntax number = ReadNumberSyntax(row.text);
  EXPECT_EQ(number.text, row.number);
  EXPECT_EQ(number.unsignedText, row.unsignedNumber);
  EXPECT_EQ(number.negative, row.negative);
  EXPECT_EQ(number.whole, row.whole);
  EXPECT_EQ(number.fraction, row.fraction);
  EXPECT_EQ(number.exponent, row.exponent);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberSyntaxTest,
    testing::Values(SyntaxCase{"-12.50e+3x", "-12.50e+3", "12.50e+3", true, "12", "50", 3},
                    SyntaxCase{"+.5E-2", "+.5E-2", ".5E-2", false, "", "5", -2},
                    SyntaxCase{"007.e0012", "007.e0012", "007.e0012", false, "007", "", 12},
                    // An e without digits after it is not the number's.
                    SyntaxCase{"3e", "3", "3", false, "3", "", 0},
                    SyntaxCase{"-3E+x", "-3", "3", true, "3", "", 0},
                    SyntaxCase{"1.5e-.5", "1.5", "1.5", false, "1", "5", 0},
                    // No number: no digit before an exponent, a blank after the sign.
                    SyntaxCase{"-.e5", "", "", false, "", "", 0},
                    SyntaxCase{"- 5", "", "", false, "", "", 0},
                    SyntaxCase{"", "", "", false, "", "", 0}),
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
  // Beyond the range of a 64-bit integer, so whole numbers cannot be written by way of one.
  EXPECT_EQ(FormatReal(1e20), "100000000000000000000");
  EXPECT_EQ(FormatReal(2.5), "2.5");
  EXPECT_EQ(FormatReal(0.1), "0.1");
  EXPECT_EQ(FormatReal(2147483647.5), "2147483647.5");
  // The exponent form wins when it is shorter: "1e-07" has 5 characters, "0.0000001" has 9. The
  // exponent has at least two digits.
  EXPECT_EQ(FormatReal(1e-7), "1e-07");
}

// The exact path, for libraries without to_chars for doubles: the texts to_chars gives, here
// written out, so that every build checks them, the WebAssembly one included.
struct RealTextCase {
  std::string name;
  double value;
  std::string plain;     // as FormatReal writes it
  std::string exponent;  // in exponent form, as FormatShort writes a large number
};

// The exact path's text in the form FormatReal writes (all the digits of a whole number), or in
// exponent form.
std::string ExactText(double value, bool exponentForm) {
  if (!exponentForm && std::trunc(value) == value) return WholeRealText(value);
  return ShortestRealText(value, exponentForm);
}

class RealTextTest : public testing::TestWithParam<RealTextCase> {};

TEST_P(RealTextTest, GivesWhatToCharsGives) {
  const RealTextCase& row = GetParam();
  EXPECT_EQ(ExactText(row.value, false), row.plain);
  EXPECT_EQ(ExactText(row.value, true), row.exponent);
  EXPECT_EQ(FormatReal(row.value), row.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RealTextTest,
    testing::Values(
        RealTextCase{"0", 0, "0", "0e+00"}, RealTextCase{"2.5", 2.5, "2.5", "2.5e+00"},
        RealTextCase{"0.1", 0.1, "0.1", "1e-01"}, RealTextCase{"0.001", 0.001, "0.001", "1e-03"},
        RealTextCase{"1e-4", 1e-4, "1e-04", "1e-04"},
        RealTextCase{"0.0001234", 0.0001234, "0.0001234", "1.234e-04"},
        RealTextCase{"123.456", 123.456, "123.456", "1.23456e+02"},
        RealTextCase{"2147483647.5", 2147483647.5, "2147483647.5", "2.1474836475e+09"},
        RealTextCase{"12345.678901234567", 12345.678901234567, "12345.678901234567",
                     "1.2345678901234567e+04"},
        RealTextCase{"smallest_subnormal", 4.9406564584124654e-324, "5e-324", "5e-324"},
        RealTextCase{"largest_subnormal", 2.2250738585072009e-308, "2.225073858507201e-308",
                     "2.225073858507201e-308"},
        RealTextCase{"smallest_normal", 2.2250738585072014e-308, "2.2250738585072014e-308",
                     "2.2250738585072014e-308"},
        RealTextCase{"2_to_the_53_plus_1", 9007199254740993.0, "9007199254740992",
                     "9.007199254740992e+15"},
        RealTextCase{"1e20", 1e20, "100000000000000000000", "1e+20"},
        // Powers of two whose shortest text is not their value rounded: rounded to that many
        // digits, each falls below the halfway to the double under it, which is nearer than the
        // one above; the number of as many digits above it reads back.
        RealTextCase{"2_to_the_minus_1017", 0x1p-1017, "7.120236347223045e-307",
                     "7.120236347223045e-307"},
        RealTextCase{"2_to_the_minus_24", 0x1p-24, "5.960464477539063e-08",
                     "5.960464477539063e-08"},
        RealTextCase{"2_to_the_89", 0x1p89, "618970019642690137449562112", "6.189700196426902e+26"},
        RealTextCase{"DBL_MAX", DBL_MAX,
                     "17976931348623157081452742373170435679807056752584499659891747680315726078002"
                     "85387605895586327668781715404589535143824642343213268894641827684675467035375"
                     "16986049910576551282076245490090389328944075868508455133942304583236903222948"
                     "16580855933212334827479782620414472316873817718091929988125040402618412485836"
                     "8",
                     "1.7976931348623157e+308"},
        RealTextCase{"infinity", std::numeric_limits<double>::infinity(), "inf", "inf"},
        RealTextCase{"NaN", std::nan(""), "nan", "nan"}),
    [](const auto& info) { return CaseName(info.param.name); });

#if defined(__cpp_lib_to_chars)
// to_chars's text in the form FormatReal writes, or in exponent form.
std::string ToCharsText(double value, bool exponentForm) {
  std::array<char, 512> buffer;  // the longest whole double has 309 digits
  std::to_chars_result end;
  if (exponentForm) {
    end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific);
  } else if (std::trunc(value) == value) {
    end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed);
  } else {
    end = std::to_chars(buffer.begin(), buffer.end(), value);
  }
  return std::string(buffer.begin(), end.ptr);
}

// Where to_chars exists, the exact path agrees with it on doubles of every magnitude.
TEST(RealTextTest, AgreesWithToCharsEverywhere) {
  std::mt19937_64 random(20261218);
  for (int i = 0; i < 20000; ++i) {
    double value = 0;
    const std::uint64_t bits = random();
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    if (i % 2) value = static_cast<double>(static_cast<std::int64_t>(bits % 100000000)) / 1000;
    ASSERT_EQ(ExactText(value, false), ToCharsText(value, false)) << value;
    ASSERT_EQ(ExactText(value, true), ToCharsText(value, true)) << value;
  }
}

// At a power of two the double below is half as far as the one above, so that the numbers that
// read back lie lopsided around it. The exact path agrees with to_chars at every power, from the
// smallest subnormal to the largest, at its neighbours either side and at their negatives.
TEST(RealTextTest, AgreesWithToCharsAtEveryPowerOfTwo) {
  using Limits = std::numeric_limits<double>;
  for (int exponent = Limits::min_exponent - Limits::digits; exponent < Limits::max_exponent;
       ++exponent) {
    const double power = std::ldexp(1.0, exponent);
    for (const double near :
         {std::nextafter(power, 0.0), power, std::nextafter(power, Limits::infinity())}) {
      for (const double value : {near, -near}) {
        for (const bool exponentForm : {false, true}) {
          EXPECT_EQ(ExactText(value, exponentForm), ToCharsText(value, exponentForm))
              << "2^" << exponent << (exponentForm ? ", exponent form" : "");
        }
      }
    }
  }
}

// Where from_chars exists, the exact path reads numbers as it does: digits of every length with
// the point anywhere, from beyond the smallest double to beyond the largest, and the integers
// halfway between two doubles.
TEST(NearestRealTest, AgreesWithFromCharsEverywhere) {
  std::mt19937_64 random(20261219);
  std::vector<std::string> texts;
  for (int i = 0; i < 1000; ++i) {
    std::string text;
    for (std::uint64_t digits = 1 + random() % 25; digits > 0; --digits)
      text += "0123456789"[random() % 10];
    if (random() % 2) text.insert(random() % (text.size() + 1), 1, '.');
    const int exponent = static_cast<int>(random() % 680) - 350;
    texts.push_back(text + "e" + std::to_string(exponent));
    const std::uint64_t halfway = (std::uint64_t{1} << 53) + 2 * (random() % 1000000) + 1;
    texts.push_back(std::to_string(halfway << random() % 11));
  }
  for (const std::string& text : texts) {
    double expected = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), expected);
    bool tooLarge = false;
    const double value = NearestReal(ReadNumberSyntax(text), tooLarge);
    if (result.ec == std::errc::result_out_of_range) {
      // Too large, or so small that it reads as 0.
      ASSERT_TRUE(tooLarge || value == 0) << text;
      ASSERT_EQ(tooLarge, text.find("e-") == std::string::npos) << text;
    } else {
      ASSERT_FALSE(tooLarge) << text;
      ASSERT_EQ(value, expected) << text;
    }
  }
}
#endif

TEST(FormatShortTest, LongNumbersInExponentForm) {
  EXPECT_EQ(FormatShort(2147483648.0), "2147483648");
  EXPECT_EQ(FormatShort(-40001), "-40001");
  // Fifteen digits are still written out; 1e15, with sixteen, is the first to change form.
  EXPECT_EQ(FormatShort(999999999999999.0), "999999999999999");
  EXPECT_EQ(FormatShort(1e15), "1e+15");
  EXPECT_EQ(FormatShort(9e99), "9e+99");
  EXPECT_EQ(FormatShort(-1.5e300), "-1.5e+300");
}

TEST(ReverseTextTest, ReversesCharactersNotBytes) {
  EXPECT_EQ(ReverseText(""), "");
  EXPECT_EQ(ReverseText("011"), "110");
  // Each Cyrillic letter takes two bytes in UTF-8, so reversing bytes would break the letters
  // apart.
  EXPECT_EQ(ReverseText("Зор1"), "1роЗ");
}

}  // namespace
}  // namespace kelvaro
