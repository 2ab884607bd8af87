// Feeds arbitrary bytes to the text-to-number conversion and to a whole calculation. The input
// up to its first line feed is the first operand text, the rest the second. Every outcome must
// be either a whole report or an overflow that left the output box as the calculation promises.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/report.h"
#include "runtime/conversions.h"
#include "runtime/line_break.h"
#include "runtime/overflow_error.h"
#include "tests/support/string_box.h"

namespace {

using kelvaro::kLineBreak;

constexpr std::string_view kPrevious = "previous text";
constexpr std::string_view kHeader = "Представяне на числата в двоична бройна система: \r\n";

void Require(bool condition, const char* what, const std::string& output) {
  if (condition) return;
  std::fprintf(stderr, "broken promise: %s\noutput box: [%s]\n", what, output.c_str());
  std::abort();
}

std::size_t CountLineBreaks(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = text.find(kLineBreak); at != std::string_view::npos;
       at = text.find(kLineBreak, at + kLineBreak.size())) {
    ++count;
  }
  return count;
}

bool ReadingFails(const std::string& first, const std::string& second) {
  kelvaro::Operands operands;
  try {
    kelvaro::ReadOperands(first, second, operands);
    return false;
  } catch (const kelvaro::OverflowError&) {
    return true;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\n');
  const std::string first(input.substr(0, split));
  const std::string second(split == std::string_view::npos ? "" : input.substr(split + 1));

  for (const std::string& text : {first, second}) {
    try {
      kelvaro::TextToNumber(text);
    } catch (const kelvaro::OverflowError& error) {
      Require(!error.value().empty(), "an overflow names its value", text);
    }
  }

  kelvaro::StringBox firstBox(first), secondBox(second), outputBox{std::string(kPrevious)};
  kelvaro::Operands operands;
  bool overflowed = false;
  try {
    kelvaro::Calculate(firstBox, secondBox, outputBox, operands);
  } catch (const kelvaro::OverflowError&) {
    overflowed = true;
  }

  const std::string output = outputBox.Text();
  Require(firstBox.Text() == (first.empty() ? "0" : first), "first box keeps its text", output);
  Require(secondBox.Text() == (second.empty() ? "0" : second), "second box keeps its text", output);
  if (overflowed && ReadingFails(firstBox.Text(), secondBox.Text())) {
    Require(output == kPrevious, "a failed reading leaves the box alone", output);
    return 0;
  }
  Require(output.starts_with(kHeader), "the report starts with its header", output);
  const std::size_t lines = CountLineBreaks(output);
  if (!overflowed) {
    Require(lines == 15 && output.ends_with("\r\n\r\n"), "a whole report has 15 lines", output);
  } else if (output.ends_with(kLineBreak)) {
    // The header alone, or the operand lines, or whole operations each ending in an empty line.
    Require(lines == 1 || (lines % 2 == 1 && lines < 15), "a partial report stops between steps",
            output);
  } else {
    Require(output.ends_with(" = -32768") && lines % 2 == 1 && lines >= 3,
            "only a result without positive twin is left without its tail", output);
  }
  return 0;
}
