// Decimal texts of a double and doubles of decimal texts, by exact decimal arithmetic, for C++
// libraries without std::to_chars and std::from_chars for floating point (LLVM's libc++ before
// 20, and the one emscripten ships). They give the very values and texts those give; unlike the
// C library's printf and strtod, they need no locale and, in WebAssembly, no 128-bit long double.
#pragma once

#include <string>

#include "runtime/number_syntax.h"

namespace kelvaro {

// A whole double as all its digits, as to_chars with the fixed format gives it.
std::string WholeRealText(double value);

// The fewest digits that read back to the same double, of those the nearest to it: in exponent
// form (as to_chars with the scientific format), or else in whichever of plain and exponent form
// is shorter, plain on a tie (as to_chars with no format).
std::string ShortestRealText(double value, bool exponentForm);

// The double nearest to `number` without its sign, an exact half going to the even one. When
// that is beyond the largest double, gives 0 and sets `tooLarge`.
double NearestReal(const NumberSyntax& number, bool& tooLarge);

}  // namespace kelvaro
