// Qt's own texts (the boxes' context menus, the message box's button) in Bulgarian, like the
// program's, whatever the locale. The translations are built into the program.
#pragma once

namespace kelvaro {

// Call once the application exists.
void UseBulgarianQtTexts();

}  // namespace kelvaro
