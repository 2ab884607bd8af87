#include "window/kelvaro.h"

#include <QCoreApplication>
#include <utility>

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
    : MainWindow(parent),
      controls_(BuildForm(*this, kWindow, kControls)),
      operands_{LineEditBox(*controls_.Text2[0]), LineEditBox(*controls_.Text2[1])},
      output_(*controls_.Text1[0]) {
  Group(command1_, controls_.Command1);
  Group(option1_, controls_.Option1);

  connect(&command1_, &QButtonGroup::idClicked, this,
          [this](int id) { controller_.Command1_Click(static_cast<std::int16_t>(id)); });
  // An option shows its table when it becomes chosen, whatever chose it: the mouse, a key or a
  // screen reader's toggle. Clicking the option that is already chosen shows it again.
  connect(&option1_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) controller_.Option1_Click(static_cast<std::int16_t>(id));
  });
  connect(&option1_, &QButtonGroup::idPressed, this,
          [this](int id) { pressedChosenOption_ = option1_.button(id)->isChecked(); });
  connect(&option1_, &QButtonGroup::idClicked, this, [this](int id) {
    if (std::exchange(pressedChosenOption_, false)) {
      controller_.Option1_Click(static_cast<std::int16_t>(id));
    }
  });
  for (std::size_t box = 0; box < controls_.Text2.size(); ++box) {
    OperandEdit* edit = controls_.Text2[box];
    connect(edit, &OperandEdit::refused, this,
            [this, edit, box] { controller_.OperandRefused(box, edit->IsFull()); });
    connect(edit, &QLineEdit::textEdited, this, [this, box] { controller_.OperandEdited(box); });
  }
  keysPause_.setSingleShot(true);
  connect(&keysPause_, &QTimer::timeout, this, [this] { controller_.KeysPaused(); });
  controls_.Text2[0]->setFocus();

  OnDestroyedByOthers(*this, [] {
    qCritical("Kelvaro: another program destroyed the window, so Kelvaro ends.");
    QCoreApplication::exit(1);
  });
}

// Qt 6.4 has no announcement for assistive tools; a notification tells it, with the focus left
// where it is: "Резултат: Побитова сума Или".
void Kelvaro::Tell(const std::string& news) { status_.Tell(ToQString(news)); }

void Kelvaro::OpenMessage(const std::string& text) {
  if (!message_) {
    message_ = new QMessageBox(QMessageBox::Warning, windowTitle(), {}, QMessageBox::Ok, this);
    connect(message_, &QMessageBox::finished, this, [this] { controller_.MessageClosed(); });
    // Once another client has destroyed it, it can neither be seen nor closed: the window goes
    // on, and the next overflow makes a new one.
    OnDestroyedByOthers(*message_, [this] {
      QMessageBox* destroyed = std::exchange(message_, nullptr);
      destroyed->disconnect(this);
      destroyed->hide();
      destroyed->deleteLater();
      controller_.MessageClosed();
    });
  }
  message_->setText(ToQString(text));
  message_->open();
}

// The message box blocks the mouse and the keys, not what an assistive tool asks of a control:
// every control that acts stops until it closes. The output box and the labels only show, and
// stay as they are.
void Kelvaro::SetInert(bool inert) {
  for (const ControlDefinition& control : kControls) {
    if (!Acts(control)) continue;
    controls_.With({control.array, control.index},
                   [inert](QWidget* widget) { widget->setEnabled(!inert); });
  }
}

void Kelvaro::RestoreFocus() {
  // Without a window manager nobody gives the window the keyboard back.
  activateWindow();
  if (focusBeforeMessage_) focusBeforeMessage_->setFocus(Qt::OtherFocusReason);
}

}  // namespace kelvaro
