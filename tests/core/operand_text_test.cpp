#include "runtime/operand_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/code_point_breaks.h"

namespace kelvaro {
namespace {

struct FittingCase {
  std::string name;
  std::string before;
  std::string inserted;
  std::string after;
  std::string fitting;
};

class FittingTextTest : public testing::TestWithParam<FittingCase> {};

TEST_P(FittingTextTest, KeepsOneLineOfWholeCharacters) {
  const FittingCase& c = GetParam();
  EXPECT_EQ(FittingText(c.before, c.inserted, c.after, 4, CodePointBreaks()), c.fitting);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FittingTextTest,
    testing::Values(FittingCase{"123456", "", "123456", "", "1234"},
                    FittingCase{"12", "", "12", "", "12"},
                    FittingCase{"12_into_full", "12", "34", "56", ""},
                    FittingCase{"between_1_and_5", "1", "234", "5", "23"},
                    FittingCase{"12_CR_LF_34", "", "12\r\n34", "", "12"},
                    FittingCase{"1_LF_2", "", "1\n2", "", "1"},
                    FittingCase{"CR_5", "", "\r5", "", ""},
                    FittingCase{"12_VT_3", "", "12\v3", "", "12"},
                    FittingCase{"12_FF_3", "", "12\f3", "", "12"},
                    FittingCase{"12_NEL_3", "", "12\u00853", "", "12"},
                    FittingCase{"7_line_separator_8", "", "7\u20288", "", "7"},
                    FittingCase{"7_paragraph_separator_8", "", "7\u20298", "", "7"},
                    FittingCase{"tab_kept", "", "1\t2", "", "1\t2"},
                    FittingCase{"Cyrillic", "пет", "ри", "", "р"},
                    FittingCase{"five_smileys", "", "😀😀😀😀😀", "", "😀😀😀😀"},
                    FittingCase{"123_smiley_5", "", "123😀5", "", "123😀"},
                    // A joining mark belongs to the character before it, even a full box's last.
                    FittingCase{"joiner_after_full", "1234", "+", "", "+"},
                    FittingCase{"joined_character_whole", "12", "3+4+5", "", "3+4+"},
                    FittingCase{"joiner_before_the_tail", "123", "+", "4", "+"}),
    [](const auto& info) { return info.param.name; });

TEST(CharacterCountTest, CountsCharactersNotBytes) {
  EXPECT_EQ(CharacterCount("", CodePointBreaks()), 0u);
  EXPECT_EQ(CharacterCount("4e4", CodePointBreaks()), 3u);
  EXPECT_EQ(CharacterCount("пет😀", CodePointBreaks()), 4u);
}

}  // namespace
}  // namespace kelvaro
