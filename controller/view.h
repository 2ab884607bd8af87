// What the controller asks of a front end: its boxes, a screen reader's news, the message about an
// overflow, the window's focus and whether its controls answer, and a pause of the keys. The Qt
// window and the page each implement it, so that they agree on every behaviour.
#pragma once

#include <cstddef>
#include <string>

#include "runtime/text_box.h"

namespace kelvaro {

class View {
 public:
  virtual ~View() = default;

  // The operand box Text2(`index`), and the output box Text1(0).
  virtual TextBox& Operand(std::size_t index) = 0;
  virtual TextTarget& Output() = 0;

  // Tells a screen reader `news` without moving the focus.
  virtual void Tell(const std::string& news) = 0;

  // Shows the message about an overflow with the focus on its button. However it is closed, the
  // front end then calls Controller::MessageClosed.
  virtual void OpenMessage(const std::string& text) = 0;

  // The window's controls stop answering whatever asks them (the mouse, the keys, an assistive
  // tool), or answer again; the message answers all the while.
  virtual void SetInert(bool inert) = 0;

  // Notes the control that has the focus, and later gives it back the focus.
  virtual void KeepFocus() = 0;
  virtual void RestoreFocus() = 0;

  // Calls Controller::KeysPaused once `milliseconds` have passed since the last call of this.
  virtual void WaitForPause(int milliseconds) = 0;
};

}  // namespace kelvaro
