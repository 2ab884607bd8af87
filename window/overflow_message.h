// What the user is told, in Bulgarian, when a calculation stops on an overflow.
#pragma once

#include <QString>

#include "runtime/overflow_error.h"

namespace kelvaro {

QString OverflowMessage(const OverflowError& error);

}  // namespace kelvaro
