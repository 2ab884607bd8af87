#include "runtime/operand_text.h"

#include <gtest/gtest.h>

#include <cstdint>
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

struct RoomCase {
  std::string name;
  std::size_t limit;
  std::string text;
  std::string replaced;
  std::size_t room;
};

class RoomLeftTest : public testing::TestWithParam<RoomCase> {};

TEST_P(RoomLeftTest, CountsWhatStaysAgainstTheLimit) {
  EXPECT_EQ(RoomLeft(GetParam().limit, GetParam().text, GetParam().replaced), GetParam().room);
}

INSTANTIATE_TEST_SUITE_P(Boxes, RoomLeftTest,
                         testing::Values(RoomCase{"empty", 4, "", "", 4},
                                         RoomCase{"two_of_four", 4, "12", "", 2},
                                         RoomCase{"full", 4, "1234", "", 0},
                                         RoomCase{"full_one_selected", 4, "1234", "2", 1},
                                         RoomCase{"Cyrillic_and_smiley", 4, "п😀", "", 2},
                                         RoomCase{"over_the_limit", 2, "1234", "", 0},
                                         RoomCase{"no_limit", 0, "1234", "", SIZE_MAX}),
                         [](const auto& info) { return info.param.name; });

TEST(CharacterCountTest, CountsCharactersNotBytes) {
  EXPECT_EQ(CharacterCount(""), 0u);
  EXPECT_EQ(CharacterCount("4e4"), 3u);
  EXPECT_EQ(CharacterCount("пет😀"), 4u);
}

}  // namespace
}  // namespace kelvaro
