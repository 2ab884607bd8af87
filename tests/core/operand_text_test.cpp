#include "runtime/operand_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvaro {
namespace {

struct FittingCase {
  std::string name;
  std::string text;
  std::size_t room;
  std::string fitting;
};

class FittingTextTest : public testing::TestWithParam<FittingCase> {};

TEST_P(FittingTextTest, KeepsOneLineOfWholeCharacters) {
  EXPECT_EQ(FittingText(GetParam().text, GetParam().room), GetParam().fitting);
}

INSTANTIATE_TEST_SUITE_P(Texts, FittingTextTest,
                         testing::Values(FittingCase{"123456_in_4", "123456", 4, "1234"},
                                         FittingCase{"12_in_4", "12", 4, "12"},
                                         FittingCase{"12_in_0", "12", 0, ""},
                                         FittingCase{"12_CR_LF_34", "12\r\n34", 4, "12"},
                                         FittingCase{"1_LF_2", "1\n2", 4, "1"},
                                         FittingCase{"CR_5", "\r5", 4, ""},
                                         FittingCase{"7_line_separator_8", "7\u20288", 4, "7"},
                                         FittingCase{"7_paragraph_separator_8", "7\u20298", 4, "7"},
                                         FittingCase{"Cyrillic_in_2", "пет", 2, "пе"},
                                         FittingCase{"five_smileys_in_4", "😀😀😀😀😀", 4, "😀😀😀😀"},
                                         FittingCase{"1234_smiley_in_4", "1234😀", 4, "1234"},
                                         FittingCase{"123_smiley_5_in_4", "123😀5", 4, "123😀"}),
                         [](const auto& info) { return info.param.name; });

TEST(CharacterCountTest, CountsCharactersNotBytes) {
  EXPECT_EQ(CharacterCount(""), 0u);
  EXPECT_EQ(CharacterCount("4e4"), 3u);
  EXPECT_EQ(CharacterCount("пет😀"), 4u);
}

}  // namespace
}  // namespace kelvaro
