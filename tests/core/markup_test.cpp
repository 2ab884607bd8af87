#include "web/markup.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvaro {
namespace {

// A small window with one control of each kind: a heading, a captioned box with a limit, a
// button, an output box whose text needs escaping, and a frame with two options stored out of
// order.
const WindowDefinition kSmallWindow{
    .name = "Small",
    .address = "example.org",
    .subtitle = "Малък прозорец",
    .clientWidth = 1500,
    .clientHeight = 750,
    .background = {1, 2, 3},
    .fontFamilies = {"Serif A", "Serif B"},
    .fontPointSize = 10,
    .icon = nullptr,
};

const ControlRef kFrame{ControlArray::Frame1};

// clang-format off
const std::array<ControlDefinition, 8> kSmallControls = {{
    {ControlKind::Frame,         ControlArray::Frame1,   0, "Избор",    300, 0,   600, 450, Rgb{7, 7, 7},  5},
    {ControlKind::OptionButton,  ControlArray::Option1,  1, "Второ",    15,  300, 450, 150, Rgb{8, 8, 8},  7, {.container = kFrame}},
    {ControlKind::OptionButton,  ControlArray::Option1,  0, "Първо",    15,  150, 450, 150, Rgb{8, 8, 8},  6, {.container = kFrame}},
    {ControlKind::TextBox,       ControlArray::Text1,    0, "a < b & \"c\"\r\nред 2\r\n", 0, 450, 1500, 300, std::nullopt, 2, {.multiLine = true, .accessibleName = "Изход"}},
    {ControlKind::CommandButton, ControlArray::Command1, 0, "Смятай",   0,   300, 300, 150, Rgb{9, 9, 9},  1},
    {ControlKind::TextBox,       ControlArray::Text2,    0, "",         0,   150, 300, 150, std::nullopt, 0, {.centred = true, .maxLength = 4}},
    {ControlKind::Label,         ControlArray::Label1,   1, "Число",    0,   0,   300, 150, std::nullopt, 4, {.buddy = ControlRef{ControlArray::Text2}}},
    {ControlKind::Label,         ControlArray::Label1,   0, "Заглавие", 15,  0,   285, 30,  Rgb{6, 6, 6},  3, {.centred = true, .heading = true}},
}};
// clang-format on

// In the reading order, each caption before its box and the options in their frame by index; the
// first control of the focus order focused; the texts escaped, with LF line breaks.
TEST(WindowMarkupTest, SmallWindow) {
  EXPECT_EQ(WindowMarkup(kSmallWindow, kSmallControls), R"(<main id="window">
<h1 id="Label1-0" data-index="0" class="control">Заглавие</h1>
<label id="Label1-1" data-index="1" class="control" for="Text2-0">Число</label>
<input id="Text2-0" data-index="0" class="control" autofocus maxlength="4" type="text" autocomplete="off" spellcheck="false">
<button id="Command1-0" data-index="0" class="control" type="button">Смятай</button>
<textarea id="Text1-0" data-index="0" class="control" aria-label="Изход" role="textbox" aria-readonly="true" inputmode="none" spellcheck="false" readonly>
a &lt; b &amp; &quot;c&quot;
ред 2
</textarea>
<fieldset id="Frame1-0" data-index="0" class="control"><legend>Избор</legend>
<label id="Option1-0-row" class="control"><input id="Option1-0" data-index="0" type="radio" name="Option1">Първо</label>
<label id="Option1-1-row" class="control"><input id="Option1-1" data-index="1" type="radio" name="Option1">Второ</label>
</fieldset>
<dialog id="message" aria-modal="true" aria-labelledby="message-title" aria-describedby="message-text"><h2 id="message-title">example.org Малък прозорец</h2><p id="message-text"></p><div><button id="message-button" type="button">Добре</button></div></dialog>
<div id="status" class="status" role="status" aria-live="polite"></div>
</main>
)");
}

// The narrow layout of the small window: the caption beside its box, the rest a row each; the
// button has no cell.
const std::array<NarrowRow, 3> kSmallNarrow = {{
    {{{ControlArray::Label1, 0}, {ControlArray::Label1, 0}}},
    {{{ControlArray::Label1, 1}, {ControlArray::Text2, 0}}},
    {{{ControlArray::Text1, 0}, {ControlArray::Text1, 0}}},
}};

// Twips as whole pixels, each option's place on its row; the narrow grid's areas named by id.
TEST(WindowStylesTest, SmallWindow) {
  EXPECT_EQ(
      WindowStyles(kSmallWindow, kSmallControls, kSmallNarrow),
      R"(#window{--width:100px;--height:50px;--margin:8px;background-color:rgb(1,2,3);font-family:"Serif A","Serif B","Kelvaro Serif",serif;font-size:10pt;grid-template-areas: "Label1-0 Label1-0" "Label1-1 Text2-0" "Text1-0 Text1-0"}
#Label1-0{--left:1px;--top:0px;--width:19px;--height:2px;background-color:rgb(6,6,6);text-align:center;grid-area:Label1-0}
#Label1-1{--left:0px;--top:0px;--width:20px;--height:10px;grid-area:Label1-1}
#Text2-0{--left:0px;--top:10px;--width:20px;--height:10px;text-align:center;grid-area:Text2-0}
#Command1-0{--left:0px;--top:20px;--width:20px;--height:10px;background-color:rgb(9,9,9)}
#Text1-0{--left:0px;--top:30px;--width:100px;--height:20px;grid-area:Text1-0}
#Frame1-0{--left:20px;--top:0px;--width:40px;--height:30px;background-color:rgb(7,7,7)}
#Option1-0-row{--left:1px;--top:10px;--width:30px;--height:10px;background-color:rgb(8,8,8)}
#Option1-1-row{--left:1px;--top:20px;--width:30px;--height:10px;background-color:rgb(8,8,8)}
)");
}

// The page's sources name what the table names by {{name}}; the page takes the window once.
TEST(PageNamesTest, FilledFromTheTable) {
  const std::vector<Placeholder> names = PageNames(kSmallWindow, kSmallControls);
  EXPECT_EQ(Filled("#{{window}}:not(.flow) {} @media {{stored-layout}} {} {{clicked}}", names),
            "#window:not(.flow) {} @media (min-width: 116px) and (pointer: fine), (min-width: "
            "116px) and (pointer: none) {} #Option1-1, #Option1-0, #Command1-0");
  EXPECT_EQ(Filled("no names", names), "no names");
}

TEST(PageNamesTest, AnUnknownOrUnclosedNameIsRefused) {
  const std::vector<Placeholder> names = PageNames(kSmallWindow, kSmallControls);
  EXPECT_THROW(Filled("#{{windows}}", names), std::runtime_error);
  EXPECT_THROW(Filled("#{{window", names), std::runtime_error);
}

TEST(PageNamesTest, ThePageTakesTheWindowExactlyOnce) {
  const std::string page = PageWithWindow("<body>\n{{window-markup}}<p id=\"{{download}}\">",
                                          kSmallWindow, kSmallControls);
  std::string expected = "<body>\n";
  expected.append(WindowMarkup(kSmallWindow, kSmallControls)).append("<p id=\"download\">");
  EXPECT_EQ(page, expected);
  for (const char* wrong : {"<body></body>", "{{window-markup}}{{window-markup}}"}) {
    EXPECT_THROW(PageWithWindow(wrong, kSmallWindow, kSmallControls), std::runtime_error) << wrong;
  }
}

}  // namespace
}  // namespace kelvaro
