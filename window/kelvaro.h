// The program's one window. It is built from its stored definition; its two handlers run the
// calculation and show a truth table, and an overflow that stops a calculation is told to the
// user while the window goes on.
#pragma once

#include <QWidget>
#include <cstdint>

#include "calc/number_model.h"
#include "window/builder.h"

namespace kelvaro {

class Kelvaro : public QWidget {
 public:
  explicit Kelvaro(QWidget* parent = nullptr);

  // Click handlers of the control arrays Command1 and Option1.
  void Command1_Click(std::int16_t Index);
  void Option1_Click(std::int16_t Index);

 private:
  void ConnectClicks(std::string_view array, void (Kelvaro::*handler)(std::int16_t));

  ControlArrays controls_;
  Operands operands_;
};

}  // namespace kelvaro
