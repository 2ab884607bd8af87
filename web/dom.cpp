#include "web/dom.h"

namespace kelvaro {

val Document() { return val::global("document"); }

val Create(const char* tag) { return Document().call<val>("createElement", val(tag)); }

void Style(val& element, const char* property, const std::string& value) {
  element["style"].call<void>("setProperty", val(property), val(value));
}

int IndexOf(const val& event) {
  return std::stoi(event["currentTarget"]["dataset"]["index"].as<std::string>());
}

}  // namespace kelvaro
