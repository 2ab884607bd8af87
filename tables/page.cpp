/*
 * Derives from the stored controls and window the strings that tie the page's markup to its
 * program; control ids come from ElementId alone, so selector and Tab stops agree.
 */
#include "tables/page.h"

#include <algorithm>

namespace kelvaro {

std::string ElementId(const ControlRef& ref) {
  return std::string(ArrayName(ref.array)) + "-" + std::to_string(ref.index);
}

std::string_view ElementTag(const ControlDefinition& control) {
  switch (control.kind) {
    case ControlKind::Label:
      return control.traits.heading ? "h1" : "label";
    case ControlKind::TextBox:
      return control.traits.multiLine ? "textarea" : "input";
    case ControlKind::CommandButton:
      return "button";
    case ControlKind::Frame:
      return "fieldset";
    case ControlKind::OptionButton:
      return "input";
  }
  // Reached only by a kind that no case names; the tag is then empty.
  return {};
}

std::string StoredLayoutMedia(const WindowDefinition& window) {
  std::string width = "(min-width: ";
  // Both side margins count: a window 400 pixels wide needs 400 + 2 * 8 = 416.
  width.append(std::to_string(Pixels(window.clientWidth) + 2 * kPageMargin)).append("px)");
  // The comma means "or" and binds looser than "and", so each half repeats the width; without it
  // the second would match at any width.
  return width + " and (pointer: fine), " + width + " and (pointer: none)";
}

std::string ClickedSelector(std::span<const ControlDefinition> controls) {
  std::string selector;
  for (const ControlDefinition& control : controls) {
    if (control.kind != ControlKind::CommandButton && control.kind != ControlKind::OptionButton) {
      continue;
    }
    if (!selector.empty()) selector += ", ";
    selector.append("#").append(ElementId({control.array, control.index}));
  }
  return selector;
}

std::vector<std::string> PageTabStops(std::span<const ControlDefinition> controls) {
  std::vector<std::string> stops;
  for (const ControlDefinition* control : FocusOrder(controls)) {
    // The first option in focus order adds the bare array name, without an index; later ones find
    // it and add nothing.
    if (control->kind != ControlKind::OptionButton) {
      stops.push_back(ElementId({control->array, control->index}));
    } else if (const std::string options(ArrayName(control->array));
               std::find(stops.begin(), stops.end(), options) == stops.end()) {
      stops.push_back(options);
    }
  }
  stops.emplace_back(kDownloadElement.id);
  return stops;
}

}  // namespace kelvaro
