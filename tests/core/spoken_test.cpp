#include "calc/spoken.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/report.h"
#include "runtime/overflow_error.h"
#include "tables/form.h"
#include "tables/truth_tables.h"
#include "tests/support/case_name.h"
#include "tests/support/string_box.h"

namespace kelvaro {
namespace {

struct SpokenCase {
  std::string text;
  std::string spoken;
};

class SpokenTest : public testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenTest, SaysBase2DigitByDigitAndMinusAsAWord) {
  EXPECT_EQ(Spoken(GetParam().text), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SpokenTest,
    testing::Values(
        SpokenCase{"12 = 1100", "12 = 1 1 0 0"},
        // A decimal number made of 0s and 1s is still a number.
        SpokenCase{"10 = 1010", "10 = 1 0 1 0"}, SpokenCase{"0 = 0", "0 = 0"},
        SpokenCase{"2.5 = 10", "2.5 = 1 0"},
        SpokenCase{"12 Or 10 = 14 = 1110", "12 Or 10 = 14 = 1 1 1 0"},
        SpokenCase{"5 And 3 = 1 = 1", "5 And 3 = 1 = 1"},
        SpokenCase{" Not 12 = -13 (<= 0) = -1101", " Not 12 = минус 13 (<= 0) = минус 1 1 0 1"},
        // Cut by an overflow before its tail: the last number is decimal.
        SpokenCase{" Not 32767 = -32768", " Not 32767 = минус 32768"},
        SpokenCase{"1e-05 = 0", "1eминус 05 = 0"},
        // Truth tables: their rows end in one digit; their titles and the description have none.
        SpokenCase{"0 Imp 1 = 1", "0 Imp 1 = 1"}, SpokenCase{"N Imp 0 = N", "N Imp 0 = N"},
        SpokenCase{"Логическа импликация Imp, където N = Nill",
                   "Логическа импликация Imp, където N = Nill"},
        SpokenCase{"побитова еквивалентност - Eqv;", "побитова еквивалентност - Eqv;"},
        // Each line by itself, whichever line break ends it.
        SpokenCase{"12 = 1100\r\n10 = 1010\r\n", "12 = 1 1 0 0\r\n10 = 1 0 1 0\r\n"},
        SpokenCase{"5 = 101\n = 11\n", "5 = 1 0 1\n = 1 1\n"}, SpokenCase{"= 10 x\n", "= 10 x\n"},
        SpokenCase{"", ""}),
    [](const auto& info) { return CaseName(info.param.text); });

// Where only what does not show may be added: a mark after each base-2 digit but the last.
TEST(SpokenInPlaceTest, MarksBase2DigitsAndNothingElse) {
  const std::string mark(kDigitBreak);
  EXPECT_EQ(SpokenInPlace(" Not 12 = -13 (<= 0) = -1101\r\n10 = 10\r\n"),
            " Not 12 = -13 (<= 0) = -1" + mark + "1" + mark + "0" + mark + "1\r\n10 = 1" + mark +
                "0\r\n");
  EXPECT_EQ(SpokenInPlace("0 Imp 1 = 1\r\n"), "0 Imp 1 = 1\r\n");
}

// The pieces cover every text the output box shows, each byte once and in order.
TEST(SpokenPiecesTest, ShownPartsMakeUpTheText) {
  std::vector<std::string> texts = {std::string(kControls[0].text)};
  for (std::size_t table = 0; table < kTruthTables.size(); ++table) {
    texts.push_back(TruthTableText(table));
  }
  for (const auto& [first, second] : {std::pair{"12", "10"}, {"0", "32767"}, {"40000", "3"}}) {
    StringBox a(first), b(second), output("");
    Operands operands;
    try {
      Calculate(a, b, output, operands);
    } catch (const OverflowError&) {
    }
    texts.push_back(output.Text());
  }
  for (const std::string& text : texts) {
    std::string shown;
    for (const SpokenPiece& piece : SpokenPieces(text)) {
      EXPECT_EQ(piece.shown.data(), text.data() + shown.size());
      shown += piece.shown;
    }
    EXPECT_EQ(shown, text);
  }
}

// Only what is said otherwise is a piece of its own, so that a front end can tell a listener a
// base-2 digit or a minus where the caret is.
TEST(SpokenPiecesTest, EachDigitAndMinusIsAPiece) {
  const std::vector<SpokenPiece> pieces = SpokenPieces("-13 = -101\r\n");
  std::vector<std::pair<std::string, std::string>> got;
  for (const SpokenPiece& piece : pieces) got.emplace_back(piece.shown, piece.spoken);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"-", "минус "}, {"13 = ", "13 = "}, {"-", "минус "},
      {"1", "1 "},     {"0", "0 "},        {"1\r\n", "1\r\n"}};
  EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace kelvaro
