// The stored definition of the window Kelvaro: its own properties and one row for each control,
// in stored order. Positions and sizes are in twips; the builder turns them into widgets.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

inline constexpr int kTwipsPerPixel = 15;

// A length of the table in pixels, at 96 dots per inch.
constexpr int Pixels(int twips) { return twips / kTwipsPerPixel; }

struct Rgb {
  int red;
  int green;
  int blue;
};

enum class ControlKind { Label, TextBox, CommandButton, Frame, OptionButton };

// The arrays of controls the window holds, each of one kind.
enum class ControlArray { Frame1, Label1, Text1, Text2, Command1, Option1 };
inline constexpr std::array kControlArrays = {ControlArray::Frame1,   ControlArray::Label1,
                                              ControlArray::Text1,    ControlArray::Text2,
                                              ControlArray::Command1, ControlArray::Option1};

// The array's name, which the controls' object names and the page's element ids carry.
std::string_view ArrayName(ControlArray array);

// A control by its array and its index in the array.
struct ControlRef {
  ControlArray array;
  int index = 0;
};

// What sets a control apart beyond its place and colour.
struct Traits {
  std::optional<ControlRef> container = {};  // the frame that holds the control; none: the window
  bool centred = false;
  bool multiLine = false;                // several lines with a vertical scroll bar, read-only
  bool heading = false;                  // a label that heads the window
  int maxLength = 0;                     // in characters; 0: no limit
  std::optional<ControlRef> buddy = {};  // for a label: the control it names
  std::string_view accessibleName = {};  // for a control no label names
};

struct ControlDefinition {
  ControlKind kind;
  ControlArray array;
  int index;
  std::string_view text;
  int left;
  int top;
  int width;
  int height;
  std::optional<Rgb> background;  // none: the platform's default for the kind
  int tabIndex;
  Traits traits = {};
};

struct WindowDefinition {
  std::string_view name;
  // The caption is a web address, one blank and this subtitle. The address is the project's home
  // page, set when Kelvaro is built (KELVARO_HOME_PAGE); a page served from a host names that.
  std::string_view address;
  std::string_view subtitle;
  int clientWidth;
  int clientHeight;
  Rgb background;
  // The font's family, then a metric-compatible stand-in found directly where the first is
  // missing, which spares the search for a substitute at start-up.
  std::array<std::string_view, 2> fontFamilies;
  int fontPointSize;
  const char* const* icon;  // XPM: read without the image plugins
};

extern const WindowDefinition kWindow;

// The window's colours.
inline constexpr Rgb kLilac{192, 192, 255};
inline constexpr Rgb kBlue{128, 128, 255};
inline constexpr Rgb kGreen{128, 255, 128};
inline constexpr Rgb kPeach{255, 192, 128};

// What the output box shows before the first calculation: twelve lines, each ending with a line
// break.
inline constexpr std::string_view kDescription =
    "Регистрите на процесора са най-бързата памет на компютъра. Ако дори част от аритметичните "
    "действия в една програма се извършват с побитови операции, изчисленията се ускоряват "
    "значително, защото побитовите операции като цяло използват по-малко ресурси. Много езици за "
    "програмиране предлагат такива операции.\r\n"
    "Задача: да се създаде проект, който представя връзки в рамките на предмета информатика.\r\n"
    "Тема на проекта: Зоранта.\r\n"
    "Входните данни да бъдат само от цял тип без знак.\r\n"
    "В проекта да се реализират следните побитови операции:\r\n"
    "побитово логическо отрицание Not;\r\n"
    "побитова сума Or;\r\n"
    "побитово умножение And;\r\n"
    "побитова неравнозначност (изключващо ИЛИ) Xor;\r\n"
    "побитова еквивалентност - Eqv;\r\n"
    "побитова импликация Imp.\r\n"
    "С бутони за избор да се показва поотделно таблицата на истинност на всяка от изброените "
    "логически функции с българските им имена: Not (Отрицание), Or (Или), And (И), "
    "Xor (Неравнозначност), Eqv (Еквивалентност), Imp (Импликация).\r\n";

