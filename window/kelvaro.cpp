#include "window/kelvaro.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "calc/report.h"
#include "runtime/overflow_error.h"
#include "window/boxes.h"
#include "window/overflow_message.h"
#include "window/truth_tables.h"

namespace kelvaro {

Kelvaro::Kelvaro(QWidget* parent)
    : QWidget(parent), controls_(BuildForm(*this, kWindow, kControls)) {
  ConnectClicks("Command1", &Kelvaro::Command1_Click);
  ConnectClicks("Option1", &Kelvaro::Option1_Click);
  controls_.Find("Text2", 0).setFocus();
}

void Kelvaro::Command1_Click(std::int16_t Index) {
  if (Index != 0) return;
  LineEditBox first(controls_.Get<QLineEdit>("Text2", 0));
  LineEditBox second(controls_.Get<QLineEdit>("Text2", 1));
  OutputBox output(controls_.Get<QPlainTextEdit>("Text1", 0));
  Calculate(first, second, output, operands_);
}

void Kelvaro::Option1_Click(std::int16_t Index) {
  OutputBox(controls_.Get<QPlainTextEdit>("Text1", 0)).SetText(TruthTableText(Index));
}

// Each element's click reaches the array's handler with the element's index. An overflow ends
// the handler, never the program: the user is told what did not fit and the window goes on.
void Kelvaro::ConnectClicks(std::string_view array, void (Kelvaro::*handler)(std::int16_t)) {
  for (const ControlArrays::Element& element : controls_.elements()) {
    if (element.definition->name != array) continue;
    const auto index = static_cast<std::int16_t>(element.definition->index);
    auto* button = qobject_cast<QAbstractButton*>(element.widget);
    connect(button, &QAbstractButton::clicked, this, [this, handler, index] {
      try {
        (this->*handler)(index);
      } catch (const OverflowError& error) {
        auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), OverflowMessage(error),
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
      }
    });
  }
}

}  // namespace kelvaro
