// What every part of the page does with the browser's document.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "tables/page.h"

namespace kelvaro {

using emscripten::val;

val Document();

val Create(const char* tag);

// The document's element `id` where it is a `tag`, else null.
val ById(std::string_view id, std::string_view tag);
val ById(const PageElement& element);

// The index in its array of the control whose element an event came to.
int IndexOf(const val& event);

// The index in its array of the control of `element`.
int Index(const val& element);

}  // namespace kelvaro
