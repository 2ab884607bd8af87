// The window's Qt boxes behind the TextBox face the calculation writes through. Texts cross as
// UTF-8; the output box gives its text with carriage return plus line feed, the program's line
// break, where Qt keeps line feeds (it takes either).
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

class OutputBox : public TextBox {
 public:
  explicit OutputBox(QPlainTextEdit& edit) : edit_(edit) {}
  std::string Text() const override;
  void SetText(const std::string& text) override;

 private:
  QPlainTextEdit& edit_;
};

}  // namespace kelvaro
