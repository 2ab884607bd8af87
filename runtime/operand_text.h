// What an operand box may hold: one line of at most a few characters. The same rule in every
// front end, on UTF-8 texts, with characters counted as the user sees them one by one (a
// character outside the basic plane, such as an emoji, is one).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvaro {

// The number of characters (code points) of a UTF-8 text.
std::size_t CharacterCount(std::string_view text);

// What of `text` goes into a box with room for `room` more characters: the text up to its first
// line break, as one-line fields take it, and no more than `room` characters of that.
std::string FittingText(std::string_view text, std::size_t room);

// The room for more characters in a box of `limit` characters (0: no limit) that holds `text`,
// once its part `replaced` (a selection, or nothing) is replaced.
std::size_t RoomLeft(std::size_t limit, std::string_view text, std::string_view replaced);

}  // namespace kelvaro
