#include "web/page.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calc/controller.h"
#include "calc/status.h"
#include "tables/form.h"
#include "tables/markup.h"
#include "web/bindings.h"
#include "web/message.h"
#include "web/operand_input.h"

namespace kelvaro {
namespace {

// An operand box the calculation reads and writes.
class ElementBox : public TextBox {
 public:
  explicit ElementBox(val element) : element_(std::move(element)) {}

  std::string Text() const override { return element_["value"].as<std::string>(); }
  void SetText(const std::string& text) override { element_.set("value", text); }

 private:
  val element_;
};

// The output box, which the calculation only writes. It keeps what it was last given, which
// OnOutputInput puts back should anything else change it.
class OutputArea : public TextTarget {
 public:
  OutputArea(val element, std::string& shown) : element_(std::move(element)), shown_(shown) {}

  void SetText(const std::string& text) override {
    shown_ = text;
    element_.set("value", text);
    // A new text is read from its start: Tab into the box finds the caret there, at the top.
    element_.call<void>("setSelectionRange", 0, 0);
    element_.set("scrollTop", 0);
  }

 private:
  val element_;
  std::string& shown_;
};

struct Page {
  Registry<ElementTypes> controls;
  std::string output;  // what the output box shows
  val status = val::null();
  Controller controller;
};

Page& ThePage() {
  static Page page;
  return page;
}

}  // namespace
Registry<ElementTypes>& PageControls() { return ThePage().controls; }

std::string PageCaption() {
  const val location = val::global("location");
  const std::string protocol = location["protocol"].as<std::string>();
  const bool served = protocol == "http:" || protocol == "https:";
  return Caption(kWindow,
                 served ? location["host"].as<std::string>() : std::string(kWindow.address));
}

// Each time in an element of its own, so that a text the same as the last is told again.
void Announce(const std::string& text) {
  val said = Create("span");
  said.set("textContent", text);
  ThePage().status.call<void>("replaceChildren", said);
}

namespace {

std::string_view OutputName() {
  return AccessibleName(kControls, Find(kControls, {ControlArray::Text1}));
}

std::string OutputText() { return ThePage().controls.Text1[0]["value"].as<std::string>(); }

}  // namespace

void AnnounceOutput() { Announce(OutputStatus(OutputName(), OutputText())); }

namespace {

void Command1_Click(std::int16_t Index) {
  if (Index != 0) return;
  Page& page = ThePage();
  ElementBox first(page.controls.Text2[0]);
  ElementBox second(page.controls.Text2[1]);
  OutputArea output(page.controls.Text1[0], page.output);
  if (const auto told = page.controller.Calculate(first, second, output)) {
    TellOverflow(*told);
  } else {
    Announce(ReportStatus(OutputName(), OutputText()));
  }
}

void Option1_Click(std::int16_t Index) {
  Page& page = ThePage();
  OutputArea output(page.controls.Text1[0], page.output);
  Controller::ShowTruthTable(static_cast<std::size_t>(Index), output);
  AnnounceOutput();
}

}  // namespace

// The event handlers. While the message is open the rest of the page is inert; the checks
// make sure of it whatever the browser.
void OnCommand1(val event) {
  if (!AlertOpen()) Command1_Click(static_cast<std::int16_t>(IndexOf(event)));
}

// A click, or an arrow key, that chooses an option: the browser sends one click for each. The
// options are one radio group of the browser's own, which every engine lets Tab and the arrow
// keys into, with or without a chosen one; a tab index of ours kept Firefox out of it.
void OnOption1(val event) {
  if (!AlertOpen() && event["currentTarget"]["checked"].as<bool>()) {
    Option1_Click(static_cast<std::int16_t>(IndexOf(event)));
  }
}

// Nothing edits the output box: typing, pasting, dropping, cutting, deleting, Undo.
void OnOutputBeforeInput(val event) { event.call<void>("preventDefault"); }

// What comes in some other way (an input method's composition, an assistive tool) is taken back,
// with the caret where the change began.
void OnOutputInput(val event) {
  val box = event["currentTarget"];
  const val start = box["selectionStart"];
  box.set("value", ThePage().output);
  box.call<void>("setSelectionRange", start, start);
}

namespace {

// What the handlers need of a control's element, added to what the page's markup gave it.
void Attach(const ControlDefinition& control, val& element, Page& page) {
  switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::Frame:
      break;
    case ControlKind::TextBox:
      if (control.traits.multiLine) {
        // The markup's read-only until now; from here on the handlers keep every edit out
        // (markup.cpp says why).
        element.call<void>("removeAttribute", val("readonly"));
        page.output = element["value"].as<std::string>();
        Listen(element, "beforeinput", OnOutputBeforeInput);
        Listen(element, "input", OnOutputInput);
      } else {
        AttachOperand(element);
      }
      break;
    case ControlKind::CommandButton:
      Listen(element, "click", OnCommand1);
      break;
    case ControlKind::OptionButton:
      Listen(element, "click", OnOption1);
      break;
  }
}

}  // namespace

std::string AttachWindow() {
  Page& page = ThePage();
  if (ById(kWindowElement).isNull()) return std::string(kWindowElement.id);
  std::vector<std::pair<const ControlDefinition*, val>> found;
  for (const ControlDefinition* control : ReadingOrder(kControls)) {
    const std::string id = ElementId({control->array, control->index});
    val element = ById(id, ElementTag(*control));
    if (element.isNull()) return id;
    found.emplace_back(control, element);
  }
  page.status = ById(kStatusElement);
  if (page.status.isNull()) return std::string(kStatusElement.id);
  if (const std::string missing = AttachAlert(); !missing.empty()) return missing;
  for (auto& [control, element] : found) {
    page.controls.File(*control, element);
    Attach(*control, element, page);
  }
  page.controls.CheckWhole();
  Document().set("title", PageCaption());
  return {};
}

}  // namespace kelvaro
