#include "web/page.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calc/controller.h"
#include "tables/form.h"
#include "tables/status.h"
#include "web/bindings.h"
#include "web/message.h"
#include "web/operand_input.h"

namespace kelvaro {
namespace {

// The font the page brings along (kelvaro.css), for devices that have none of the window's.
constexpr std::string_view kWebFont = "Kelvaro Serif";

std::string CssPixels(int twips) { return std::to_string(Pixels(twips)) + "px"; }

std::string Css(const Rgb& rgb) {
  return "rgb(" + std::to_string(rgb.red) + "," + std::to_string(rgb.green) + "," +
         std::to_string(rgb.blue) + ")";
}

std::string Id(ControlArray array, int index) {
  return std::string(ArrayName(array)) + "-" + std::to_string(index);
}

// The stored place, which only the stored window's layout uses (kelvaro.css); a narrow or touch
// screen lays the same controls out in their reading order.
void Place(val& element, const ControlDefinition& control) {
  Style(element, "--left", CssPixels(control.left));
  Style(element, "--top", CssPixels(control.top));
  Style(element, "--width", CssPixels(control.width));
  Style(element, "--height", CssPixels(control.height));
  if (control.background) Style(element, "background-color", Css(*control.background));
  if (control.traits.centred) Style(element, "text-align", "center");
}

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

void AnnounceOutput() {
  const std::string_view name = AccessibleName(kControls, Find(kControls, {ControlArray::Text1}));
  Announce(OutputStatus(name, ThePage().controls.Text1[0]["value"].as<std::string>()));
}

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
    AnnounceOutput();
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

val CreateControl(const ControlDefinition& control, Page& page) {
  const std::string text(control.text);
  const Traits& traits = control.traits;
  val element = val::null();
  switch (control.kind) {
    case ControlKind::Label:
      element = Create(traits.heading ? "h1" : "label");
      element.set("textContent", text);
      if (traits.buddy) element.set("htmlFor", Id(traits.buddy->array, traits.buddy->index));
      break;
    case ControlKind::TextBox:
      if (traits.multiLine) {
        // Not readOnly: Chromium tells a screen reader of no caret move in a read-only box, so
        // the report could not be read line by line. Assistive tools are told it is read-only
        // (Firefox heeds aria-readonly only with the role given), the handlers keep every edit
        // out, and a phone shows no keyboard for it.
        element = Create("textarea");
        element.call<void>("setAttribute", val("role"), val("textbox"));
        element.call<void>("setAttribute", val("aria-readonly"), val("true"));
        element.set("inputMode", "none");
        element.set("spellcheck", false);
        OutputArea(element, page.output).SetText(text);
        Listen(element, "beforeinput", OnOutputBeforeInput);
        Listen(element, "input", OnOutputInput);
      } else {
        element = Create("input");
        element.set("type", "text");
        element.set("value", text);
        element.set("autocomplete", "off");
        element.set("spellcheck", false);
        Listen(element, "beforeinput", OnOperandBeforeInput);
        Listen(element, "input", OnOperandInput);
        Listen(element, "input", OnOperandEdited);
        Listen(element, "compositionstart", OnOperandCompositionStart);
        Listen(element, "compositionend", OnOperandCompositionEnd);
        Listen(element, "dragenter", OnOperandDrag);
        Listen(element, "dragover", OnOperandDrag);
      }
      break;
    case ControlKind::CommandButton:
      element = Create("button");
      element.set("type", "button");
      element.set("textContent", text);
      Listen(element, "click", OnCommand1);
      break;
    case ControlKind::Frame: {
      element = Create("fieldset");
      val legend = Create("legend");
      legend.set("textContent", text);
      element.call<void>("append", legend);
      break;
    }
    case ControlKind::OptionButton: {
      element = Create("label");
      val option = Create("input");
      option.set("type", "radio");
      option.set("name", std::string(ArrayName(control.array)));
      option.set("id", Id(control.array, control.index));
      option["dataset"].set("index", std::to_string(control.index));
      Listen(option, "click", OnOption1);
      element.call<void>("append", option, val(text));
      page.controls.File(control, option);
      return element;
    }
  }
  page.controls.File(control, element);
  element.set("id", Id(control.array, control.index));
  element["dataset"].set("index", std::to_string(control.index));
  if (!traits.accessibleName.empty()) {
    element.call<void>("setAttribute", val("aria-label"), val(std::string(traits.accessibleName)));
  }
  return element;
}

val FindBuilt(const std::vector<std::pair<const ControlDefinition*, val>>& built,
              const ControlRef& ref) {
  const ControlDefinition& control = Find(kControls, ref);
  for (const auto& [definition, element] : built) {
    if (definition == &control) return element;
  }
  throw std::logic_error("the page holds a control before its frame: " +
                         std::string(ArrayName(ref.array)));
}

}  // namespace

void BuildWindow(val root) {
  Page& page = ThePage();
  Document().set("title", PageCaption());
  Style(root, "--width", CssPixels(kWindow.clientWidth));
  Style(root, "--height", CssPixels(kWindow.clientHeight));
  Style(root, "background-color", Css(kWindow.background));
  std::string families;
  for (const std::string_view family : kWindow.fontFamilies) {
    families.append("\"").append(family).append("\", ");
  }
  Style(root, "font-family", families + "\"" + std::string(kWebFont) + "\", serif");
  Style(root, "font-size", std::to_string(kWindow.fontPointSize) + "pt");

  std::vector<std::pair<const ControlDefinition*, val>> built;
  for (const ControlDefinition* control : ReadingOrder(kControls)) {
    val element = CreateControl(*control, page);
    element.call<void>("setAttribute", val("class"), val("control"));
    Place(element, *control);
    val parent = control->traits.container ? FindBuilt(built, *control->traits.container) : root;
    parent.call<void>("append", element);
    built.emplace_back(control, element);
  }
  page.controls.CheckWhole();
  BuildAlert(root);
  // There from the start, as screen readers watch only a live region they have met.
  page.status = Create("div");
  page.status.call<void>("setAttribute", val("role"), val("status"));
  page.status.call<void>("setAttribute", val("aria-live"), val("polite"));
  page.status.call<void>("setAttribute", val("class"), val("status"));
  root.call<void>("append", page.status);
  page.controls.Text2[0].call<void>("focus");
}

}  // namespace kelvaro
