// Builds the window from its stored definition, once, into typed control arrays.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <span>

#include "tables/form.h"
#include "window/edits.h"

namespace kelvaro {

// The window's controls by array and index, as the stored definition names them.
struct Controls {
  QGroupBox* Frame1 = nullptr;
  std::array<QLabel*, 3> Label1 = {};
  std::array<OperandEdit*, 2> Text2 = {};
  std::array<OutputEdit*, 1> Text1 = {};
  std::array<QPushButton*, 1> Command1 = {};
  std::array<QRadioButton*, 6> Option1 = {};
};

// Gives `window` the properties of `definition` and creates `controls` on it.
Controls BuildForm(QWidget& window, const WindowDefinition& definition,
                   std::span<const ControlDefinition> controls);

}  // namespace kelvaro
