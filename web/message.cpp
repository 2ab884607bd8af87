#include "web/message.h"

#include <vector>

#include "tables/markup.h"
#include "web/bindings.h"
#include "web/page.h"

namespace kelvaro {
namespace {

// The message's elements, and the element that had the focus when it opened.
struct Alert {
  val alert = val::null();
  val alertText = val::null();
  val alertButton = val::null();
  val focusBeforeAlert = val::null();
};

Alert& TheAlert() {
  static Alert alert;
  return alert;
}

}  // namespace

bool AlertOpen() { return TheAlert().alert["open"].as<bool>(); }

// The message opens as a dialog that is not modal to the browser: a modal one takes the page out
// of the accessibility tree as it opens and as it closes, and Orca then says neither the message
// nor where the focus went. aria-modal tells assistive tools instead, and the handlers below keep
// the page inert while it is open.
void TellOverflow(const std::string& message) {
  Alert& state = TheAlert();
  state.alertText.set("textContent", message);
  state.focusBeforeAlert = Document()["activeElement"];
  state.alert.call<void>("show");
  state.alertButton.call<void>("focus");
}

// The focus goes back to the control that had it in the same task as the close, so that what
// is typed next goes there.
void CloseAlert() {
  Alert& state = TheAlert();
  state.alert.call<void>("close");
  val focus = state.focusBeforeAlert;
  state.focusBeforeAlert = val::null();
  if (!focus.isNull()) focus.call<void>("focus");
  AnnounceOutput();
}

// The button and Escape close the message at once, not through the dialog's later close event.
void OnAlertDismiss(val event) {
  event.call<void>("preventDefault");
  CloseAlert();
}

// Escape closes it; Tab stays on its one button.
void OnAlertKey(val event) {
  const std::string key = event["key"].as<std::string>();
  if (key == "Escape") OnAlertDismiss(event);
  if (key == "Tab") event.call<void>("preventDefault");
}

namespace {

bool OnAlertButton(const val& event) { return event["target"].equals(TheAlert().alertButton); }

}  // namespace

// While the message is open, a click or tap anywhere else on it or behind it leaves the focus on
// its button.
void OnAlertPointer(val event) {
  if (AlertOpen() && !OnAlertButton(event)) event.call<void>("preventDefault");
}

// While it is open, a click behind it, even a script's, chooses no option and presses nothing.
void OnAlertClick(val event) {
  if (AlertOpen() && !OnAlertButton(event)) {
    event.call<void>("preventDefault");
    event.call<void>("stopPropagation");
  }
}

// While it is open, the focus goes back to its button wherever something else puts it (a screen
// reader's browse mode moves it as it reads).
void OnAlertFocus(val event) {
  if (AlertOpen() && !OnAlertButton(event)) TheAlert().alertButton.call<void>("focus");
}

// Whichever other way the message was closed (a script's close()), the focus goes back too.
void OnAlertClose(val) {
  if (!TheAlert().focusBeforeAlert.isNull()) CloseAlert();
}

std::string AttachAlert() {
  Alert& state = TheAlert();
  std::vector<val> found;
  for (const PageElement& part :
       {kAlertElement, kAlertTitleElement, kAlertTextElement, kAlertButtonElement}) {
    found.push_back(ById(part));
    if (found.back().isNull()) return std::string(part.id);
  }
  val& alert = found[0];
  val& button = found[3];
  // The caption names the host the page is served from, which the markup cannot know.
  found[1].set("textContent", PageCaption());
  Listen(alert, "close", OnAlertClose);
  Listen(alert, "cancel", OnAlertDismiss);
  Listen(alert, "keydown", OnAlertKey);
  Listen(button, "click", OnAlertDismiss);
  // Before any control hears of them.
  val document = Document();
  ListenFirst(document, "mousedown", OnAlertPointer);
  ListenFirst(document, "click", OnAlertClick);
  ListenFirst(document, "focusin", OnAlertFocus);
  state.alert = alert;
  state.alertText = found[2];
  state.alertButton = button;
  return {};
}

}  // namespace kelvaro
