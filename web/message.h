// The message that tells an overflow: a dialog modal to assistive tools, which keeps the page
// inert and the focus on its button while it is open and gives the focus back in the same moment
// it closes.
#pragma once

#include <string>

#include "web/dom.h"

namespace kelvaro {

void BuildAlert(val& root);

bool AlertOpen();

void TellOverflow(const std::string& message);

void OnAlertDismiss(val event);
void OnAlertKey(val event);
void OnAlertPointer(val event);
void OnAlertClick(val event);
void OnAlertFocus(val event);
void OnAlertClose(val);

}  // namespace kelvaro
