// The output box on the page: the program writes it, a user reads, selects and copies it, and
// nothing typed, pasted, dropped or composed changes it.
#pragma once

#include <string>

#include "runtime/text_box.h"
#include "web/dom.h"

namespace kelvaro {

class OutputArea : public TextTarget {
 public:
  // Takes over the output box of the page's markup.
  void Attach(val element);
  void SetText(const std::string& text) override;

  // Nothing edits the output box: typing, pasting, dropping, cutting, deleting, Undo.
  static void OnBeforeInput(val event);
  // What comes in some other way (an input method's composition, an assistive tool) is taken
  // back, with the caret where the change began.
  void OnInput(val event) const;

 private:
  val element_ = val::null();
  std::string shown_;  // what the program last wrote, which it keeps
};

}  // namespace kelvaro
