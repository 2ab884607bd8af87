// The page's handlers, exported to JavaScript and attached to the page's elements from one table.
#pragma once

#include "web/dom.h"

namespace kelvaro {

using Handler = void (*)(val event);

// Has `handler` called on the events of `type` at `element`, through the module's export of it;
// throws std::logic_error, which stops the start, for a handler the table does not export.
void Listen(val& element, const char* type, Handler handler);

// Has `handler` called once, `milliseconds` from now; gives the timer, for StopTimer.
int StartTimer(int milliseconds, Handler handler);
// Stops `timer` if it has not run yet; 0 is no timer.
void StopTimer(int timer);

// The same as Listen, in the capture phase: before any element under `element` hears of the event.
void ListenFirst(val& element, const char* type, Handler handler);

}  // namespace kelvaro
