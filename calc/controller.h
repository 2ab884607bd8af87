// The work of the window's two handlers, the same in every front end, which keeps only its own
// events and its own way of telling the user.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "calc/number_model.h"
#include "runtime/text_box.h"

namespace kelvaro {

class Controller {
 public:
  // Writes the report of the two operand boxes into the output box. When an overflow stopped it,
  // the output box keeps what the steps before it wrote, and the result is what to tell the user.
  std::optional<std::string> Calculate(TextBox& first, TextBox& second, TextTarget& output);

  // Shows the truth table of option `index` in the output box.
  static void ShowTruthTable(std::size_t index, TextTarget& output);

 private:
  Operands operands_;
};

}  // namespace kelvaro
