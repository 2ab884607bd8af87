#include "window/kelvaro.h"

#include <QCoreApplication>
#include <initializer_list>
#include <utility>

#include "window/boxes.h"
#include "window/destroy_watch.h"
#include "window/to_qstring.h"

namespace kelvaro {

namespace {

template <std::size_t N, typename T>
void Group(QButtonGroup& group, const std::array<T*, N>& buttons) {
  for (std::size_t index = 0; index < N; ++index) {
    group.addButton(buttons[index], static_cast<int>(index));
  }
}

}  // namespace

Kelvaro::Kelvaro(QWidget* parent)
    : MainWindow(parent), controls_(BuildForm(*this, kWindow, kControls)) {
  Group(command1_, controls_.Command1);
  Group(option1_, controls_.Option1);

  connect(&command1_, &QButtonGroup::idClicked, this,
          [this](int id) { Command1_Click(static_cast<std::int16_t>(id)); });
  // An option shows its table when it becomes chosen, whatever chose it: the mouse, a key or a
  // screen reader's toggle. Clicking the option that is already chosen shows it again.
  connect(&option1_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) Option1_Click(static_cast<std::int16_t>(id));
  });
  connect(&option1_, &QButtonGroup::idPressed, this,
          [this](int id) { pressedChosenOption_ = option1_.button(id)->isChecked(); });
  connect(&option1_, &QButtonGroup::idClicked, this, [this](int id) {
    if (std::exchange(pressedChosenOption_, false)) Option1_Click(static_cast<std::int16_t>(id));
  });
  // A full box tells its limit once the keys pause.
  limitPause_.setSingleShot(true);
  limitPause_.setInterval(LimitNews::kPauseMilliseconds);
  connect(&limitPause_, &QTimer::timeout, this,
          [this] { status_.Tell(ToQString(limitNews_.Paused())); });
  for (std::size_t box = 0; box < controls_.Text2.size(); ++box) {
    connect(controls_.Text2[box], &OperandEdit::refused, this, [this, box] { TellIfFull(box); });
    connect(controls_.Text2[box], &QLineEdit::textEdited, this,
            [this, box] { limitNews_.Edited(box); });
  }
  controls_.Text2[0]->setFocus();

  OnDestroyedByOthers(*this, [] {
    qCritical("Kelvaro: another program destroyed the window, so Kelvaro ends.");
    QCoreApplication::exit(1);
  });
}

void Kelvaro::Command1_Click(std::int16_t Index) {
  if (Index != 0) return;
  LineEditBox first(*controls_.Text2[0]);
  LineEditBox second(*controls_.Text2[1]);
  OutputBox output(*controls_.Text1[0]);
  // The user is told what did not fit, else what the report says of the operands.
  if (const auto told = controller_.Calculate(first, second, output)) {
    TellOverflow(*told);
  } else {
    const QPlainTextEdit& box = *controls_.Text1[0];
    status_.Tell(ToQString(
        ReportStatus(box.accessibleName().toStdString(), box.toPlainText().toStdString())));
  }
}

void Kelvaro::Option1_Click(std::int16_t Index) {
  OutputBox output(*controls_.Text1[0]);
  Controller::ShowTruthTable(static_cast<std::size_t>(Index), output);
  TellOutput();
}

// A screen reader hears that the output box has changed, and its first line, with the focus
// left where it is: "Резултат: Побитова сума Или". After a whole report it hears the operands.
void Kelvaro::TellOutput() {
  const QPlainTextEdit& output = *controls_.Text1[0];
  status_.Tell(ToQString(
      OutputStatus(output.accessibleName().toStdString(), output.toPlainText().toStdString())));
}

void Kelvaro::TellIfFull(std::size_t box) {
  const OperandEdit& edit = *controls_.Text2[box];
  const ControlDefinition& control = Find(kControls, {ControlArray::Text2, static_cast<int>(box)});
  if (limitNews_.Refused(box, edit.IsFull(), edit.accessibleName().toStdString(),
                         control.traits.maxLength)) {
    limitPause_.start();
  }
}

void Kelvaro::TellOverflow(const std::string& message) {
  if (!alert_) {
    alert_ = new QMessageBox(QMessageBox::Warning, windowTitle(), {}, QMessageBox::Ok, this);
    connect(alert_, &QMessageBox::finished, this, &Kelvaro::EndAlert);
    // Once another client has destroyed it, it can neither be seen nor closed: the window goes
    // on, and the next overflow makes a new one.
    OnDestroyedByOthers(*alert_, [this] {
      QMessageBox* destroyed = std::exchange(alert_, nullptr);
      destroyed->disconnect(this);
      destroyed->hide();
      destroyed->deleteLater();
      EndAlert();
    });
  }
  if (alert_->isVisible()) return;
  alert_->setText(ToQString(message));
  // The message box blocks the mouse and the keys, not what an assistive tool asks of a control.
  focusBeforeAlert_ = focusWidget();
  SetInputsEnabled(false);
  alert_->open();
}

void Kelvaro::EndAlert() {
  SetInputsEnabled(true);
  // Without a window manager nobody gives the window the keyboard back.
  activateWindow();
  if (focusBeforeAlert_) focusBeforeAlert_->setFocus(Qt::OtherFocusReason);
  TellOutput();
}

void Kelvaro::SetInputsEnabled(bool enabled) {
  for (QWidget* input : std::initializer_list<QWidget*>{
           controls_.Text2[0], controls_.Text2[1], controls_.Command1[0], controls_.Frame1[0]}) {
    input->setEnabled(enabled);
  }
}

}  // namespace kelvaro
