// What the user is told, in Bulgarian, when a calculation stops on an overflow; the same text in
// every front end.
#pragma once

#include <string>

#include "runtime/overflow_error.h"

namespace kelvaro {

std::string OverflowMessage(const OverflowError& error);

}  // namespace kelvaro
