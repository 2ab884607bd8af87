#include "web/output.h"

#include "calc/spoken.h"
#include "web/events.h"

namespace kelvaro {
namespace {

// The box's selected text as the program wrote it.
std::string Selected(const val& box) {
  return WithoutDigitBreaks(box["value"]
                                .call<val>("slice", box["selectionStart"], box["selectionEnd"])
                                .as<std::string>());
}

}  // namespace

void OutputArea::Attach(val element) {
  element_ = std::move(element);
  // The markup's read-only until now; from here on the handlers keep every edit out
  // (markup.cpp says why).
  element_.call<void>("removeAttribute", val("readonly"));
  shown_ = element_["value"].as<std::string>();
  if (const std::string spoken = SpokenInPlace(shown_); spoken != shown_) {
    element_.set("value", spoken);
  }
  Listen(element_, "beforeinput", Handler::OutputBeforeInput);
  Listen(element_, "input", Handler::OutputInput);
  Listen(element_, "copy", Handler::OutputCopy);
  Listen(element_, "cut", Handler::OutputCopy);
  Listen(element_, "dragstart", Handler::OutputDragStart);
}

void OutputArea::SetText(const std::string& text) {
  shown_ = text;
  element_.set("value", SpokenInPlace(text));
  // A new text is read from its start: Tab into the box finds the caret there, at the top.
  element_.call<void>("setSelectionRange", 0, 0);
  element_.set("scrollTop", 0);
}

void OutputArea::OnBeforeInput(val event) { event.call<void>("preventDefault"); }

void OutputArea::OnInput(val event) const {
  val box = event["currentTarget"];
  const val start = box["selectionStart"];
  box.set("value", SpokenInPlace(shown_));
  box.call<void>("setSelectionRange", start, start);
}

void OutputArea::OnCopy(val event) {
  event.call<void>("preventDefault");
  event["clipboardData"].call<void>("setData", val("text/plain"),
                                    val(Selected(event["currentTarget"])));
}

void OutputArea::OnDragStart(val event) {
  event["dataTransfer"].call<void>("setData", val("text/plain"),
                                   val(Selected(event["currentTarget"])));
}

}  // namespace kelvaro
