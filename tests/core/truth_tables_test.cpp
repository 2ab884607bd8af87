#include "tables/truth_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/lines.h"

namespace kelvaro {
namespace {

struct TableCase {
  std::string name;
  std::size_t index;
  std::string text;
};

class TruthTableTest : public testing::TestWithParam<TableCase> {};

// The one copy of the tables that the tests of every front end compare with, through the core.
TEST_P(TruthTableTest, IsTheTitleThenTheRows) {
  EXPECT_EQ(TruthTableText(GetParam().index), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Options, TruthTableTest,
    testing::Values(TableCase{"Not", 0,
                              Lines({"Логическо отрицание Not", "Not 0 = 1", "Not 1 = 0"})},
                    TableCase{"Or", 1,
                              Lines({"Побитова сума Или", "0 Or 0 = 0", "0 Or 1 = 1", "1 Or 0 = 1",
                                     "1 Or 1 = 1"})},
                    TableCase{"And", 2,
                              Lines({"Логическо произведение И", "0 And 0 = 0", "0 And 1 = 0",
                                     "1 And 0 = 0", "1 And 1 = 1"})},
                    TableCase{"Xor", 3,
                              Lines({"Логическа неравнозначност", "0 Xor 0 = 0", "0 Xor 1 = 1",
                                     "1 Xor 0 = 1", "1 Xor 1 = 0"})},
                    TableCase{"Eqv", 4,
                              Lines({"Логическа еквивалентност Eqv", "0 Eqv 0 = 1", "0 Eqv 1 = 0",
                                     "1 Eqv 0 = 0", "1 Eqv 1 = 1"})},
                    TableCase{"Imp", 5,
                              Lines({"Логическа импликация Imp, където N = Nill", "0 Imp 0 = 1",
                                     "0 Imp 1 = 1", "1 Imp 0 = 0", "1 Imp 1 = 1", "0 Imp N = 1",
                                     "1 Imp N = N", "N Imp 0 = N", "N Imp 1 = 1", "N Imp N = N"})}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kelvaro
