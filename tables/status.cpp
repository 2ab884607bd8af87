#include "tables/status.h"

namespace kelvaro {

std::string_view AccessibleName(std::span<const ControlDefinition> controls,
                                const ControlDefinition& control) {
  for (const ControlDefinition& label : controls) {
    const auto& buddy = label.traits.buddy;
    if (buddy && &Find(controls, *buddy) == &control) return label.text;
  }
  return control.traits.accessibleName;
}

std::string OutputStatus(std::string_view name, std::string_view text) {
  std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  // The report's header ends with a blank, which a screen reader need not hear.
  line = line.substr(0, line.find_last_not_of(' ') + 1);
  return std::string(name) + ": " + std::string(line);
}

std::string LimitStatus(std::string_view name, int limit) {
  return std::string(name) + ": до " + std::to_string(limit) + " знака";
}

}  // namespace kelvaro
