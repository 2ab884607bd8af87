#include "tables/page.h"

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
  return {};
}

}  // namespace kelvaro
