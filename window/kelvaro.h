// The program's one window. It is built from its stored definition; its two handlers run the
// calculation and show a truth table, and an overflow that stops a calculation is told to the
// user while the window goes on.
#pragma once

#include <QButtonGroup>
#include <QWidget>
#include <cstdint>

#include "calc/number_model.h"
#include "window/builder.h"

namespace kelvaro {

class OverflowError;

class Kelvaro : public QWidget {
  Q_OBJECT

 public:
  explicit Kelvaro(QWidget* parent = nullptr);

  // Click handlers of the control arrays Command1 and Option1.
  void Command1_Click(std::int16_t Index);
  void Option1_Click(std::int16_t Index);

 private:
  void TellOverflow(const OverflowError& error);

  Controls controls_;
  QButtonGroup command1_;
  QButtonGroup option1_;
  bool pressedChosenOption_ = false;
  Operands operands_;
};

}  // namespace kelvaro
