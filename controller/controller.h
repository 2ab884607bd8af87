// The window's behaviour, written once for every front end: its two click handlers, the life of
// the message about an overflow, and what a screen reader is told. A front end passes its events
// here and implements the View this drives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/number_model.h"
#include "controller/limit_news.h"
#include "controller/view.h"

namespace kelvaro {

class Controller {
 public:
  explicit Controller(View& view);

  // Click handlers of the control arrays Command1 and Option1. While the message is open they
  // do nothing, whoever calls them.
  void Command1_Click(std::int16_t Index);
  void Option1_Click(std::int16_t Index);

  bool MessageOpen() const { return messageOpen_; }
  // The message has been closed, however: the window answers again, the focus goes back where
  // it was, and a screen reader hears what the output box holds.
  void MessageClosed();

  // Operand box `box` refused text, which left it full or not; or the user edited it.
  void OperandRefused(std::size_t box, bool full);
  void OperandEdited(std::size_t box);
  // The keys paused, as View::WaitForPause was asked.
  void KeysPaused();

 private:
  void Show(const std::string& text);

  View& view_;
  Operands operands_;   // the last calculation's, which the window holds
  std::string output_;  // what the output box shows
  bool messageOpen_ = false;
  LimitNews limitNews_;
};

}  // namespace kelvaro
