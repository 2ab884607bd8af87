/*
 * Builds the message from three parts: the step where the calculation stopped, the number with the
 * limit it broke, and a fixed ending that says what is already written stays.
 */
#include "tables/overflow_message.h"

#include <cstdint>

namespace kelvaro {

namespace {

// Where the calculation stopped, as the start of the sentence.
std::string Where(const OverflowError& error) {
  switch (error.step()) {
    case Step::FirstOperand:
      return "При четене на първия операнд числото ";
    case Step::SecondOperand:
      return "При четене на втория операнд числото ";
    case Step::FirstOperandInBase2:
      return "При двоичния запис на първия операнд числото ";
    case Step::ResultInBase2:
      return "При двоичния запис на " + error.subject() + " числото ";
    case Step::Operation:
      return "При " + error.subject() + " числото ";
    case Step::Unnamed:
      break;
  }
  // An unnamed step ends up here, so the sentence still has a beginning.
  return "Числото ";
}

}  // namespace

std::string OverflowMessage(const OverflowError& error) {
  const std::string bits = std::to_string(error.bits());
  const std::string stopped = " Изчислението спря на тази стъпка; написаното дотук остава.";
  if (error.kind() == NumberKind::Real) {
    return Where(error) + error.value() + " е твърде голямо за реално число (" + bits + " бита)." +
           stopped;
  }
  // A signed integer of n bits runs from -2^(n-1) to 2^(n-1) - 1: 16 bits give a limit of 32768
  // and the range -32768 to 32767. The arithmetic needs a width from 1 to 63.
  const std::int64_t limit = std::int64_t{1} << (error.bits() - 1);
  return Where(error) + error.value() + " не се побира в " + bits + "-битово цяло число (от " +
         std::to_string(-limit) + " до " + std::to_string(limit - 1) + ")." + stopped;
}

}  // namespace kelvaro
