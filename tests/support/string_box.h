// A text box that is only a string, for driving the calculation outside the window.
#pragma once

#include <string>
#include <utility>

#include "runtime/text_box.h"

namespace kelvaro {

class StringBox : public TextBox {
 public:
  explicit StringBox(std::string text = {}) : text_(std::move(text)) {}
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

}  // namespace kelvaro
