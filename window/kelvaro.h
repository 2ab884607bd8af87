// The program's one window, built from its stored definition: the Qt face of the controller, which
// holds the window's behaviour. An overflow that stops a calculation is told in a message box
// while the window goes on; while it is open, nothing of the window acts, however it is asked
// to: by the mouse, the keys or an assistive tool.
#pragma once

#include <QButtonGroup>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <string>

#include "controller/controller.h"
#include "controller/view.h"
#include "window/accessibility.h"
#include "window/boxes.h"
#include "window/builder.h"

namespace kelvaro {

class Kelvaro : public MainWindow, private View {
  Q_OBJECT

 public:
  explicit Kelvaro(QWidget* parent = nullptr);

 private:
  TextBox& Operand(std::size_t index) override { return operands_.at(index); }
  TextTarget& Output() override { return output_; }
  void Tell(const std::string& news) override;
  void OpenMessage(const std::string& text) override;
  void SetInert(bool inert) override;
  void KeepFocus() override { focusBeforeMessage_ = focusWidget(); }
  void RestoreFocus() override;
  void WaitForPause(int milliseconds) override { keysPause_.start(milliseconds); }

  Controls controls_;
  std::array<LineEditBox, ArraySize(ControlArray::Text2)> operands_;
  OutputBox output_;
  QButtonGroup command1_;
  QButtonGroup option1_;
  Status status_{this};
  bool pressedChosenOption_ = false;
  QTimer keysPause_;
  QMessageBox* message_ = nullptr;  // one for the window's life, made at the first overflow
  QPointer<QWidget> focusBeforeMessage_;
  Controller controller_{*this};
};

}  // namespace kelvaro
