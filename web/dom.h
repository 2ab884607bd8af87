// What every part of the page does with the browser's document.
#pragma once

#include <emscripten/val.h>

#include <string>

namespace kelvaro {

using emscripten::val;

val Document();

val Create(const char* tag);

void Style(val& element, const char* property, const std::string& value);

// The index in its array of the control whose element an event came to.
int IndexOf(const val& event);

}  // namespace kelvaro
