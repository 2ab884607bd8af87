#include "tables/truth_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calc/number_model.h"
#include "tests/support/lines.h"

namespace kelvaro {
namespace {

// What no operation on numbers gives: each table's title, and the rows with N, the missing value.
struct TableCase {
  Operation operation;
  std::string title;
  std::vector<std::string> nullRows;
};

// A row on bits, as the core computes it: the lowest bit of the operation on whole numbers.
std::string Row(Operation operation, int a, int b) {
  const Operands operands{static_cast<double>(a), static_cast<std::int16_t>(b)};
  const std::string result = std::to_string(Compute(operation, operands) & 1);
  const std::string name(OperationName(operation));
  if (operation == Operation::Not) return name + " " + std::to_string(a) + " = " + result;
  return std::to_string(a) + " " + name + " " + std::to_string(b) + " = " + result;
}

class TruthTableTest : public testing::TestWithParam<TableCase> {};

// The one copy of the tables that the tests of every front end compare with, through the core.
TEST_P(TruthTableTest, IsTheTitleThenTheComputedRowsThenTheMissingValue) {
  const TableCase& table = GetParam();
  std::string expected = Lines({table.title});
  for (int a : {0, 1}) {
    if (table.operation == Operation::Not) {
      expected += Lines({Row(table.operation, a, 0)});
      continue;
    }
    for (int b : {0, 1}) expected += Lines({Row(table.operation, a, b)});
  }
  for (const std::string& row : table.nullRows) expected += Lines({row});
  EXPECT_EQ(TruthTableText(static_cast<std::size_t>(table.operation)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Options, TruthTableTest,
    testing::Values(TableCase{Operation::Not, "Логическо отрицание Not", {}},
                    TableCase{Operation::Or, "Побитова сума Или", {}},
                    TableCase{Operation::And, "Логическо произведение И", {}},
                    TableCase{Operation::Xor, "Логическа неравнозначност", {}},
                    TableCase{Operation::Eqv, "Логическа еквивалентност Eqv", {}},
                    TableCase{Operation::Imp,
                              "Логическа импликация Imp, където N = Nill",
                              {"0 Imp N = 1", "1 Imp N = N", "N Imp 0 = N", "N Imp 1 = 1",
                               "N Imp N = N"}}),
    [](const auto& info) { return std::string(OperationName(info.param.operation)); });

}  // namespace
}  // namespace kelvaro
