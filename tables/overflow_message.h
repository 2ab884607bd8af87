// What the user is told, in Bulgarian, when a calculation stops on an overflow; the same text in
// every front end.
#pragma once

#include <string>
#include <string_view>

#include "runtime/overflow_error.h"

namespace kelvaro {

std::string OverflowMessage(const OverflowError& error);

// The page's button that closes the message; the desktop's is the system's own.
inline constexpr std::string_view kMessageButton = "Добре";

}  // namespace kelvaro
