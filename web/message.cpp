#include "web/message.h"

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

void TellOverflow(const std::string& message) {
  Alert& state = TheAlert();
  state.alertText.set("textContent", message);
  state.focusBeforeAlert = Document()["activeElement"];
  state.alert.call<void>("showModal");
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

// A click or tap anywhere else on the message or behind it leaves the focus on its button.
void OnAlertPointer(val event) {
  if (!event["target"].equals(TheAlert().alertButton)) event.call<void>("preventDefault");
}

// Whichever other way the message was closed (a script's close()), the focus goes back too.
void OnAlertClose(val) {
  if (!TheAlert().focusBeforeAlert.isNull()) CloseAlert();
}

void BuildAlert(val& root) {
  Alert& state = TheAlert();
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
  Listen(alert, "close", OnAlertClose);
  Listen(alert, "cancel", OnAlertDismiss);
  Listen(alert, "mousedown", OnAlertPointer);
  Listen(button, "click", OnAlertDismiss);
  state.alert = alert;
  state.alertText = message;
  state.alertButton = button;
}

}  // namespace kelvaro
