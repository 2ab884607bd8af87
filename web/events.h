// The page's handlers by number. The module exports one function, Dispatch (page.cpp), and an
// element listens with that export bound to a handler's number, so that every event of the page
// reaches its handler through one place, with the page's one state.
#pragma once

#include "web/dom.h"

namespace kelvaro {

enum class Handler : int {
  Command1Click,
  Option1Click,
  OperandBeforeInput,
  OperandInput,
  OperandEdited,
  OperandCompositionStart,
  OperandCompositionEnd,
  OperandDrag,
  KeysPaused,
  OutputBeforeInput,
  OutputInput,
  OutputCopy,
  OutputDragStart,
  MessageClose,
  MessageDismiss,
  MessageKey,
  MessagePointer,
  MessageClick,
  MessageFocus,
};

// Has `handler` called on the events of `type` at `element`; `first`: in the capture phase, before
// any element under `element` hears of the event.
void Listen(val& element, const char* type, Handler handler, bool first = false);

// Has `handler` called once, `milliseconds` from now; gives the timer, for StopTimer.
int StartTimer(int milliseconds, Handler handler);
// Stops `timer` if it has not run yet; 0 is no timer.
void StopTimer(int timer);

}  // namespace kelvaro
