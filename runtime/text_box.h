// Access to a box that holds one text, as the calculation sees it. The window gives its Qt
// boxes this face; tests and benchmarks use plain strings behind it.
#pragma once

#include <string>

namespace kelvaro {

class TextBox {
 public:
  virtual ~TextBox() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace kelvaro
