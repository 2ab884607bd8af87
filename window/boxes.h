// The window's Qt boxes behind the faces the calculation reads and writes through. Texts cross as
// UTF-8; the output box takes the program's line break, carriage return plus line feed.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "runtime/text_box.h"

namespace kelvaro {

class LineEditBox : public TextBox {
 public:
  explicit LineEditBox(QLineEdit& edit) : edit_(edit) {}
  std::string Text() const override;
  void SetText(const std::string& text) override;

 private:
  QLineEdit& edit_;
};

class OutputBox : public TextTarget {
 public:
  explicit OutputBox(QPlainTextEdit& edit) : edit_(edit) {}
  void SetText(const std::string& text) override;

 private:
  QPlainTextEdit& edit_;
};

}  // namespace kelvaro
