// Builds the window from its stored definition, once, into typed control arrays.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cstddef>
#include <span>

#include "tables/form.h"
#include "tables/registry.h"
#include "window/edits.h"

namespace kelvaro {

// The widget types of the window's controls.
struct WidgetTypes {
  using Frame = QGroupBox*;
  using Label = QLabel*;
  using Operand = OperandEdit*;
  using Output = OutputEdit*;
  using Command = QPushButton*;
  using Option = QRadioButton*;
  static std::nullptr_t None() { return nullptr; }
  static bool IsNone(const QObject* widget) { return widget == nullptr; }
  template <typename T>
  static T As(QWidget* widget) {
    return qobject_cast<T>(widget);
  }
};

// The window's controls by array and index, as the stored definition names them.
using Controls = Registry<WidgetTypes>;

// Gives `window` the properties of `definition` and creates `controls` on it.
Controls BuildForm(QWidget& window, const WindowDefinition& definition,
                   std::span<const ControlDefinition> controls);

}  // namespace kelvaro
