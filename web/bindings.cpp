/*
 * Registers C++ event handlers with embind and hands them back to the browser as listeners and
 * timer callbacks. One table drives both directions: the bindings block exports each entry under
 * its name, and Exported goes from a function pointer to that name and fetches the JavaScript
 * function from the module.
 */
#include "web/bindings.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "web/message.h"
#include "web/operand_input.h"
#include "web/page.h"

namespace kelvaro {
namespace {

struct Export {
  const char* name;
  Handler handler;
};

// A handler must be listed here before it can be passed to Listen, ListenFirst or StartTimer;
// otherwise Exported throws.
constexpr std::array kHandlers = {
    Export{"OnCommand1", &OnCommand1},
    Export{"OnOption1", &OnOption1},
    Export{"OnOperandBeforeInput", &OnOperandBeforeInput},
    Export{"OnOperandInput", &OnOperandInput},
    Export{"OnOperandEdited", &OnOperandEdited},
    Export{"OnLimitPause", &OnLimitPause},
    Export{"OnOperandDrag", &OnOperandDrag},
    Export{"OnOperandCompositionStart", &OnOperandCompositionStart},
    Export{"OnOperandCompositionEnd", &OnOperandCompositionEnd},
    Export{"OnAlertClose", &OnAlertClose},
    Export{"OnAlertDismiss", &OnAlertDismiss},
    Export{"OnAlertKey", &OnAlertKey},
    Export{"OnAlertPointer", &OnAlertPointer},
    Export{"OnAlertClick", &OnAlertClick},
    Export{"OnAlertFocus", &OnAlertFocus},
    Export{"OnOutputBeforeInput", &OnOutputBeforeInput},
    Export{"OnOutputInput", &OnOutputInput},
};

val Exported(Handler handler) {
  const auto found = std::find_if(kHandlers.begin(), kHandlers.end(), [&](const Export& exported) {
    return exported.handler == handler;
  });
  // The property is also undefined if the bindings have not run yet, so both cases end in the
  // throw below.
  const val exported =
      found == kHandlers.end() ? val::undefined() : val::module_property(found->name);
  if (exported.isUndefined()) throw std::logic_error("the page exports no such handler");
  return exported;
}

}  // namespace

// Exported yields the same JavaScript function each time, so repeating a registration on one
// element adds no second listener.
void Listen(val& element, const char* type, Handler handler) {
  element.call<void>("addEventListener", val(type), Exported(handler));
}

int StartTimer(int milliseconds, Handler handler) {
  // A handler takes its event, which a timer has none of: embind calls it only with one.
  return val::global("setTimeout")(Exported(handler), milliseconds, val::undefined()).as<int>();
}

// Zero means no timer is pending; setTimeout ids are positive.
void StopTimer(int timer) {
  if (timer != 0) val::global("clearTimeout")(timer);
}

// The final true selects the capture phase, so the handler runs before listeners on the element's
// descendants.
void ListenFirst(val& element, const char* type, Handler handler) {
  element.call<void>("addEventListener", val(type), Exported(handler), val(true));
}

}  // namespace kelvaro

EMSCRIPTEN_BINDINGS(kelvaro) {
  emscripten::function("AttachWindow", &kelvaro::AttachWindow);
  for (const kelvaro::Export& exported : kelvaro::kHandlers) {
    emscripten::function(exported.name, exported.handler);
  }
}
