// The window in the browser: the page's markup, written from the same stored definition as the
// desktop window, driven by the same controller. This is the page's top: its one state, the view
// the controller drives, and the one export through which every event of the page arrives.
#include "tables/page.h"

#include <emscripten/bind.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "controller/controller.h"
#include "tables/registry.h"
#include "web/events.h"
#include "web/message.h"
#include "web/operand_input.h"
#include "web/output.h"

namespace kelvaro {
namespace {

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

// An operand box the calculation reads and writes.
class ElementBox : public TextBox {
 public:
  std::string Text() const override { return element_["value"].as<std::string>(); }
  void SetText(const std::string& text) override { element_.set("value", text); }
  void Attach(val element) { element_ = std::move(element); }

 private:
  val element_ = val::null();
};

// The caption names the host the page is served from. Opened from a disk (where a share's file
// address may have a host too) it keeps the address it was built with.
std::string PageCaption() {
  const val location = val::global("location");
  const std::string protocol = location["protocol"].as<std::string>();
  const bool served = protocol == "http:" || protocol == "https:";
  return Caption(kWindow,
                 served ? location["host"].as<std::string>() : std::string(kWindow.address));
}

struct Page;

// What the controller asks of the page.
class PageView : public View {
 public:
  explicit PageView(Page& page) : page_(page) {}
  TextBox& Operand(std::size_t index) override;
  TextTarget& Output() override;
  void Tell(const std::string& news) override;
  void OpenMessage(const std::string& text) override;
  // The handlers keep the page inert while the controller's message is open, whatever the
  // browser: they ask it (MessageOpen).
  void SetInert(bool) override {}
  void KeepFocus() override;
  void RestoreFocus() override;
  void WaitForPause(int milliseconds) override;

 private:
  Page& page_;
};

// The page's one state.
struct Page {
  Registry<ElementTypes> controls;
  std::array<ElementBox, ArraySize(ControlArray::Text2)> operands;
  OutputArea output;
  Message message;
  Composition composition;
  val status = val::null();
  val focusBeforeMessage = val::null();
  int pause = 0;  // the timer that waits for the keys to pause; 0: none
  PageView view{*this};
  Controller controller{view};
};

TextBox& PageView::Operand(std::size_t index) { return page_.operands.at(index); }

TextTarget& PageView::Output() { return page_.output; }

// Each time in an element of its own, so that a text the same as the last is told again.
void PageView::Tell(const std::string& news) {
  val said = Create("span");
  said.set("textContent", news);
  page_.status.call<void>("replaceChildren", said);
}

void PageView::OpenMessage(const std::string& text) { kelvaro::OpenMessage(page_.message, text); }

void PageView::KeepFocus() { page_.focusBeforeMessage = Document()["activeElement"]; }

// In the same task as the message's close, so that what is typed next goes there.
void PageView::RestoreFocus() {
  val focus = std::exchange(page_.focusBeforeMessage, val::null());
  if (!focus.isNull()) focus.call<void>("focus");
}

void PageView::WaitForPause(int milliseconds) {
  StopTimer(page_.pause);
  page_.pause = StartTimer(milliseconds, Handler::KeysPaused);
}

Page& ThePage() {
  static Page page;
  return page;
}

void Closed(Page& page) {
  CloseMessage(page.message);
  page.controller.MessageClosed();
}

void Refused(Page& page, const std::optional<Refusal>& refusal) {
  if (refusal) page.controller.OperandRefused(refusal->box, refusal->full);
}

// What the handlers need of a control's element, added to what the page's markup gave it.
void Attach(const ControlDefinition& control, val& element, Page& page) {
  switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::Frame:
      break;
    case ControlKind::TextBox:
      if (control.traits.multiLine) {
        page.output.Attach(element);
      } else {
        page.operands.at(static_cast<std::size_t>(control.index)).Attach(element);
        AttachOperand(element);
      }
      break;
    case ControlKind::CommandButton:
      Listen(element, "click", Handler::Command1Click);
      break;
    case ControlKind::OptionButton:
      Listen(element, "click", Handler::Option1Click);
      break;
  }
}

}  // namespace

// Every event of the page, by the number of its handler.
void Dispatch(int handler, val event) {
  Page& page = ThePage();
  const bool open = page.controller.MessageOpen();
  switch (static_cast<Handler>(handler)) {
    case Handler::Command1Click:
      return page.controller.Command1_Click(static_cast<std::int16_t>(IndexOf(event)));
    // A click, or an arrow key, that chooses an option: the browser sends one click for each.
    // The options are one radio group of the browser's own, which every engine lets Tab and the
    // arrow keys into, with or without a chosen one; a tab index of ours kept Firefox out of it.
    case Handler::Option1Click:
      if (event["currentTarget"]["checked"].as<bool>()) {
        page.controller.Option1_Click(static_cast<std::int16_t>(IndexOf(event)));
      }
      return;
    case Handler::OperandBeforeInput:
      return Refused(page, OnOperandBeforeInput(event));
    case Handler::OperandInput:
      return OnOperandInput(event);
    case Handler::OperandEdited:
      return page.controller.OperandEdited(static_cast<std::size_t>(IndexOf(event)));
    case Handler::OperandCompositionStart:
      return OnOperandCompositionStart(page.composition, event);
    case Handler::OperandCompositionEnd:
      return Refused(page, OnOperandCompositionEnd(page.composition, event));
    case Handler::OperandDrag:
      return OnOperandDrag(event);
    case Handler::KeysPaused:
      page.pause = 0;
      return page.controller.KeysPaused();
    case Handler::OutputBeforeInput:
      return OutputArea::OnBeforeInput(event);
    case Handler::OutputInput:
      return page.output.OnInput(event);
    case Handler::OutputCopy:
      return OutputArea::OnCopy(event);
    case Handler::OutputDragStart:
      return OutputArea::OnDragStart(event);
    // Whichever other way the message was closed (a script's close()), the window answers again.
    case Handler::MessageClose:
      if (open) page.controller.MessageClosed();
      return;
    case Handler::MessageDismiss:
      if (OnMessageDismiss(event)) Closed(page);
      return;
    case Handler::MessageKey:
      if (OnMessageKey(event)) Closed(page);
      return;
    case Handler::MessagePointer:
      return OnMessagePointer(page.message, open, event);
    case Handler::MessageClick:
      return OnMessageClick(page.message, open, event);
    case Handler::MessageFocus:
      return OnMessageFocus(page.message, open, event);
  }
}

// Finds the window's controls, the message and the status region that the page's markup holds,
// by their ids, and attaches the handlers; gives the id of one that is missing or not the element
// it should be, and then attaches nothing, else "".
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
  const std::string caption = PageCaption();
  if (const std::string missing = AttachMessage(page.message, caption); !missing.empty()) {
    return missing;
  }
  for (auto& [control, element] : found) {
    page.controls.File(*control, element);
    Attach(*control, element, page);
  }
  page.controls.CheckWhole();
  Document().set("title", caption);
  return {};
}

}  // namespace kelvaro

EMSCRIPTEN_BINDINGS(kelvaro) {
  emscripten::function("AttachWindow", &kelvaro::AttachWindow);
  emscripten::function("Dispatch", &kelvaro::Dispatch);
}
