/*
 * Words an overflow by number kind: a real gets only its bit width, an integer also the range that
 * width allows.
 */
#include "window/overflow_message.h"

#include <cstdint>

namespace kelvaro {

std::string OverflowMessage(const OverflowError& error) {
  const std::string bits = std::to_string(error.bits());
  const std::string stopped = " Изчислението спря на тази стъпка; написаното дотук остава.";
  if (error.kind() == NumberKind::Real) {
    return "Числото " + error.value() + " е твърде голямо за реално число (" + bits + " бита)." +
           stopped;
  }
  // For 16 bits, limit is 32768, so the range reads -32768 to 32767; bits must stay below 64.
  const std::int64_t limit = std::int64_t{1} << (error.bits() - 1);
  return "Числото " + error.value() + " не се побира в " + bits + "-битово цяло число (от " +
         std::to_string(-limit) + " до " + std::to_string(limit - 1) + ")." + stopped;
}

}  // namespace kelvaro
