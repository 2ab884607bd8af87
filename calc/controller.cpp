/*
 * Runs a calculation and turns an overflow into the message its caller shows; an empty result
 * means the whole report was written. The operands outlive each call, so a failed one can leave
 * the first already replaced.
 */
#include "calc/controller.h"

#include "calc/report.h"
#include "runtime/overflow_error.h"
#include "tables/overflow_message.h"
#include "tables/truth_tables.h"

namespace kelvaro {

std::optional<std::string> Controller::Calculate(TextBox& first, TextBox& second,
                                                 TextTarget& output) {
  // An overflow ends the calculation, never the program.
  try {
    kelvaro::Calculate(first, second, output, operands_);
  } catch (const OverflowError& error) {
    return OverflowMessage(error);
  }
  return std::nullopt;
}

void Controller::ShowTruthTable(std::size_t index, TextTarget& output) {
  output.SetText(TruthTableText(index));
}

}  // namespace kelvaro
