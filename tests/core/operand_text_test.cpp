#include "runtime/operand_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/code_point_breaks.h"

namespace kelvaro {
namespace {

struct FittingCase {
  std::string name;
  std::size_t limit;
  std::string before;
  std::string inserted;
  std::string after;
  std::string fitting;
};

class FittingTextTest : public testing::TestWithParam<FittingCase> {};

TEST_P(FittingTextTest, KeepsOneLineOfWholeCharacters) {
  const FittingCase& c = GetParam();
  EXPECT_EQ(FittingText(c.before, c.inserted, c.after, c.limit, CodePointBreaks()), c.fitting);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FittingTextTest,
    testing::Values(FittingCase{"123456", 4, "", "123456", "", "1234"},
                    FittingCase{"12", 4, "", "12", "", "12"},
                    FittingCase{"12_into_full", 4, "12", "34", "56", ""},
                    FittingCase{"between_1_and_5", 4, "1", "234", "5", "23"},
                    FittingCase{"12_CR_LF_34", 4, "", "12\r\n34", "", "12"},
                    FittingCase{"1_LF_2", 4, "", "1\n2", "", "1"},
                    FittingCase{"CR_5", 4, "", "\r5", "", ""},
                    FittingCase{"12_VT_3", 4, "", "12\v3", "", "12"},
                    FittingCase{"12_FF_3", 4, "", "12\f3", "", "12"},
                    FittingCase{"12_NEL_3", 4, "", "12\u00853", "", "12"},
                    FittingCase{"7_line_separator_8", 4, "", "7\u20288", "", "7"},
                    FittingCase{"7_paragraph_separator_8", 4, "", "7\u20298", "", "7"},
                    FittingCase{"tab_kept", 4, "", "1\t2", "", "1\t2"},
                    FittingCase{"Cyrillic", 4, "пет", "ри", "", "р"},
                    FittingCase{"five_smileys", 4, "", "😀😀😀😀😀", "", "😀😀😀😀"},
                    FittingCase{"123_smiley_5", 4, "", "123😀5", "", "123😀"},
                    // A joining mark belongs to the character before it, even a full box's last.
                    FittingCase{"joiner_after_full", 4, "1234", "+", "", "+"},
                    FittingCase{"joined_character_whole", 4, "12", "3+4+5", "", "3+4+"},
                    FittingCase{"joiner_before_the_tail", 4, "123", "+", "4", "+"},
                    // What stays of the box counts against the limit; a selection is replaced.
                    FittingCase{"two_of_four", 4, "12", "345", "", "34"},
                    FittingCase{"full_one_selected", 4, "1", "56", "34", "5"},
                    FittingCase{"Cyrillic_and_smiley", 4, "п😀", "1234", "", "12"},
                    FittingCase{"over_the_limit", 2, "1234", "5", "", ""},
                    FittingCase{"no_limit", 0, "1234", "5678\n9", "", "5678"},
                    // A base-2 form as the page's output box holds it, marked for a screen
                    // reader after each digit but the last, is the number it shows; the same mark
                    // after anything but a digit is a character's own.
                    FittingCase{"marked_digits", 4, "", "1\uFE0E1\uFE0E0\uFE0E1", "", "1101"},
                    FittingCase{"marked_letter", 4, "", "x\uFE0E", "", "x\uFE0E"}),
    [](const auto& info) { return info.param.name; });

// A character longer than any prefix the breaks are first asked about is still kept whole.
TEST(FittingTextTest, KeepsACharacterLongerThanAPrefixWhole) {
  const std::string joined = std::string("3").append(1000, '+');
  EXPECT_EQ(FittingText("12", joined + "45", "", 4, CodePointBreaks()), joined + "4");
  const std::string joiners(1000, '+');
  EXPECT_EQ(FittingText("1234", joiners, "", 4, CodePointBreaks()), joiners);
}

// Breaks that note the longest text they were asked about.
class WatchedBreaks : public CodePointBreaks {
 public:
  std::vector<std::size_t> Ends(std::string_view text) const override {
    longest = std::max(longest, text.size());
    return CodePointBreaks::Ends(text);
  }
  mutable std::size_t longest = 0;
};

// A text of digits that notes how much of it was read.
class WatchedDigits : public OfferedText {
 public:
  explicit WatchedDigits(std::size_t length) : text_(length, '7') {}
  std::string Prefix(std::size_t size) const override {
    read = std::max(read, std::min(size, text_.size()));
    return text_.substr(0, size);
  }
  mutable std::size_t read = 0;

 private:
  std::string text_;
};

// How much of a paste of `length` digits between 1 and 2 is read and split into characters.
std::pair<std::size_t, std::size_t> Work(std::size_t length) {
  const WatchedDigits pasted(length);
  const WatchedBreaks breaks;
  EXPECT_EQ(FittingText("1", pasted, "2", 4, breaks), "77");
  return {pasted.read, breaks.longest};
}

// A long paste is read and split into characters only as far as the few that can fit.
TEST(FittingTextTest, ReadsNoMoreOfALongPasteThanCanFit) {
  EXPECT_EQ(Work(1024), Work(1024 * 1024));
}

// A text offered whole.
class Offered : public OfferedText {
 public:
  explicit Offered(std::string text) : text_(std::move(text)) {}
  std::string Prefix(std::size_t) const override { return text_; }

 private:
  std::string text_;
};

struct ReplacementCase {
  std::string name;
  std::string before;
  bool selected;
  std::string inserted;
  std::string after;
  std::optional<std::string> replacement;
};

class ReplacementTest : public testing::TestWithParam<ReplacementCase> {};

// A selection goes whatever of the offered text fits, even nothing; without one, an edit of
// nothing is none.
TEST_P(ReplacementTest, ReplacesASelectionWithWhatFits) {
  const ReplacementCase& c = GetParam();
  EXPECT_EQ(Replacement(c.before, c.selected, Offered(c.inserted), c.after, 4, CodePointBreaks()),
            c.replacement);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ReplacementTest,
    testing::Values(
        ReplacementCase{"line_break_over_a_selected_full_box", "", true, "\n56", "", ""},
        ReplacementCase{"line_break_over_part_of_a_full_box", "1", true, "\n56", "4", ""},
        ReplacementCase{"line_break_into_a_box", "12", false, "\n56", "", std::nullopt},
        ReplacementCase{"into_a_full_box", "1234", false, "5", "", std::nullopt},
        ReplacementCase{"over_a_selection", "1", true, "5678", "4", "56"},
        ReplacementCase{"into_room", "12", false, "5", "", "5"}),
    [](const auto& info) { return info.param.name; });

TEST(CharacterCountTest, CountsCharactersNotBytes) {
  EXPECT_EQ(CharacterCount("", CodePointBreaks()), 0u);
  EXPECT_EQ(CharacterCount("4e4", CodePointBreaks()), 3u);
  EXPECT_EQ(CharacterCount("пет😀", CodePointBreaks()), 4u);
}

}  // namespace
}  // namespace kelvaro