// The six truth tables are not controls here: they are built-in data (truth_tables.h).
// clang-format off
inline constexpr std::array<ControlDefinition, 14> kControls = {{
//  kind                         array                  index text                     left  top   width height background    tab traits
    {ControlKind::Frame,         ControlArray::Frame1,  0,    "Вид побитови операции", 3720, 480,  3015, 2175,  kLilac,       7},
    {ControlKind::OptionButton,  ControlArray::Option1, 5,    "Imp - Импликация",      120,  1800, 2775, 300,   kBlue,        13, {.container = ControlRef{ControlArray::Frame1}}},
    {ControlKind::OptionButton,  ControlArray::Option1, 0,    "Not - Отрицание",       120,  300,  2775, 300,   kBlue,        12, {.container = ControlRef{ControlArray::Frame1}}},
    {ControlKind::OptionButton,  ControlArray::Option1, 4,    "Eqv - Еквивалентност",  120,  1500, 2775, 300,   kBlue,        11, {.container = ControlRef{ControlArray::Frame1}}},
    {ControlKind::OptionButton,  ControlArray::Option1, 3,    "Xor - Неравнозначност", 120,  1200, 2775, 300,   kBlue,        10, {.container = ControlRef{ControlArray::Frame1}}},
    {ControlKind::OptionButton,  ControlArray::Option1, 2,    "And - И",               120,  900,  2775, 300,   kBlue,        9,  {.container = ControlRef{ControlArray::Frame1}}},
    {ControlKind::OptionButton,  ControlArray::Option1, 1,    "Or - Или",              120,  600,  2775, 300,   kBlue,        8,  {.container = ControlRef{ControlArray::Frame1}}},
    {ControlKind::TextBox,       ControlArray::Text1,   0,    kDescription,            120,  2880, 6735, 2775,  std::nullopt, 6,  {.multiLine = true, .accessibleName = "Резултат"}},
    {ControlKind::TextBox,       ControlArray::Text2,   1,    "",                      1560, 840,  1215, 495,   std::nullopt, 2,  {.centred = true, .maxLength = 4}},
    {ControlKind::CommandButton, ControlArray::Command1,0,    "Изчисли",               720,  1680, 1455, 495,   kGreen,       1},
    {ControlKind::TextBox,       ControlArray::Text2,   0,    "",                      120,  840,  1215, 495,   std::nullopt, 0,  {.centred = true, .maxLength = 4}},
    {ControlKind::Label,         ControlArray::Label1,  2,    "Операнд 2",             1560, 480,  1215, 375,   kPeach,       5,  {.centred = true, .buddy = ControlRef{ControlArray::Text2, 1}}},
    {ControlKind::Label,         ControlArray::Label1,  1,    "Операнд 1",             120,  480,  1215, 375,   kPeach,       4,  {.centred = true, .buddy = ControlRef{ControlArray::Text2, 0}}},
    {ControlKind::Label,         ControlArray::Label1,  0,    "Зоранта",               480,  0,    6015, 375,   kPeach,       3,  {.centred = true, .heading = true}},
}};
// clang-format on

// How many controls `array` holds in the stored table.
constexpr std::size_t ArraySize(ControlArray array) {
  std::size_t size = 0;
  for (const ControlDefinition& control : kControls) size += control.array == array;
  return size;
}

// The caption of `window` with `address` in front of its subtitle.
std::string Caption(const WindowDefinition& window, std::string_view address);

// The control `ref` names; throws std::logic_error when the table holds none.
const ControlDefinition& Find(std::span<const ControlDefinition> controls, const ControlRef& ref);

// The name a screen reader gives `control`: the text of the label that names it, else its own.
std::string_view AccessibleName(std::span<const ControlDefinition> controls,
                                const ControlDefinition& control);

// Whether the keyboard can put its focus on a control of `kind`.
bool TakesFocus(ControlKind kind);

// Whether using `control` does anything: a box the user types into, a button, an option. The
// output box, the labels and the frame only show.
bool Acts(const ControlDefinition& control);

// Every control the keyboard can visit, by its tab index. A front end makes the options of a
// frame one stop of Tab, entered at the chosen one. Where none is, the window enters them at the
// first of them here, and the page where the browser's own radio group does.
std::vector<const ControlDefinition*> FocusOrder(std::span<const ControlDefinition> controls);

// Every control in the order a page holds them, which is the order a screen reader reads on in:
// the headings first, then the controls that no frame holds by their tab index, each with the
// labels that name it just before it and the controls it holds, by their index as they are shown,
// just after.
std::vector<const ControlDefinition*> ReadingOrder(std::span<const ControlDefinition> controls);

// Throws std::logic_error saying what is wrong unless the table is whole and consistent: every
// reference names a control of the table (a container a frame), every array holds each index
// from 0 on exactly once and controls of one kind, and no two controls share a tab index.
void CheckTable(std::span<const ControlDefinition> controls);

}  // namespace kelvaro
