// The line break of every text the program writes: carriage return and line feed.
#pragma once

#include <string_view>

namespace kelvaro {

inline constexpr std::string_view kLineBreak = "\r\n";

}  // namespace kelvaro
