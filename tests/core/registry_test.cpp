/*
 * Checks that the registry puts each row of a control table into the right slot and rejects
 * incomplete or misplaced rows. The slots are instantiated as plain pointers to the rows, so a
 * test can compare a slot with the address of the row it should hold.
 */
#include "tables/registry.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace kelvaro {
namespace {

// Each control filed as its own row of the table.
struct RowTypes {
  using Frame = const ControlDefinition*;
  using Label = const ControlDefinition*;
  using Operand = const ControlDefinition*;
  using Output = const ControlDefinition*;
  using Command = const ControlDefinition*;
  using Option = const ControlDefinition*;
  static std::nullptr_t None() { return nullptr; }
  static bool IsNone(const ControlDefinition* row) { return row == nullptr; }
  template <typename T>
  static T As(const ControlDefinition* row) {
    // All the slot types above are the same pointer type, so no conversion is needed.
    return row;
  }
};

// The registry keeps pointers into the caller's vector, so that vector must outlive it and must
// not reallocate while the slots are in use.
Registry<RowTypes> Filed(const std::vector<ControlDefinition>& table) {
  Registry<RowTypes> registry;
  for (const ControlDefinition& control : table) registry.File(control, &control);
  return registry;
}

// Every control of the stored table lands in its own array at its own index.
TEST(RegistryTest, FilesEachControlUnderItsArrayAndIndex) {
  const std::vector<ControlDefinition> table(kControls.begin(), kControls.end());
  const Registry<RowTypes> registry = Filed(table);
  EXPECT_NO_THROW(registry.CheckWhole());
  // Compares addresses, not contents, so a row that merely looks the same in another slot would
  // not pass.
  EXPECT_EQ(registry.Text2[1], &Find(table, {ControlArray::Text2, 1}));
  EXPECT_EQ(registry.Option1[5], &Find(table, {ControlArray::Option1, 5}));
  EXPECT_EQ(registry.Frame1[0], &Find(table, {ControlArray::Frame1, 0}));
}

TEST(RegistryTest, ATableWithAControlTooFewOrTooManyThrows) {
  std::vector<ControlDefinition> table(kControls.begin(), kControls.end());
  table.pop_back();
  EXPECT_THROW(Filed(table).CheckWhole(), std::logic_error);
  // Restores the full table, so the changed index is the only thing wrong with it.
  table = {kControls.begin(), kControls.end()};
  // Valid indices are 0 to 2, so 3 is one past the end and the row has no slot.
  table.back().index = 3;  // Label1 holds three
  try {
    Filed(table);
    FAIL() << "filed";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(),
                 "the table holds a control of no place or of the wrong kind: Label1(3)");
  }
}

}  // namespace
}  // namespace kelvaro
