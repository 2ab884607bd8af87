// The window in the browser: the page's markup, written from the same stored definition as the
// desktop window, with the same two handlers on the same calculation core. What the
// page's parts share: its controls, its caption and its status.
#pragma once

#include <string>

#include "tables/registry.h"
#include "web/dom.h"

namespace kelvaro {

// The page's elements of the window's controls. An option's is its radio button.
struct ElementTypes {
  using Frame = val;
  using Label = val;
  using Operand = val;
  using Output = val;
  using Command = val;
  using Option = val;
  static val None() { return val::null(); }
  static bool IsNone(const val& element) { return element.isNull(); }
  template <typename T>
  static T As(const val& element) {
    return element;
  }
};

// The page's controls, filed as they are built.
Registry<ElementTypes>& PageControls();

// The caption names the host the page is served from. Opened from a disk (where a share's file
// address may have a host too) it keeps the address it was built with.
std::string PageCaption();

// Tells a screen reader `text`, politely: the focus stays where it is.
void Announce(const std::string& text);

// Tells what the output box now holds.
void AnnounceOutput();

// Finds the window's controls, the message and the status region that the page's markup holds,
// by their ids, and attaches the handlers; gives the id of one that is missing or not the element
// it should be, and then attaches nothing, else "".
std::string AttachWindow();

// The handlers of Command1 and Option1.
void OnCommand1(val event);
void OnOption1(val event);

// What keeps the output box to what the page last wrote into it.
void OnOutputBeforeInput(val event);
void OnOutputInput(val event);

}  // namespace kelvaro
