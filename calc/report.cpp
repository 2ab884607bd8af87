/*
 * Builds the report in one string, first the operands in base 2, then a line for each operation
 * with its result in decimal and base 2. Each step computes what may overflow before appending the
 * text that depends on it, so a failure leaves no half-written piece. Calculate then hands the
 * string to the output box, on success and on failure alike, once both operands have been read.
 */
#include "calc/report.h"

#include "calc/binary_digits.h"
#include "runtime/conversions.h"
#include "runtime/line_break.h"
#include "runtime/overflow_error.h"

namespace kelvaro {
namespace {

constexpr std::string_view kHeader = "Представяне на числата в двоична бройна система: ";
constexpr std::string_view kZeroLine = "0 = 0";

// An operation and its operands as the report writes them: "Not 5", "5 Or 3".
std::string OperationText(Operation operation, const Operands& operands) {
  const std::string first = FormatReal(operands.FirstOperand);
  const std::string name(OperationName(operation));
  if (operation == Operation::Not) return name + " " + first;
  return first + " " + name + " " + FormatInteger(operands.SecondOperand);
}

void FillIfEmpty(TextBox& box) {
  if (box.Text().empty()) box.SetText("0");
}

}  // namespace

void ShowBinaryForms(const Operands& operands, std::string& report) {
  report.assign(kHeader).append(kLineBreak);
  // Computed before anything of this line is appended, so an overflow here leaves the header alone
  // in the report.
  const std::string first =
      AtStep(Step::FirstOperandInBase2, {}, [&] { return BinaryOfReal(operands.FirstOperand); });
  // The test is on the unrounded value: 0.3 is not zero and is written "0.3 = 0", its digit coming
  // from BinaryOfReal.
  if (operands.FirstOperand == 0.0) {
    report.append(kZeroLine);
  } else {
    report.append(FormatReal(operands.FirstOperand)).append(" = ").append(first);
  }
  report.append(kLineBreak);
  if (operands.SecondOperand == 0) {
    report.append(kZeroLine);
  } else {
    report.append(FormatInteger(operands.SecondOperand)).append(" = ");
    report.append(BinaryOfInteger(operands.SecondOperand));
  }
  report.append(kLineBreak);
}

void AppendBinaryTail(OperationResult result, std::string& report) {
  // Zero needs its own branch because BinaryOfInteger returns an empty text for it.
  if (result == 0) {
    report.append(" = 0");
  } else if (result < 0) {
    // Taken before the append because -32768 throws here, and the report must then end right after
    // the decimal result. A result of -6 goes on as " (<= 0) = -110".
    const std::string digits = BinaryOfInteger(Absolute16(result));
    report.append(" (<= 0) = -").append(digits);
  } else {
    report.append(" = ").append(BinaryOfInteger(result));
  }
  report.append(kLineBreak).append(kLineBreak);
}

void Calculate(TextBox& firstBox, TextBox& secondBox, TextTarget& outputBox, Operands& operands) {
  FillIfEmpty(firstBox);
  FillIfEmpty(secondBox);
  // Outside the try block, so an overflow while reading an operand leaves the output box's earlier
  // text untouched.
  ReadOperands(firstBox.Text(), secondBox.Text(), operands);

  // The report grows in a local string and reaches the box once, so building it stays linear;
  // on overflow the box gets exactly what the steps before the failing one wrote.
  std::string report;
  try {
    ShowBinaryForms(operands, report);
    for (const Operation operation : kOperations) {
      const std::string written = OperationText(operation, operands);
      const OperationResult result =
          AtStep(Step::Operation, written, [&] { return Compute(operation, operands); });
      // The Not line begins with a blank.
      const std::string line =
          (operation == Operation::Not ? " " : "") + written + " = " + FormatInteger(result);
      // Appended before the base-2 step, so the decimal result stays in the report when that step
      // overflows, as with Not 32767 = -32768.
      report.append(line);
      AtStep(Step::ResultInBase2, written + " = " + FormatInteger(result),
             [&] { AppendBinaryTail(result, report); });
    }
  } catch (const OverflowError&) {
    outputBox.SetText(report);
    throw;
  }
  outputBox.SetText(report);
}

}  // namespace kelvaro
