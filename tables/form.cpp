/*
 * Holds the window's own properties and the functions that look up, order and check the rows of a
 * control table. References between rows are an array and an index, which Find turns into the row
 * itself; naming, reading order and checking all go through it. The functions that take a table
 * keep no state and hand back references, pointers or views into it, so the table must outlive
 * their results. CheckTable establishes what the sorts rely on, such as distinct tab indices.
 */
#include "tables/form.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "tables/icons/kelvaro.xpm"

namespace kelvaro {

// The client area is in twips: 7350 by 5880 is 490 by 392 pixels at 15 twips each.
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

namespace {

// Gives the form the error messages use, such as "Text2(1)".
std::string Named(ControlArray array, int index) {
  return std::string(ArrayName(array)) + "(" + std::to_string(index) + ")";
}

}  // namespace

std::string_view ArrayName(ControlArray array) {
  // The enumerator's value is the position here, so the names must stay in the order of
  // ControlArray.
  static constexpr std::array<std::string_view, kControlArrays.size()> kNames = {
      "Frame1", "Label1", "Text1", "Text2", "Command1", "Option1"};
  return kNames.at(static_cast<std::size_t>(array));
}

std::string Caption(const WindowDefinition& window, std::string_view address) {
  return std::string(address) + " " + std::string(window.subtitle);
}

// Searches linearly and returns the row inside `controls`, not a copy, so callers can compare
// addresses to tell whether two references mean the same control.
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
    // Compares addresses, so `control` must be an element of `controls`; an equal copy would match
    // no label. For Text2(1) the match is Label1(2), which gives "Операнд 2".
    if (buddy && &Find(controls, *buddy) == &control) return label.text;
  }
  return control.traits.accessibleName;
}

bool TakesFocus(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::CommandButton ||
         kind == ControlKind::OptionButton;
}

bool Acts(const ControlDefinition& control) {
  // The multi-line box takes focus, so that it can be scrolled and read, but is read-only.
  return TakesFocus(control.kind) && !control.traits.multiLine;
}

std::vector<const ControlDefinition*> FocusOrder(std::span<const ControlDefinition> controls) {
  std::vector<const ControlDefinition*> order;
  for (const ControlDefinition& control : controls) {
    if (TakesFocus(control.kind)) order.push_back(&control);
  }
  // std::sort keeps no order among equals, so the result is determined only while tab indices are
  // distinct.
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
  // Index and tab order differ: Option1(0) has tab index 12 but comes first here.
  std::sort(held.begin(), held.end(),
            [](const auto* a, const auto* b) { return a->index < b->index; });
  for (const ControlDefinition* inside : held) AppendReading(controls, *inside, order);
}

}  // namespace

// For the stored table this gives Label1(0), Label1(1), Text2(0), Command1(0), Label1(2),
// Text2(1), Text1(0), Frame1(0), then Option1(0) to Option1(5).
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
    // try_emplace stores the kind of the array's first control and leaves it alone afterwards, so
    // each later one is compared with the first.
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
    // Called only for its throw when the buddy is not in the table.
    if (control.traits.buddy) Find(controls, *control.traits.buddy);
  }
  // Each set here has at least one index, since an entry is made only when a control is inserted.
  // Indices 0 and 2 fail: the last is 2, but two indices must end at 1.
  for (const auto& [array, indices] : arrays) {
    // Distinct indices from 0 on, as many as there are: none missing.
    if (*indices.begin() != 0 || *indices.rbegin() != static_cast<int>(indices.size()) - 1) {
      throw std::logic_error("the array " + std::string(ArrayName(array)) + " lacks an index");
    }
  }
}

}  // namespace kelvaro
