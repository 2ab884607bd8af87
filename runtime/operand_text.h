// What an operand box may hold: one line of at most a few characters, counted as the user sees
// them (extended grapheme clusters: a family emoji, a flag, e with a combining accent, a Hangul
// syllable typed as jamo are one each). The same rule in every front end, on UTF-8 texts; where
// characters begin and end comes from the front end, whose Unicode tables know it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

class CharacterBreaks {
 public:
  virtual ~CharacterBreaks() = default;
  // The byte offsets at which the characters of the UTF-8 `text` end, ascending; the last is
  // text.size(). None for an empty text. Whether a character ends at an offset may depend only on
  // the text before it and the code point there, as with Unicode's grapheme clusters.
  virtual std::vector<std::size_t> Ends(std::string_view text) const = 0;
};

// A text offered to a box (a paste, a drop, what a key or an input method types), read from its
// start only as far as is needed, so that a long one is never copied whole.
class OfferedText {
 public:
  virtual ~OfferedText() = default;
  // At least its first `size` bytes, in UTF-8, cut between code points; all of it when it is
  // shorter.
  virtual std::string Prefix(std::size_t size) const = 0;
};

// The number of characters of a UTF-8 text.
std::size_t CharacterCount(std::string_view text, const CharacterBreaks& breaks);

// What of `inserted` goes between `before` and `after` in a box of at most `limit` characters
// (0: no limit): the text up to its first mandatory line break (CR, LF, NEL, VT, FF, U+2028,
// U+2029), without the marks that a page's output box puts after its digits (runtime/digit_break.h),
// cut after the last whole character that leaves the box within its limit. Of a box
// with a limit, the cost is of the characters that can fit, however long the text.
std::string FittingText(std::string_view before, const OfferedText& inserted,
                        std::string_view after, std::size_t limit, const CharacterBreaks& breaks);
std::string FittingText(std::string_view before, std::string_view inserted, std::string_view after,
                        std::size_t limit, const CharacterBreaks& breaks);

// What an edit that offers `inserted` (a key, a paste, a drop) puts in place of the box's
// selection, the text between `before` and `after`: what fits, which replaces the selection even
// when nothing of the text fits, as typing over it does. Nothing when the edit leaves the box as
// it was: nothing fits and nothing is selected.
std::optional<std::string> Replacement(std::string_view before, bool selected,
                                       const OfferedText& inserted, std::string_view after,
                                       std::size_t limit, const CharacterBreaks& breaks);

}  // namespace kelvaro
