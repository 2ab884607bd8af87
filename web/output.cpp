#include "web/output.h"

#include "web/events.h"

namespace kelvaro {

void OutputArea::Attach(val element) {
  element_ = std::move(element);
  // The markup's read-only until now; from here on the handlers keep every edit out
  // (markup.cpp says why).
  element_.call<void>("removeAttribute", val("readonly"));
  shown_ = element_["value"].as<std::string>();
  Listen(element_, "beforeinput", Handler::OutputBeforeInput);
  Listen(element_, "input", Handler::OutputInput);
}

void OutputArea::SetText(const std::string& text) {
  shown_ = text;
  element_.set("value", text);
  // A new text is read from its start: Tab into the box finds the caret there, at the top.
  element_.call<void>("setSelectionRange", 0, 0);
  element_.set("scrollTop", 0);
}

void OutputArea::OnBeforeInput(val event) { event.call<void>("preventDefault"); }

void OutputArea::OnInput(val event) const {
  val box = event["currentTarget"];
  const val start = box["selectionStart"];
  box.set("value", shown_);
  box.call<void>("setSelectionRange", start, start);
}

}  // namespace kelvaro
