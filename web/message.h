// The message that tells an overflow: a dialog modal to assistive tools, which keeps the focus on
// its button while it is open, however something else moves it or clicks behind it.
#pragma once

#include <string>

#include "web/dom.h"

namespace kelvaro {

// The message's elements in the page's markup.
struct Message {
  val dialog = val::null();
  val text = val::null();
  val button = val::null();
};

// Finds the message's elements, titles it with the page's caption and attaches its handlers; gives
// the id of one that is missing, and then attaches nothing, else "".
std::string AttachMessage(Message& message, const std::string& caption);

void OpenMessage(const Message& message, const std::string& text);
void CloseMessage(const Message& message);

// Its button or Escape: whether the message is to close now (its own close event comes later).
bool OnMessageDismiss(val event);
bool OnMessageKey(val event);

// While the message is `open`, a press, a click or a focus anywhere but on its button.
void OnMessagePointer(const Message& message, bool open, val event);
void OnMessageClick(const Message& message, bool open, val event);
void OnMessageFocus(const Message& message, bool open, val event);

}  // namespace kelvaro
