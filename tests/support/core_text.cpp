// The desktop core's own texts, for the page's tests to compare with: a report for two operand
// texts, what a calculation leaves in the output box when it overflows and the message then
// (exit status 3, the message on standard error), a truth table, and the window's caption at its
// own address or at another.
// Usage: core_text report FIRST SECOND | core_text table INDEX | core_text caption [ADDRESS]
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "calc/report.h"
#include "tables/form.h"
#include "tables/overflow_message.h"
#include "tables/truth_tables.h"
#include "tests/support/string_box.h"

int main(int argc, char* argv[]) {
  using namespace kelvaro;
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "table" && argc == 3) {
    std::cout << TruthTableText(std::strtoul(argv[2], nullptr, 10));
    return 0;
  }
  if (what == "caption" && argc <= 3) {
    std::cout << Caption(kWindow, argc == 3 ? argv[2] : kWindow.address);
    return 0;
  }
  if (what != "report" || argc != 4) {
    std::cerr << "usage: core_text report FIRST SECOND | core_text table INDEX | "
                 "core_text caption [ADDRESS]\n";
    return 2;
  }
  StringBox first(argv[2]);
  StringBox second(argv[3]);
  StringBox output("");
  Operands operands;
  try {
    Calculate(first, second, output, operands);
  } catch (const OverflowError& error) {
    std::cout << output.Text();
    std::cerr << OverflowMessage(error);
    return 3;
  }
  std::cout << output.Text();
  return 0;
}
