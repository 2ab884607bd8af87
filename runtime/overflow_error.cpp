/*
 * Words the error once, when it is built, as in "-40001 does not fit a 16-bit integer", and keeps
 * the parts for later messages.
 */
#include "runtime/overflow_error.h"

#include <utility>

namespace kelvaro {
namespace {

std::string Describe(const std::string& value, int bits, NumberKind kind) {
  const char* what = kind == NumberKind::Integer ? "-bit integer" : "-bit real";
  return value + " does not fit a " + std::to_string(bits) + what;
}

}  // namespace

// The base class is initialised before the members, so Describe reads value before it is moved
// from.
OverflowError::OverflowError(std::string value, int bits, NumberKind kind)
    : std::overflow_error(Describe(value, bits, kind)),
      value_(std::move(value)),
      bits_(bits),
      kind_(kind) {}

void OverflowError::SetStep(Step step, std::string subject) {
  step_ = step;
  subject_ = std::move(subject);
}

}  // namespace kelvaro
