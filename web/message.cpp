#include "web/message.h"

#include <vector>

#include "web/events.h"
#include "web/markup.h"

namespace kelvaro {
namespace {

bool OnButton(const Message& message, const val& event) {
  return event["target"].equals(message.button);
}

}  // namespace

std::string AttachMessage(Message& message, const std::string& caption) {
  std::vector<val> found;
  for (const PageElement& part :
       {kMessageElement, kMessageTitleElement, kMessageTextElement, kMessageButtonElement}) {
    found.push_back(ById(part));
    if (found.back().isNull()) return std::string(part.id);
  }
  message = {found[0], found[2], found[3]};
  // The caption names the host the page is served from, which the markup cannot know.
  found[1].set("textContent", caption);
  Listen(message.dialog, "close", Handler::MessageClose);
  Listen(message.dialog, "cancel", Handler::MessageDismiss);
  Listen(message.dialog, "keydown", Handler::MessageKey);
  Listen(message.button, "click", Handler::MessageDismiss);
  // Before any control hears of them.
  val document = Document();
  Listen(document, "mousedown", Handler::MessagePointer, true);
  Listen(document, "click", Handler::MessageClick, true);
  Listen(document, "focusin", Handler::MessageFocus, true);
  return {};
}

// The message opens as a dialog that is not modal to the browser: a modal one takes the page out
// of the accessibility tree as it opens and as it closes, and Orca then says neither the message
// nor where the focus went. aria-modal tells assistive tools instead, and the handlers below keep
// the page inert while it is open.
void OpenMessage(const Message& message, const std::string& text) {
  val shown = message.text;
  shown.set("textContent", text);
  message.dialog.call<void>("show");
  message.button.call<void>("focus");
}

void CloseMessage(const Message& message) { message.dialog.call<void>("close"); }

// The button and Escape close the message at once, not through the dialog's later close event.
bool OnMessageDismiss(val event) {
  event.call<void>("preventDefault");
  return true;
}

// Escape closes it; Tab stays on its one button.
bool OnMessageKey(val event) {
  const std::string key = event["key"].as<std::string>();
  if (key == "Escape") return OnMessageDismiss(event);
  if (key == "Tab") event.call<void>("preventDefault");
  return false;
}

// While the message is open, a click or tap anywhere else on it or behind it leaves the focus on
// its button.
void OnMessagePointer(const Message& message, bool open, val event) {
  if (open && !OnButton(message, event)) event.call<void>("preventDefault");
}

// While it is open, a click behind it, even a script's, chooses no option and presses nothing.
void OnMessageClick(const Message& message, bool open, val event) {
  if (open && !OnButton(message, event)) {
    event.call<void>("preventDefault");
    event.call<void>("stopPropagation");
  }
}

// While it is open, the focus goes back to its button wherever something else puts it (a screen
// reader's browse mode moves it as it reads).
void OnMessageFocus(const Message& message, bool open, val event) {
  if (open && !OnButton(message, event)) message.button.call<void>("focus");
}

}  // namespace kelvaro
