// The window in the browser: built from the same stored definition as the desktop window, out of
// the browser's own controls, with the same two handlers on the same calculation core.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/controller.h"
#include "runtime/operand_text.h"
#include "tables/form.h"
#include "tables/registry.h"
#include "tables/status.h"

namespace kelvaro {
namespace {

using emscripten::val;

// The font the page brings along (kelvaro.css), for devices that have none of the window's.
constexpr std::string_view kWebFont = "Kelvaro Serif";

val Document() { return val::global("document"); }

val Create(const char* tag) { return Document().call<val>("createElement", val(tag)); }

void Style(val& element, const char* property, const std::string& value) {
  element["style"].call<void>("setProperty", val(property), val(value));
}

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

// User-perceived characters, by the browser's Unicode tables. A browser without Intl.Segmenter
// (Firefox before 125) counts code points, as the page did before.
class SegmenterBreaks : public CharacterBreaks {
 public:
  std::vector<std::size_t> Ends(std::string_view text) const override {
    static const val segmenter = val::global("Intl")["Segmenter"].isUndefined()
                                     ? val::undefined()
                                     : val::global("Intl")["Segmenter"].new_();
    const val string(std::string{text});
    const bool graphemes = !segmenter.isUndefined();
    const val pieces = val::global("Array").call<val>(
        "from", graphemes ? segmenter.call<val>("segment", string) : string);
    const auto count = pieces["length"].as<std::size_t>();
    std::vector<std::size_t> ends;
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < count; ++i) {
      bytes += (graphemes ? pieces[i]["segment"] : pieces[i]).as<std::string>().size();
      ends.push_back(bytes);
    }
    return ends;
  }
};

// A JavaScript string offered to a box, converted to UTF-8 only as far as it is read.
class OfferedString : public OfferedText {
 public:
  explicit OfferedString(const val& text) : text_(text) {}

  std::string Prefix(std::size_t size) const override {
    const auto length = text_["length"].as<std::size_t>();
    std::size_t units = std::min(size, length);
    const bool high = units > 0 && units < length &&
                      (text_.call<unsigned>("charCodeAt", units - 1) & 0xFC00) == 0xD800;
    if (high) ++units;  // not half of a surrogate pair
    return text_.call<std::string>("slice", 0, units);
  }

