// What a listener hears of the program's texts. A synthesizer reads a run of digits as one
// decimal number and says nothing of a minus sign, so a screen reader is given each base-2 form
// digit by digit and each minus as a word; everything else, the decimal numbers among it, as it
// is written. What the eye sees and what is copied stay the text itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/digit_break.h"

namespace kelvaro {

// A piece of a text and what a listener is told of it: the same, or in words.
struct SpokenPiece {
  std::string_view shown;   // a part of the text
  std::string_view spoken;  // what stands for it; equal to `shown` where nothing needs saying
};

// The text in pieces, in order: their shown parts make up the text, their spoken parts what a
// listener hears. A digit of a base-2 form is a piece of its own, spoken with a blank after it
// but for the last; a minus sign before a digit is the word "минус" and a blank. In a line of a
// report or a truth table, the base-2 form is the run of 0s and 1s that ends it after its last
// "= " (and a minus): "12 = 1100", "5 Or 3 = 7 = 111", " Not 12 = -13 (<= 0) = -1101",
// "0 Or 1 = 1". A line that an overflow cut ends in a decimal result, which never is such a run.
std::vector<SpokenPiece> SpokenPieces(std::string_view text);

// What a listener hears of the whole text: the spoken parts one after the other.
std::string Spoken(std::string_view text);

// What a listener hears of the text where nothing that shows may be added to it (a page's text
// box): each base-2 digit but the last followed by kDigitBreak, which shows nothing and which a
// synthesizer takes for the end of a word. A minus sign stays as it is.
std::string SpokenInPlace(std::string_view text);

}  // namespace kelvaro
