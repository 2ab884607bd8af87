// The one failure of the program: a number that does not fit the width a step needs.
// It carries the value and the width so that whoever catches it can tell the user exactly
// what did not fit.
#pragma once

#include <stdexcept>
#include <string>

namespace kelvaro {

enum class NumberKind { Integer, Real };

class OverflowError : public std::overflow_error {
 public:
  // value: the number that did not fit, as text; bits: the width it had to fit.
  OverflowError(std::string value, int bits, NumberKind kind = NumberKind::Integer);

  const std::string& value() const { return value_; }
  int bits() const { return bits_; }
  NumberKind kind() const { return kind_; }

 private:
  std::string value_;
  int bits_;
  NumberKind kind_;
};

}  // namespace kelvaro
