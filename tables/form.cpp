#include "tables/form.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "tables/icons/kelvaro.xpm"

namespace kelvaro {
namespace {

constexpr Rgb kLilac{192, 192, 255};
constexpr Rgb kBlue{128, 128, 255};
constexpr Rgb kGreen{128, 255, 128};
constexpr Rgb kPeach{255, 192, 128};

// What the output box shows before the first calculation: twelve lines, each ending with a line
// break.
constexpr std::string_view kDescription =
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

}  // namespace

const WindowDefinition kWindow{
    .name = "Kelvaro",
    .address = KELVARO_HOME_PAGE,
    .subtitle = "Логически функции и побитови операции",
    .clientWidth = 7350,
    .clientHeight = 5880,
    .background = kLilac,
    .fontFamilies = {"Times New Roman", "Liberation Serif"},
    .fontPointSize = 12,
    .icon = kKelvaroIcon,
};

// clang-format off
const std::array<ControlDefinition, 14> kControls = {{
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

namespace {

std::string Named(ControlArray array, int index) {
  return std::string(ArrayName(array)) + "(" + std::to_string(index) + ")";
}

}  // namespace

std::string_view ArrayName(ControlArray array) {
  static constexpr std::array<std::string_view, 6> kNames = {"Frame1", "Label1",   "Text1",
                                                             "Text2",  "Command1", "Option1"};
  return kNames.at(static_cast<std::size_t>(array));
}

std::string Caption(const WindowDefinition& window, std::string_view address) {
  return std::string(address) + " " + std::string(window.subtitle);
}

const ControlDefinition& Find(std::span<const ControlDefinition> controls, const ControlRef& ref) {
  const auto found = std::find_if(controls.begin(), controls.end(), [&](const auto& control) {
    return control.array == ref.array && control.index == ref.index;
  });
  if (found == controls.end()) {
    throw std::logic_error("the table names a control it does not hold: " +
                           Named(ref.array, ref.index));
  }
  return *found;
}

std::string_view AccessibleName(std::span<const ControlDefinition> controls,
                                const ControlDefinition& control) {
  for (const ControlDefinition& label : controls) {
    const auto& buddy = label.traits.buddy;
    if (buddy && &Find(controls, *buddy) == &control) return label.text;
  }
  return control.traits.accessibleName;
}

bool TakesFocus(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::CommandButton ||
         kind == ControlKind::OptionButton;
}

bool Acts(const ControlDefinition& control) {
  return TakesFocus(control.kind) && !control.traits.multiLine;
}

std::vector<const ControlDefinition*> FocusOrder(std::span<const ControlDefinition> controls) {
  std::vector<const ControlDefinition*> order;
  for (const ControlDefinition& control : controls) {
    if (TakesFocus(control.kind)) order.push_back(&control);
  }
  std::sort(order.begin(), order.end(),
            [](const auto* a, const auto* b) { return a->tabIndex < b->tabIndex; });
  return order;
}

namespace {

// `control`, after the labels that name it and before the controls it holds.
void AppendReading(std::span<const ControlDefinition> controls, const ControlDefinition& control,
                   std::vector<const ControlDefinition*>& order) {
  for (const ControlDefinition& label : controls) {
    if (label.traits.buddy && &Find(controls, *label.traits.buddy) == &control) {
      order.push_back(&label);
    }
  }
  order.push_back(&control);
  std::vector<const ControlDefinition*> held;
  for (const ControlDefinition& inside : controls) {
    if (inside.traits.container && &Find(controls, *inside.traits.container) == &control) {
      held.push_back(&inside);
    }
  }
  std::sort(held.begin(), held.end(),
            [](const auto* a, const auto* b) { return a->index < b->index; });
  for (const ControlDefinition* inside : held) AppendReading(controls, *inside, order);
}

}  // namespace

std::vector<const ControlDefinition*> ReadingOrder(std::span<const ControlDefinition> controls) {
  std::vector<const ControlDefinition*> order;
  std::vector<const ControlDefinition*> placed;  // by their tab index, with what goes beside them
  for (const ControlDefinition& control : controls) {
    if (control.traits.heading) {
      order.push_back(&control);
    } else if (!control.traits.buddy && !control.traits.container) {
      placed.push_back(&control);
    }
  }
  std::sort(placed.begin(), placed.end(),
            [](const auto* a, const auto* b) { return a->tabIndex < b->tabIndex; });
  for (const ControlDefinition* control : placed) AppendReading(controls, *control, order);
  return order;
}

void CheckTable(std::span<const ControlDefinition> controls) {
  std::map<ControlArray, std::set<int>> arrays;
  std::map<ControlArray, ControlKind> kinds;
  std::set<int> tabIndices;
  for (const ControlDefinition& control : controls) {
    const std::string name = Named(control.array, control.index);
    if (!arrays[control.array].insert(control.index).second) {
      throw std::logic_error("the table holds " + name + " twice");
    }
    if (kinds.try_emplace(control.array, control.kind).first->second != control.kind) {
      throw std::logic_error("the array " + std::string(ArrayName(control.array)) +
                             " mixes kinds of control");
    }
    if (!tabIndices.insert(control.tabIndex).second) {
      throw std::logic_error(name + " shares its tab index " + std::to_string(control.tabIndex));
    }
    if (control.traits.container &&
        Find(controls, *control.traits.container).kind != ControlKind::Frame) {
      throw std::logic_error(name + " is held by a control that is no frame");
    }
    if (control.traits.buddy) Find(controls, *control.traits.buddy);
  }
  for (const auto& [array, indices] : arrays) {
    // Distinct indices from 0 on, as many as there are: none missing.
    if (*indices.begin() != 0 || *indices.rbegin() != static_cast<int>(indices.size()) - 1) {
      throw std::logic_error("the array " + std::string(ArrayName(array)) + " lacks an index");
    }
  }
}

}  // namespace kelvaro
