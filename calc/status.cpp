#include "calc/status.h"

#include "calc/number_model.h"
#include "calc/spoken.h"

namespace kelvaro {
namespace {

// Line `index` of `text`, without its line break and the blanks it ends with.
std::string_view Line(std::string_view text, int index) {
  for (; index > 0 && text.find('\n') != std::string_view::npos; --index) {
    text.remove_prefix(text.find('\n') + 1);
  }
  if (index > 0) return {};
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  // The report's header ends with a blank, which a screen reader need not hear.
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

}  // namespace

std::string OutputStatus(std::string_view name, std::string_view text) {
  return std::string(name) + ": " + Spoken(Line(text, 0));
}

std::string ReportStatus(std::string_view name, std::string_view report) {
  // The report's second and third lines give the operands in base 2.
  static_assert(kOperations.size() == 6, "the words below count the operations");
  return std::string(name) + ": " + Spoken(Line(report, 1)) + ", " + Spoken(Line(report, 2)) +
         " и резултатите от шестте операции.";
}

std::string LimitStatus(std::string_view name, int limit) {
  return std::string(name) + ": до " + std::to_string(limit) + " знака";
}

}  // namespace kelvaro
