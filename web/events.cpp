#include "web/events.h"

namespace kelvaro {
namespace {

val Bound(Handler handler) {
  return val::module_property("Dispatch").call<val>("bind", val::null(), static_cast<int>(handler));
}

}  // namespace

void Listen(val& element, const char* type, Handler handler, bool first) {
  element.call<void>("addEventListener", val(type), Bound(handler), val(first));
}

int StartTimer(int milliseconds, Handler handler) {
  // A handler takes its event, which a timer has none of.
  return val::global("setTimeout")(Bound(handler), milliseconds, val::undefined()).as<int>();
}

void StopTimer(int timer) {
  if (timer != 0) val::global("clearTimeout")(timer);
}

}  // namespace kelvaro
