// The application as the desktop knows it: its name, the desktop entry that matches its window
// (the Wayland app id, the X11 class's partner), and Qt's own texts (the boxes' context menus,
// the message box's button) in Bulgarian like the program's, whatever the locale. The
// translations are built into the program.
#pragma once

namespace kelvaro {

// Call once the application exists, before the window is made.
void PrepareApplication();

}  // namespace kelvaro
