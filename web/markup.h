// The window as the page's markup and styles, written when the page is built: what a browser
// shows before any script runs, and what the page's script finds by id to attach its handlers to.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tables/form.h"
#include "tables/page.h"

namespace kelvaro {

// The window's markup: every control in its reading order, each with its id, text and role, each
// operand box with its limit, the output box with its starting text, and the message and the
// status region, empty; the first control of the focus order takes the focus. Throws
// std::logic_error, as CheckTable, for a table that is not whole and consistent.
std::string WindowMarkup(const WindowDefinition& window,
                         std::span<const ControlDefinition> controls);

// The window's styles: its size, colour and font, and each control's stored place and colour, as
// the custom properties that the stored layout reads.
std::string WindowStyles(const WindowDefinition& window,
                         std::span<const ControlDefinition> controls);

}  // namespace kelvaro
