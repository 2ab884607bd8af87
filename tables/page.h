// What the page calls the window's parts: the element of each control, by id and tag name, and
// the page's own elements beside the controls. The page's markup is written with these names and
// the page's program finds its elements by them.
#pragma once

#include <string>
#include <string_view>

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
inline constexpr PageElement kAlertElement{"alert", "dialog"};
inline constexpr PageElement kAlertTitleElement{"alert-title", "h2"};
inline constexpr PageElement kAlertTextElement{"alert-text", "p"};
inline constexpr PageElement kAlertButtonElement{"alert-button", "button"};
inline constexpr PageElement kStatusElement{"status", "div"};

}  // namespace kelvaro
