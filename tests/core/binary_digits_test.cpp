/*
 * Checks the binary digits written for integers and reals against expected texts, and the overflow
 * raised when a real rounds beyond 32 bits.
 */
#include "calc/binary_digits.h"

#include <gtest/gtest.h>

#include "runtime/overflow_error.h"

namespace kelvaro {
namespace {

TEST(BinaryOfIntegerTest, MostSignificantFirstAndEmptyForNonPositive) {
  const std::pair<std::int16_t, std::string> cases[] = {
      {5, "101"}, {1, "1"}, {2, "10"},   {32767, std::string(15, '1')},
      {0, ""},    {-1, ""}, {-32768, ""}};
  for (const auto& [n, digits] : cases) EXPECT_EQ(BinaryOfInteger(n), digits) << n;
}

TEST(BinaryOfRealTest, TestsTheRealButWritesTheRoundedDigits) {
  // Halves go to the even neighbour: 2.5 gives 2, "10", and 3.5 gives 4, "100". 0.4 is above zero,
  // so it gives "0", not empty text.
  const std::pair<double, std::string> cases[] = {
      {5, "101"},  {0, ""},      {0.4, "0"},
      {0.5, "0"},  {0.6, "1"},   {1.5, "10"},
      {2.5, "10"}, {3.5, "100"}, {2147483647.4, std::string(31, '1')}};
  for (const auto& [x, digits] : cases) EXPECT_EQ(BinaryOfReal(x), digits) << x;
}

TEST(BinaryOfRealTest, RaisesWhenTheWholeNumberViewExceeds32Bits) {
  // 2147483647.5 rounds to 2147483648, one past the largest 32-bit integer.
  for (const double x : {2147483647.5, 1e10}) {
    try {
      BinaryOfReal(x);
      ADD_FAILURE() << "no overflow for " << x;
    } catch (const OverflowError& error) {
      EXPECT_EQ(error.bits(), 32) << x;
    }
  }
}

}  // namespace
}  // namespace kelvaro
