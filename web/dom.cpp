/*
 * Wraps the browser's document: creates elements, looks them up by id, and reads the data-index
 * that ties an element to its control.
 */
#include "web/dom.h"

namespace kelvaro {

val Document() { return val::global("document"); }

val Create(const char* tag) { return Document().call<val>("createElement", val(tag)); }

val ById(std::string_view id, std::string_view tag) {
  val element = Document().call<val>("getElementById", val(std::string(id)));
  // `tag` must be lower case, as localName is for HTML elements.
  if (element.isNull() || element["localName"].as<std::string>() != tag) return val::null();
  return element;
}

val ById(const PageElement& element) { return ById(element.id, element.tag); }

int IndexOf(const val& event) { return Index(event["currentTarget"]); }

int Index(const val& element) { return std::stoi(element["dataset"]["index"].as<std::string>()); }

}  // namespace kelvaro
