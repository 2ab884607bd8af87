// The window's Qt boxes behind the TextBox face the calculation writes through. Texts cross as
// UTF-8; the output box keeps line feeds on screen and gives and takes carriage return plus line
// feed, the program's line break.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <string_view>

#include "runtime/text_box.h"

namespace kelvaro {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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
