// The program's one window. It is built from its stored definition; its two handlers run the
// calculation and show a truth table, and an overflow that stops a calculation is told to the
// user while the window goes on. While that message is open, nothing of the window acts,
// however it is asked to: by the mouse, the keys or an assistive tool.
#pragma once

#include <QButtonGroup>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "calc/controller.h"
#include "calc/status.h"
#include "window/accessibility.h"
#include "window/builder.h"

namespace kelvaro {

class Kelvaro : public MainWindow {
  Q_OBJECT

 public:
  explicit Kelvaro(QWidget* parent = nullptr);

  // Click handlers of the control arrays Command1 and Option1.
  void Command1_Click(std::int16_t Index);
  void Option1_Click(std::int16_t Index);

 private:
  void TellOutput();
  void TellIfFull(std::size_t box);
  void TellOverflow(const std::string& message);
  void EndAlert();
  void SetInputsEnabled(bool enabled);

  Controls controls_;
  QButtonGroup command1_;
  QButtonGroup option1_;
  Status status_{this};
  LimitNews limitNews_;
  QTimer limitPause_;
  bool pressedChosenOption_ = false;
  Controller controller_;
  QMessageBox* alert_ = nullptr;  // one for the window's life, made at the first overflow
  QPointer<QWidget> focusBeforeAlert_;
};

}  // namespace kelvaro
