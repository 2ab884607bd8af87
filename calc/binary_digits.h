// Base-2 digit strings for the report: most significant digit first, with no sign, prefix,
// grouping or leading zeros. Both builders collect the digits least significant first and
// reverse them at the end.
#pragma once

#include <cstdint>
#include <string>

namespace kelvaro {

// Empty for n <= 0.
std::string BinaryOfInteger(std::int16_t n);

// x >= 0. Empty for 0; "0" for 0 < x <= 0.5, whose whole-number view is 0.
// Throws OverflowError when the whole-number view of x does not fit 32 bits.
std::string BinaryOfReal(double x);

}  // namespace kelvaro
