// What a screen reader is told of a change that moves no focus, in the same words in every front
// end.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tables/form.h"

namespace kelvaro {

// The name a screen reader gives `control`: the text of the label that names it, else its own.
std::string_view AccessibleName(std::span<const ControlDefinition> controls,
                                const ControlDefinition& control);

// The output box named `name` has a new text (a report, a table): its name and the text's first
// line, without the blanks it ends with.
std::string OutputStatus(std::string_view name, std::string_view text);

// The box named `name` has refused text because it holds `limit` characters already.
std::string LimitStatus(std::string_view name, int limit);

}  // namespace kelvaro
