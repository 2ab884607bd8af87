// What a screen reader is told of a change that moves no focus, in the same words in every front
// end. Each text names the box it is about.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

// The output box named `name` has a new text (a table, or what a stopped calculation left): its
// name and the text's first line as spoken (calc/spoken.h), without the blanks it ends with.
std::string OutputStatus(std::string_view name, std::string_view text);

// The output box named `name` holds a calculation's whole report: both operands with their
// base-2 forms, as spoken, and that the results of the operations follow.
std::string ReportStatus(std::string_view name, std::string_view report);

// The box named `name` has refused text because it holds `limit` characters already.
std::string LimitStatus(std::string_view name, int limit);

}  // namespace kelvaro
