// The calculation report: both operands in base 2, then each operation with its decimal result
// and that result in base 2. Calculate runs when the user asks for a calculation; on overflow
// it stops at the failing step, leaves in the output box what the steps before it wrote, and
// lets the OverflowError go on to its caller.
#pragma once

#include <string>
#include <string_view>

#include "calc/number_model.h"
#include "runtime/text_box.h"

namespace kelvaro {

// Fills an empty operand box with "0", reads both operands into `operands` and replaces the
// output box's text with the report.
void Calculate(TextBox& firstBox, TextBox& secondBox, TextTarget& outputBox, Operands& operands);

// Replaces `report` with the header line and the two operands in base 2.
void ShowBinaryForms(const Operands& operands, std::string& report);

// Appends the base-2 tail of one operation result and the empty line after it.
void AppendBinaryTail(OperationResult result, std::string& report);

}  // namespace kelvaro
