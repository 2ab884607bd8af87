// Access to a box that holds one text, as the calculation sees it. The window gives its Qt
// boxes this face; tests and benchmarks use plain strings behind it.
#pragma once

#include <string>

namespace kelvaro {

// A box the calculation writes: the output box.
class TextTarget {
 public:
  virtual ~TextTarget() = default;
  virtual void SetText(const std::string& text) = 0;
};

// A box it reads and writes: an operand box.
class TextBox : public TextTarget {
 public:
  virtual std::string Text() const = 0;
};

}  // namespace kelvaro
