// Time of one whole calculation, from operand boxes to the output box.
#include <benchmark/benchmark.h>

#include "calc/report.h"
#include "runtime/overflow_error.h"
#include "tests/support/string_box.h"

namespace {

// The boxes and operands outlive the loop, so passes after the first start from the same texts and
// already filled operands.
void Report(benchmark::State& state, const char* first, const char* second) {
  kelvaro::StringBox firstBox(first), secondBox(second), outputBox;
  kelvaro::Operands operands;
  for (auto _ : state) {
    try {
      kelvaro::Calculate(firstBox, secondBox, outputBox, operands);
    } catch (const kelvaro::OverflowError&) {
    }
    benchmark::DoNotOptimize(outputBox);
  }
}

BENCHMARK_CAPTURE(Report, five_and_three, "5", "3");
BENCHMARK_CAPTURE(Report, max_and_max, "9999", "9999");
// Not 40000 is -40001, which 16 bits cannot hold, so each pass times the two base-2 lines, one
// throw and its two rethrows.
BENCHMARK_CAPTURE(Report, failing_40000_and_3, "40000", "3");

}  // namespace

BENCHMARK_MAIN();
