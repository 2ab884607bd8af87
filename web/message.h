// The message that tells an overflow: a dialog modal to assistive tools, which keeps the page
// inert and the focus on its button while it is open and gives the focus back in the same moment
// it closes.
#pragma once

#include <string>

#include "web/dom.h"

namespace kelvaro {

// Finds the message's elements that the page's markup holds and attaches its handlers; gives the
// id of one that is missing, and then attaches nothing, else "".
std::string AttachAlert();

bool AlertOpen();

void TellOverflow(const std::string& message);

void OnAlertDismiss(val event);
void OnAlertKey(val event);
void OnAlertPointer(val event);
void OnAlertClick(val event);
void OnAlertFocus(val event);
void OnAlertClose(val);

}  // namespace kelvaro
