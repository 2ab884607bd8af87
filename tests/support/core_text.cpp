// The desktop core's own texts, for the page's tests and the screen reader's to compare with: a
// report for two operand texts, what a calculation leaves in the output box when it overflows and
// the message then (exit status 3, the message on standard error), a truth table, what a screen
// reader is told of a report (once the message of its overflow has closed) or of a table, what a
// listener hears of a text (in words, or by marks that show nothing), the page's stops of Tab, and
// the window's caption at its own address or at another. Usage: core_text report FIRST SECOND |
// core_text table INDEX | core_text status report FIRST
//        SECOND | core_text status table INDEX | core_text spoken TEXT | core_text caption
//        [ADDRESS]
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "calc/report.h"
#include "calc/spoken.h"
#include "calc/status.h"
#include "tables/form.h"
#include "tables/overflow_message.h"
#include "tables/page.h"
#include "tables/truth_tables.h"
#include "tests/support/string_box.h"

namespace {

using namespace kelvaro;

// The report, else what the output box holds after an overflow and the message (status 3).
int Report(const char* firstText, const char* secondText, std::string& text) {
  StringBox first(firstText);
  StringBox second(secondText);
  StringBox output("");
  Operands operands;
  try {
    Calculate(first, second, output, operands);
  } catch (const OverflowError& error) {
    text = output.Text();
    std::cerr << OverflowMessage(error);
    return 3;
  }
  text = output.Text();
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string what = argc > 1 ? argv[1] : "";
  const std::string of = argc > 2 ? argv[2] : "";
  const std::string_view output = AccessibleName(kControls, Find(kControls, {ControlArray::Text1}));
  if (what == "table" && argc == 3) {
    std::cout << TruthTableText(std::strtoul(argv[2], nullptr, 10));
    return 0;
  }
  if (what == "caption" && argc <= 3) {
    std::cout << Caption(kWindow, argc == 3 ? argv[2] : kWindow.address);
    return 0;
  }
  if (what == "stops" && argc == 2) {
    for (const std::string& stop : PageTabStops(kControls)) std::cout << stop << "\n";
    return 0;
  }
  if (what == "spoken" && argc == 3) {
    std::cout << Spoken(argv[2]);
    return 0;
  }
  if (what == "spoken-in-place" && argc == 3) {
    std::cout << SpokenInPlace(argv[2]);
    return 0;
  }
  if (what == "status" && of == "table" && argc == 4) {
    std::cout << OutputStatus(output, TruthTableText(std::strtoul(argv[3], nullptr, 10)));
    return 0;
  }
  std::string report;
  // After an overflow, once its message has closed: what the report reached.
  if (what == "status" && of == "report" && argc == 5) {
    const int status = Report(argv[3], argv[4], report);
    std::cout << (status == 0 ? ReportStatus(output, report) : OutputStatus(output, report));
    return status;
  }
  if (what == "report" && argc == 4) {
    const int status = Report(argv[2], argv[3], report);
    std::cout << report;
    return status;
  }
  std::cerr << "usage: core_text report FIRST SECOND | core_text table INDEX | core_text status "
               "report FIRST SECOND | core_text status table INDEX | core_text spoken TEXT | "
               "core_text caption [ADDRESS]\n";
  return 2;
}
