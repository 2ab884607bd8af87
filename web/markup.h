// The window as the page's markup and styles, written when the page is built: what a browser
// shows before any script runs, and what the page's script finds by id to attach its handlers to.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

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
// the custom properties that the stored layout reads; and the grid of the `narrow` layout.
std::string WindowStyles(const WindowDefinition& window,
                         std::span<const ControlDefinition> controls,
                         std::span<const NarrowRow> narrow);

// A name the page's sources write as {{name}}, and what the build puts there.
struct Placeholder {
  std::string_view name;
  std::string value;
};

// `text` with each {{name}} of `placeholders` in its place; throws std::runtime_error, naming
// it, for a name that is not one of them.
std::string Filled(std::string_view text, std::span<const Placeholder> placeholders);

// The names of the page that its styles and its start script write as placeholders: the ids of
// its own elements, where the stored layout applies, and the controls whose clicks count.
std::vector<Placeholder> PageNames(const WindowDefinition& window,
                                   std::span<const ControlDefinition> controls);

// The page `page` with the window's markup at its one {{window-markup}} and its names filled;
// throws std::runtime_error when that placeholder is missing or there twice.
std::string PageWithWindow(std::string_view page, const WindowDefinition& window,
                           std::span<const ControlDefinition> controls);

}  // namespace kelvaro
