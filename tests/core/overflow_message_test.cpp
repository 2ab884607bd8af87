#include "tables/overflow_message.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/report.h"
#include "tests/support/string_box.h"

namespace kelvaro {
namespace {

// What the user is told of a calculation of `first` and `second`: nothing when it fits.
std::optional<std::string> Told(const std::string& first, const std::string& second) {
  StringBox firstBox(first), secondBox(second), output;
  Operands operands;
  try {
    Calculate(firstBox, secondBox, output, operands);
  } catch (const OverflowError& error) {
    return OverflowMessage(error);
  }
  return std::nullopt;
}

// Begins with a space because it follows the full stop of the first sentence.
const std::string kStopped = " Изчислението спря на тази стъпка; написаното дотук остава.";

struct MessageCase {
  std::string name;
  std::string first;
  std::string second;
  std::string message;
};

class OverflowMessageTest : public testing::TestWithParam<MessageCase> {};

// The calculation tells where it stopped, at each of its five stop points, and then
// what did not fit in how many bits. For 4e4 and 3 it once named only -40001, a number the pupil
// never typed.
TEST_P(OverflowMessageTest, SaysWhereItStoppedAndWhatDidNotFit) {
  EXPECT_EQ(Told(GetParam().first, GetParam().second), GetParam().message);
}

TEST(OverflowMessageTest, NothingIsToldOfACalculationThatFits) {
  EXPECT_EQ(Told("12", "10"), std::nullopt);
}

// The inputs fail progressively later. 1e999 exceeds a double and is quoted as typed, whereas 4e4
// is reported as 40000. 3000000000 is read without trouble but passes 2147483647 when written in
// base 2. In the last case 0 Eqv 32767 = -32768 fits 16 bits, but its base 2 form needs the
// magnitude 32768, which does not.
INSTANTIATE_TEST_SUITE_P(
    StopPoints, OverflowMessageTest,
    testing::Values(
        MessageCase{"reading_the_first", "1e999", "3",
                    "При четене на първия операнд числото 1e999 е твърде голямо за реално число "
                    "(64 бита)." +
                        kStopped},
        MessageCase{"reading_the_second", "5", "40000",
                    "При четене на втория операнд числото 40000 не се побира в 16-битово цяло "
                    "число (от -32768 до 32767)." +
                        kStopped},
        MessageCase{"the_first_in_base_2", "3000000000", "3",
                    "При двоичния запис на първия операнд числото 3000000000 не се побира в "
                    "32-битово цяло число (от -2147483648 до 2147483647)." +
                        kStopped},
        MessageCase{"Not", "4e4", "3",
                    "При Not 40000 числото -40001 не се побира в 16-битово цяло число (от -32768 "
                    "до 32767)." +
                        kStopped},
        MessageCase{"the_result_of_Eqv_in_base_2", "0", "32767",
                    "При двоичния запис на 0 Eqv 32767 = -32768 числото 32768 не се побира в "
                    "16-битово цяло число (от -32768 до 32767)." +
                        kStopped}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kelvaro
