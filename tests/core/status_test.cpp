/*
 * Compares the one-line news for a screen reader with exact wording: a report is told by its two
 * operands, another text by its first line, both in spoken form. The reports come from a real
 * calculation, so these tests also depend on its layout.
 */
#include "calc/status.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/report.h"
#include "tables/truth_tables.h"
#include "tests/support/string_box.h"

namespace kelvaro {
namespace {

// Catches no OverflowError, so operands that overflow would fail the calling test.
std::string Report(const std::string& first, const std::string& second) {
  StringBox firstBox(first), secondBox(second), output;
  Operands operands;
  Calculate(firstBox, secondBox, output, operands);
  return output.Text();
}

// The one copy of what a screen reader is told; the front ends' suites ask for it.
TEST(StatusTest, AReportTellsBothOperandsInBase2AndThatTheResultsFollow) {
  EXPECT_EQ(ReportStatus("Резултат", Report("12", "10")),
            "Резултат: 12 = 1 1 0 0, 10 = 1 0 1 0 и резултатите от шестте операции.");
  // Empty operands count as 0, and a lone 0 gets no blank after it.
  EXPECT_EQ(ReportStatus("Резултат", Report("", "")),
            "Резултат: 0 = 0, 0 = 0 и резултатите от шестте операции.");
}

TEST(StatusTest, OtherTextsTellTheirFirstLineWithoutItsEndingBlanks) {
  EXPECT_EQ(OutputStatus("Резултат", TruthTableText(1)), "Резултат: Побитова сума Или");
  // The blank before the line break goes too, not just the break.
  EXPECT_EQ(OutputStatus("Резултат", "Представяне на числата в двоична бройна система: \r\n"),
            "Резултат: Представяне на числата в двоична бройна система:");
  EXPECT_EQ(OutputStatus("Резултат", "-12 = -1100"), "Резултат: минус 12 = минус 1 1 0 0");
  // With no text, the blank after the colon stays: only the text's own ending is trimmed.
  EXPECT_EQ(OutputStatus("Резултат", ""), "Резултат: ");
}

TEST(StatusTest, AFullBoxTellsItsLimit) {
  EXPECT_EQ(LimitStatus("Операнд 1", 4), "Операнд 1: до 4 знака");
}
}  // namespace
}  // namespace kelvaro
