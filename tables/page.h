// What the page calls the window's parts: the element of each control, by id and tag name, and
// the page's own elements beside the controls. The page's markup is written with these names and
// the page's program finds its elements by them.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/form.h"

namespace kelvaro {

// The id of the page's element of a control.
std::string ElementId(const ControlRef& ref);

// The tag name of the page's element of `control` (an option's is its radio button).
std::string_view ElementTag(const ControlDefinition& control);

// The page's own elements beside the controls, by their ids and tag names: the window that holds
// them all, the message with its title, text and button, and the region that tells a screen
// reader.
struct PageElement {
  std::string_view id;
  std::string_view tag;
};
inline constexpr PageElement kWindowElement{"window", "main"};
inline constexpr PageElement kMessageElement{"message", "dialog"};
inline constexpr PageElement kMessageTitleElement{"message-title", "h2"};
inline constexpr PageElement kMessageTextElement{"message-text", "p"};
inline constexpr PageElement kMessageButtonElement{"message-button", "button"};
inline constexpr PageElement kStatusElement{"status", "div"};
// Around the window: what the page says when the program cannot start or when scripts do not
// run, and the offer of the page in one file, the last stop of Tab.
inline constexpr PageElement kStartFailedElement{"start-failed", "p"};
inline constexpr PageElement kNoScriptElement{"no-script", "p"};
inline constexpr PageElement kDownloadElement{"download", "footer"};

// The page's layout for a narrow or a touch screen, and wherever the stored window does not fit
// its texts: the controls in rows of a grid of two columns, a control that fills its row named
// twice. The options stay in their frame.
using NarrowRow = std::array<ControlRef, 2>;
inline constexpr std::array<NarrowRow, 6> kNarrowLayout = {{
    {{{ControlArray::Label1, 0}, {ControlArray::Label1, 0}}},
    {{{ControlArray::Label1, 1}, {ControlArray::Label1, 2}}},
    {{{ControlArray::Text2, 0}, {ControlArray::Text2, 1}}},
    {{{ControlArray::Command1, 0}, {ControlArray::Command1, 0}}},
    {{{ControlArray::Frame1, 0}, {ControlArray::Frame1, 0}}},
    {{{ControlArray::Text1, 0}, {ControlArray::Text1, 0}}},
}};

// The room the narrow layout leaves around the window, in pixels.
inline constexpr int kPageMargin = 8;

// Where the page shows the window as stored: on a screen as wide as the window and its margins,
// where a mouse points or nothing does (keys alone): a media query.
std::string StoredLayoutMedia(const WindowDefinition& window);

// The elements whose clicks the program handles, as one selector: the buttons and the options.
std::string ClickedSelector(std::span<const ControlDefinition> controls);

// The stops of Tab on the page, by element id: the controls in their focus order, a frame's
// options one stop named by their array, then the offer of the page in one file.
std::vector<std::string> PageTabStops(std::span<const ControlDefinition> controls);

}  // namespace kelvaro