 private:
  const val& text_;
};

std::string Fitting(std::string_view before, const val& inserted, std::string_view after,
                    std::size_t limit) {
  return FittingText(before, OfferedString(inserted), after, limit, SegmenterBreaks());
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

// The output box, which the calculation only writes.
class OutputArea : public TextTarget {
 public:
  explicit OutputArea(val element) : element_(std::move(element)) {}

  void SetText(const std::string& text) override {
    element_.set("value", text);
    // A new text is read from its start: Tab into the box finds the caret there, at the top.
    element_.call<void>("setSelectionRange", 0, 0);
    element_.set("scrollTop", 0);
  }

 private:
  val element_;
};

// The page's elements of the window's controls. An option's is its radio button.
struct ElementTypes {
  using Frame = val;
  using Label = val;
  using Operand = val;
  using Output = val;
  using Command = val;
  using Option = val;
  static val None() { return val::null(); }
  static bool IsNone(const val& element) { return element.isNull(); }
  template <typename T>
  static T As(const val& element) {
    return element;
  }
};

struct Page {
  Registry<ElementTypes> controls;
  std::array<bool, 2> limitTold = {};  // Text2's, since the box's last edit
  val status = val::null();
  val alert = val::null();
  val alertText = val::null();
  val alertButton = val::null();
  val focusBeforeAlert = val::null();
  // The operand box an input method began to compose in, and its text and selection then.
  val composingIn = val::null();
  std::string composingBefore;
  std::string composingAfter;
  Controller controller;
};

Page& ThePage() {
  static Page page;
  return page;
}

// The caption names the host the page is served from. Opened from a disk (where a share's file
// address may have a host too) it keeps the address it was built with.
std::string PageCaption() {
  const val location = val::global("location");
  const std::string protocol = location["protocol"].as<std::string>();
  const bool served = protocol == "http:" || protocol == "https:";
  return Caption(kWindow,
                 served ? location["host"].as<std::string>() : std::string(kWindow.address));
}

// Tells a screen reader `text`, politely: the focus stays where it is. Each time in an element of
// its own, so that a text the same as the last is told again.
void Announce(const std::string& text) {
  val said = Create("span");
  said.set("textContent", text);
  ThePage().status.call<void>("replaceChildren", said);
}

// Tells what the output box now holds.
void AnnounceOutput() {
  const std::string_view name = AccessibleName(kControls, Find(kControls, {ControlArray::Text1}));
  Announce(OutputStatus(name, ThePage().controls.Text1[0]["value"].as<std::string>()));
}

bool AlertOpen() { return ThePage().alert["open"].as<bool>(); }

void TellOverflow(const std::string& message) {
  Page& page = ThePage();
  page.alertText.set("textContent", message);
  page.focusBeforeAlert = Document()["activeElement"];
  page.alert.call<void>("showModal");
  page.alertButton.call<void>("focus");
}

// The focus goes back to the control that had it in the same task as the close, so that what
// is typed next goes there.
void CloseAlert() {
  Page& page = ThePage();
  page.alert.call<void>("close");
  val focus = page.focusBeforeAlert;
  page.focusBeforeAlert = val::null();
  if (!focus.isNull()) focus.call<void>("focus");
  AnnounceOutput();
}

// The button and Escape close the message at once, not through the dialog's later close event.
void OnAlertDismiss(val event) {
  event.call<void>("preventDefault");
  CloseAlert();
}

// A click or tap anywhere else on the message or behind it leaves the focus on its button.
void OnAlertPointer(val event) {
  if (!event["target"].equals(ThePage().alertButton)) event.call<void>("preventDefault");
}

// Whichever other way the message was closed (a script's close()), the focus goes back too.
void OnAlertClose(val) {
  if (!ThePage().focusBeforeAlert.isNull()) CloseAlert();
}

void Command1_Click(std::int16_t Index) {
  if (Index != 0) return;
  Page& page = ThePage();
  ElementBox first(page.controls.Text2[0]);
  ElementBox second(page.controls.Text2[1]);
  OutputArea output(page.controls.Text1[0]);
  if (const auto told = page.controller.Calculate(first, second, output)) {
    TellOverflow(*told);
  } else {
    AnnounceOutput();
  }
}

void Option1_Click(std::int16_t Index) {
  OutputArea output(ThePage().controls.Text1[0]);
  Controller::ShowTruthTable(static_cast<std::size_t>(Index), output);
  AnnounceOutput();
}

int IndexOf(const val& event) {
  return std::stoi(event["currentTarget"]["dataset"]["index"].as<std::string>());
}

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

// The box's text before and after its selection (which counts UTF-16 units, as JavaScript does).
std::string Before(const val& box) {
  return box["value"].call<val>("slice", 0, box["selectionStart"]).as<std::string>();
}

std::string After(const val& box) {
  return box["value"].call<val>("slice", box["selectionEnd"]).as<std::string>();
}

// The table's row of the operand box `index`.
const ControlDefinition& Operand(int index) {
  return Find(kControls, {ControlArray::Text2, index});
}

std::size_t Limit(int index) { return static_cast<std::size_t>(Operand(index).traits.maxLength); }

std::size_t LimitOf(const val& event) { return Limit(IndexOf(event)); }

// Puts `text` in place of the box's selection through the browser's own editing, so that Undo
// takes it back; where the browser refuses (execCommand is deprecated, and may say false), by
// hand, with the input event an edit brings.
void Insert(val& box, const std::string& text) {
  // Inserting nothing is no edit to the browser: over a selection it is a delete.
  const char* command = text.empty() ? "delete" : "insertText";
  if (Document().call<bool>("execCommand", val(command), val(false), val(text))) return;
  box.call<void>("setRangeText", val(text), box["selectionStart"], box["selectionEnd"], val("end"));
  val init = val::object();
  init.set("inputType", "insertText");
  init.set("data", text);
  box.call<bool>("dispatchEvent", val::global("InputEvent").new_(val("input"), init));
}

// What the box holds, cut to what fits: the last word when an edit could not be cut on its way in.
void KeepFitting(val& box, std::size_t limit) {
  const val text = box["value"];
  const std::string fitting = Fitting({}, text, {}, limit);
  if (!text.strictlyEquals(val(fitting))) box.set("value", fitting);
}

// The operand box `index` that refused text says so when the refusal left it full (not when only
// a line break cut the text), once until its text is edited again: a burst of keys into a full
// box is told once.
void TellIfFull(int index, const std::string& text) {
  bool& told = ThePage().limitTold.at(static_cast<std::size_t>(index));
  if (told || CharacterCount(text, SegmenterBreaks()) < Limit(index)) return;
  told = true;
  Announce(LimitStatus(AccessibleName(kControls, Operand(index)), Operand(index).traits.maxLength));
}

void OnOperandEdited(val event) {
  ThePage().limitTold.at(static_cast<std::size_t>(IndexOf(event))) = false;
}

// Typing, pasting and dropping put in only what fits, through the browser's own editing, so
// that Undo takes it back.
void OnOperandBeforeInput(val event) {
  const std::string type = event["inputType"].as<std::string>();
  val data = event["data"];
  if (data.isNull() || data.isUndefined()) {
    val transfer = event["dataTransfer"];
    if (transfer.isNull() || transfer.isUndefined()) return;
    data = transfer.call<val>("getData", val("text/plain"));
  }
  // A composition is cut when it ends (OnOperandCompositionEnd).
  if (type.rfind("insert", 0) != 0 || type == "insertCompositionText" ||
      type == "insertFromComposition") {
    return;
  }
  val box = event["currentTarget"];
  const std::string before = Before(box);
  const std::string after = After(box);
  const bool selected = !box["selectionStart"].strictlyEquals(box["selectionEnd"]);
  const std::optional<std::string> replacement =
      Replacement(before, selected, OfferedString(data), after, LimitOf(event), SegmenterBreaks());
  if (replacement && data.strictlyEquals(val(*replacement))) return;
  event.call<void>("preventDefault");
  TellIfFull(IndexOf(event), before + replacement.value_or("") + after);
  if (replacement) {
    // Setting the selection again closes the browser's open typing step, so that Undo takes
    // back this edit alone.
    box.call<void>("setSelectionRange", box["selectionStart"], box["selectionEnd"]);
    Insert(box, *replacement);
  }
}

// What came in some other way (an assistive tool) is cut to what fits. An input method's text
// is left alone while it is composed.
void OnOperandInput(val event) {
  if (event["isComposing"].as<bool>()) return;
  val box = event["currentTarget"];
  KeepFitting(box, LimitOf(event));
}

void OnOperandCompositionStart(val event) {
  Page& page = ThePage();
  page.composingIn = event["currentTarget"];
  page.composingBefore = Before(page.composingIn);
  page.composingAfter = After(page.composingIn);
}

// A composed text that does not fit is taken back and only what fits is put in its place, as one
// edit, so that Undo takes back the cut composition as it does a cut paste. That needs the text
// around it to be what it was when the composition began; where it is not (an input method that
// rewrote the text before the caret, or whose start never came), the box keeps what it holds,
// cut to fit.
void OnOperandCompositionEnd(val event) {
  val box = event["currentTarget"];
  Page& page = ThePage();
  const bool started = page.composingIn.strictlyEquals(box);
  page.composingIn = val::null();
  const std::string text = box["value"].as<std::string>();
  const std::string& before = page.composingBefore;
  const std::string& after = page.composingAfter;
  if (!started || text.size() < before.size() + after.size() || !text.starts_with(before) ||
      !text.ends_with(after)) {
    KeepFitting(box, LimitOf(event));
    return;
  }
  const std::string composed =
      text.substr(before.size(), text.size() - before.size() - after.size());
  const std::string fitting = Fitting(before, val(composed), after, LimitOf(event));
  if (fitting == composed) return;
  TellIfFull(IndexOf(event), before + fitting + after);
  Document().call<bool>("execCommand", val("undo"), val(false), val::null());
  // The text around the composition is the box's own now, so it may be written back.
  if (box["value"].as<std::string>() != before + after) box.set("value", before + after);
  const val start = val(before)["length"];
  box.call<void>("setSelectionRange", start, start);
  if (!fitting.empty()) Insert(box, fitting);
}

// A drop only ever copies, so the page or program it came from keeps its text.
void OnOperandDrag(val event) {
  val transfer = event["dataTransfer"];
  if (!transfer.isNull() && !transfer.isUndefined()) transfer.set("dropEffect", "copy");
}

void Listen(val& element, const char* type, const char* handler) {
  element.call<void>("addEventListener", val(type), val::module_property(handler));
}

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
        element = Create("textarea");
        element.set("readOnly", true);
        element.set("value", text);
      } else {
        element = Create("input");
        element.set("type", "text");
        element.set("value", text);
        element.set("autocomplete", "off");
        element.set("spellcheck", false);
        Listen(element, "beforeinput", "OnOperandBeforeInput");
        Listen(element, "input", "OnOperandInput");
        Listen(element, "input", "OnOperandEdited");
        Listen(element, "compositionstart", "OnOperandCompositionStart");
        Listen(element, "compositionend", "OnOperandCompositionEnd");
        Listen(element, "dragenter", "OnOperandDrag");
        Listen(element, "dragover", "OnOperandDrag");
      }
      break;
    case ControlKind::CommandButton:
      element = Create("button");
      element.set("type", "button");
      element.set("textContent", text);
      Listen(element, "click", "OnCommand1");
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
      Listen(option, "click", "OnOption1");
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

void BuildAlert(val& root, Page& page) {
  val alert = Create("dialog");
  alert.set("id", "alert");
  alert.call<void>("setAttribute", val("role"), val("alertdialog"));
  alert.call<void>("setAttribute", val("aria-labelledby"), val("alert-title"));
  alert.call<void>("setAttribute", val("aria-describedby"), val("alert-text"));
  val title = Create("h2");
  title.set("id", "alert-title");
  title.set("textContent", PageCaption());
  val message = Create("p");
  message.set("id", "alert-text");
  val form = Create("form");
  form.set("method", "dialog");
  val button = Create("button");
  button.set("textContent", std::string("Добре"));
  form.call<void>("append", button);
  alert.call<void>("append", title, message, form);
  root.call<void>("append", alert);
  Listen(alert, "close", "OnAlertClose");
  Listen(alert, "cancel", "OnAlertDismiss");
  Listen(alert, "mousedown", "OnAlertPointer");
  Listen(button, "click", "OnAlertDismiss");
  page.alert = alert;
  page.alertText = message;
  page.alertButton = button;
}

// Builds the window into `root` and puts the focus into the first operand box.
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
  BuildAlert(root, page);
  // There from the start, as screen readers watch only a live region they have met.
  page.status = Create("div");
  page.status.call<void>("setAttribute", val("role"), val("status"));
  page.status.call<void>("setAttribute", val("aria-live"), val("polite"));
  page.status.call<void>("setAttribute", val("class"), val("status"));
  root.call<void>("append", page.status);
  page.controls.Text2[0].call<void>("focus");
}

}  // namespace
}  // namespace kelvaro

EMSCRIPTEN_BINDINGS(kelvaro) {
  emscripten::function("BuildWindow", &kelvaro::BuildWindow);
  emscripten::function("OnCommand1", &kelvaro::OnCommand1);
  emscripten::function("OnOption1", &kelvaro::OnOption1);
  emscripten::function("OnOperandBeforeInput", &kelvaro::OnOperandBeforeInput);
  emscripten::function("OnOperandInput", &kelvaro::OnOperandInput);
  emscripten::function("OnOperandEdited", &kelvaro::OnOperandEdited);
  emscripten::function("OnOperandDrag", &kelvaro::OnOperandDrag);
  emscripten::function("OnOperandCompositionStart", &kelvaro::OnOperandCompositionStart);
  emscripten::function("OnOperandCompositionEnd", &kelvaro::OnOperandCompositionEnd);
  emscripten::function("OnAlertClose", &kelvaro::OnAlertClose);
  emscripten::function("OnAlertDismiss", &kelvaro::OnAlertDismiss);
  emscripten::function("OnAlertPointer", &kelvaro::OnAlertPointer);
}
