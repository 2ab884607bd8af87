#include "tables/form.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "web/markup.h"

namespace kelvaro {
namespace {

TEST(StoredTableTest, IsWholeAndConsistent) { EXPECT_NO_THROW(CheckTable(kControls)); }

// A row of a small table: only the kind, the array, the index, the tab index and the traits
// matter to the checks.
ControlDefinition Row(ControlKind kind, ControlArray array, int index, int tabIndex,
                      Traits traits = {}) {
  return {kind, array, index, "", 0, 0, 10, 10, std::nullopt, tabIndex, traits};
}

// A small table that is whole: a frame with two options, a box and the label that names it, and
// a heading.
std::vector<ControlDefinition> SmallTable() {
  const Traits inFrame = {.container = ControlRef{ControlArray::Frame1}};
  return {
      Row(ControlKind::Frame, ControlArray::Frame1, 0, 3),
      Row(ControlKind::OptionButton, ControlArray::Option1, 1, 5, inFrame),
      Row(ControlKind::OptionButton, ControlArray::Option1, 0, 4, inFrame),
      Row(ControlKind::TextBox, ControlArray::Text2, 0, 1),
      Row(ControlKind::Label, ControlArray::Label1, 0, 0,
          {.buddy = ControlRef{ControlArray::Text2, 0}}),
      Row(ControlKind::Label, ControlArray::Label1, 1, 6, {.heading = true}),
  };
}

TEST(StoredTableTest, SmallTableIsWhole) { EXPECT_NO_THROW(CheckTable(SmallTable())); }

struct Fault {
  std::string name;
  void (*inject)(std::vector<ControlDefinition>&);
  std::string message;
};

class BrokenTableTest : public testing::TestWithParam<Fault> {};

// What a writer of the table does with it: the check itself, and the page's markup and styles,
// which are never written from a broken table.
using TableUse = void (*)(std::span<const ControlDefinition> table);
constexpr TableUse kTableUses[] = {
    [](auto table) { CheckTable(table); },
    [](auto table) { WindowMarkup(kWindow, table); },
    [](auto table) { WindowStyles(kWindow, table, {}); },
};

TEST_P(BrokenTableTest, SaysWhatIsWrong) {
  std::vector<ControlDefinition> table = SmallTable();
  GetParam().inject(table);
  for (const TableUse use : kTableUses) {
    try {
      use(table);
      ADD_FAILURE() << "accepted";
    } catch (const std::logic_error& error) {
      EXPECT_EQ(error.what(), GetParam().message);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenTableTest,
    testing::Values(
        Fault{"buddy_missing",
              [](auto& t) {
                t[4].traits.buddy = ControlRef{ControlArray::Text2, 1};
              },
              "the table names a control it does not hold: Text2(1)"},
        Fault{"container_missing",
              [](auto& t) {
                t[1].traits.container = ControlRef{ControlArray::Frame1, 1};
              },
              "the table names a control it does not hold: Frame1(1)"},
        Fault{"container_no_frame",
              [](auto& t) { t[1].traits.container = ControlRef{ControlArray::Text2}; },
              "Option1(1) is held by a control that is no frame"},
        Fault{"index_twice", [](auto& t) { t[1].index = 0; }, "the table holds Option1(0) twice"},
        Fault{"index_missing", [](auto& t) { t[2].index = 2; }, "the array Option1 lacks an index"},
        Fault{"kinds_mixed", [](auto& t) { t[2].kind = ControlKind::TextBox; },
              "the array Option1 mixes kinds of control"},
        Fault{"tab_index_shared", [](auto& t) { t[3].tabIndex = 5; },
              "Text2(0) shares its tab index 5"}),
    [](const auto& info) { return info.param.name; });

TEST(FindTest, ThrowsOnAReferenceTheTableDoesNotHold) {
  EXPECT_EQ(Find(kControls, {ControlArray::Text2, 1}).left, 1560);
  EXPECT_THROW(Find(kControls, {ControlArray::Text2, 2}), std::logic_error);
}

// Labels and frames take no focus; the rest follow their tab index, whatever the stored order.
std::vector<std::string> Names(const std::vector<const ControlDefinition*>& controls) {
  std::vector<std::string> names;
  for (const ControlDefinition* control : controls) {
    names.push_back(std::string(ArrayName(control->array)) + std::to_string(control->index));
  }
  return names;
}

TEST(FocusOrderTest, FollowsTheTabIndexOverWhatTakesFocus) {
  EXPECT_EQ(Names(FocusOrder(SmallTable())),
            (std::vector<std::string>{"Text20", "Option10", "Option11"}));
}

// The heading first whatever its tab index, a label just before its box, a frame's options after
// it in the order they are shown, whatever their tab index and stored order.
TEST(ReadingOrderTest, HeadingLabelsBeforeTheirBoxesOptionsInTheirFrame) {
  EXPECT_EQ(Names(ReadingOrder(SmallTable())),
            (std::vector<std::string>{"Label11", "Label10", "Text20", "Frame10", "Option10",
                                      "Option11"}));
  EXPECT_EQ(Names(ReadingOrder(kControls)),
            (std::vector<std::string>{"Label10", "Label11", "Text20", "Command10", "Label12",
                                      "Text21", "Text10", "Frame10", "Option10", "Option11",
                                      "Option12", "Option13", "Option14", "Option15"}));
}

TEST(PixelsTest, FifteenTwipsArePixel) {
  EXPECT_EQ(Pixels(7350), 490);
  EXPECT_EQ(Pixels(14), 0);
}

}  // namespace
}  // namespace kelvaro
