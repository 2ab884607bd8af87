// The six truth tables, one for each operation and in the order of the option buttons: a title
// line, then the table's rows. They are built-in data rather than hidden list controls.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace kelvaro {

extern const std::array<std::span<const std::string_view>, 6> kTruthTables;

// Table `index` as the output box shows it: every item followed by a line break.
std::string TruthTableText(std::size_t index);

}  // namespace kelvaro
