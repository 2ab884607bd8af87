/*
 * Keeps the six truth tables as constant text and joins a chosen one into a single string. Each
 * table is an array of its own, and kTruthTables holds only views of them, from which
 * TruthTableText picks one by index.
 */
#include "tables/truth_tables.h"

#include "runtime/line_break.h"

namespace kelvaro {
namespace {

constexpr std::string_view kNot[] = {"Логическо отрицание Not", "Not 0 = 1", "Not 1 = 0"};
constexpr std::string_view kOr[] = {"Побитова сума Или", "0 Or 0 = 0", "0 Or 1 = 1", "1 Or 0 = 1",
                                    "1 Or 1 = 1"};
constexpr std::string_view kAnd[] = {"Логическо произведение И", "0 And 0 = 0", "0 And 1 = 0",
                                     "1 And 0 = 0", "1 And 1 = 1"};
constexpr std::string_view kXor[] = {"Логическа неравнозначност", "0 Xor 0 = 0", "0 Xor 1 = 1",
                                     "1 Xor 0 = 1", "1 Xor 1 = 0"};
constexpr std::string_view kEqv[] = {"Логическа еквивалентност Eqv", "0 Eqv 0 = 1", "0 Eqv 1 = 0",
                                     "1 Eqv 0 = 0", "1 Eqv 1 = 1"};
// N stands for the missing value, as the title says; true implies unknown is unknown.
constexpr std::string_view kImp[] = {"Логическа импликация Imp, където N = Nill",
                                     "0 Imp 0 = 1",
                                     "0 Imp 1 = 1",
                                     "1 Imp 0 = 0",
                                     "1 Imp 1 = 1",
                                     "0 Imp N = 1",
                                     "1 Imp N = N",
                                     "N Imp 0 = N",
                                     "N Imp 1 = 1",
                                     "N Imp N = N"};

}  // namespace

// Spans let tables of different length share one array: three items for Not, five for the
// two-valued operations, ten for Imp. The position here is the index callers pass, so reordering
// changes which table they get.
const std::array<std::span<const std::string_view>, 6> kTruthTables = {kNot, kOr,  kAnd,
                                                                       kXor, kEqv, kImp};

std::string TruthTableText(std::size_t index) {
  std::string text;
  // An index of 6 or more makes at() throw std::out_of_range before any text is returned.
  for (const std::string_view item : kTruthTables.at(index)) text.append(item).append(kLineBreak);
  return text;
}

}  // namespace kelvaro
