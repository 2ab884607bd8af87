// The output box on the page: the program writes it, a user reads, selects and copies it, and
// nothing typed, pasted, dropped or composed changes it. Its text carries marks that show
// nothing, so that a screen reader says each base-2 digit (calc/spoken.h); what is copied or
// dragged from it is the program's own text.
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
  // A copy, a cut or a drag takes the selected text without its marks.
  static void OnCopy(val event);
  static void OnDragStart(val event);

 private:
  val element_ = val::null();
  std::string shown_;  // what the program last wrote, which it keeps
};

}  // namespace kelvaro
