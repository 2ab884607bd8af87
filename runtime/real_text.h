// Decimal texts of a double by the C library's printf and strtod, for C++ libraries without
// std::to_chars for floating point (LLVM's libc++ before 14, and the one emscripten ships).
// They give the very texts to_chars gives.
#pragma once

#include <string>

namespace kelvaro {

// A whole double as all its digits, as to_chars with the fixed format gives it.
std::string WholeRealText(double value);

// The fewest digits that read back to the same double: in exponent form (as to_chars with the
// scientific format), or else in whichever of plain and exponent form is shorter, plain on a tie
// (as to_chars with no format).
std::string ShortestRealText(double value, bool exponentForm);

}  // namespace kelvaro
