// The one failure of the program: a number that does not fit the width a step needs.
// It carries the value and the width so that whoever catches it can tell the user exactly
// what did not fit.
#pragma once

#include <stdexcept>
#include <string>

namespace kelvaro {

enum class NumberKind { Integer, Real };

// The step of a calculation at which a number did not fit, for the message to name.
enum class Step {
  Unnamed,
  FirstOperand,         // reading the first operand's text
  SecondOperand,        // reading the second operand's text
  FirstOperandInBase2,  // the first operand's base-2 digits
  Operation,            // one of the six operations
  ResultInBase2,        // an operation result's base-2 digits
};

class OverflowError : public std::overflow_error {
 public:
  // value: the number that did not fit, as text; bits: the width it had to fit.
  OverflowError(std::string value, int bits, NumberKind kind = NumberKind::Integer);

  const std::string& value() const { return value_; }
  int bits() const { return bits_; }
  NumberKind kind() const { return kind_; }

  // The step that failed, and for an operation what it worked on as the report writes it:
  // "Not 40000", "5 Or 3", or with its result, "Not 32767 = -32768".
  void SetStep(Step step, std::string subject = {});
  Step step() const { return step_; }
  const std::string& subject() const { return subject_; }

 private:
  std::string value_;
  int bits_;
  NumberKind kind_;
  Step step_ = Step::Unnamed;
  std::string subject_;
};

// Runs `run`, and names `step` in any overflow it raises.
template <typename Run>
auto AtStep(Step step, const std::string& subject, Run&& run) {
  try {
    return run();
  } catch (OverflowError& error) {
    error.SetStep(step, subject);
    throw;
  }
}

}  // namespace kelvaro
