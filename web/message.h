// The message that tells an overflow: a modal dialog of the page's own, which keeps the focus on
// its button while it is open and gives it back in the same moment it closes.
#pragma once

#include <string>

#include "web/dom.h"

namespace kelvaro {

void BuildAlert(val& root);

bool AlertOpen();

void TellOverflow(const std::string& message);

void OnAlertDismiss(val event);
void OnAlertPointer(val event);
void OnAlertClose(val);

}  // namespace kelvaro
