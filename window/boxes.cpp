/*
 * Forwards each call straight to the widget, converting between UTF-8 and QString and caching
 * nothing.
 */
#include "window/boxes.h"

namespace kelvaro {

std::string LineEditBox::Text() const { return edit_.text().toStdString(); }

void LineEditBox::SetText(const std::string& text) { edit_.setText(QString::fromStdString(text)); }

void OutputBox::SetText(const std::string& text) {
  edit_.setPlainText(QString::fromStdString(text));
}

}  // namespace kelvaro
