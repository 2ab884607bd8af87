#include "controller/controller.h"

#include "calc/report.h"
#include "calc/status.h"
#include "runtime/overflow_error.h"
#include "tables/form.h"
#include "tables/overflow_message.h"
#include "tables/truth_tables.h"

namespace kelvaro {
namespace {

// Option k shows the truth table of operation k: one of each for every operation.
static_assert(ArraySize(ControlArray::Option1) == kOperations.size());
static_assert(std::tuple_size_v<decltype(kTruthTables)> == kOperations.size());

// The output box as the calculation writes it, noting what it then shows.
class ShownOutput : public TextTarget {
 public:
  ShownOutput(TextTarget& box, std::string& shown) : box_(box), shown_(shown) {}

  void SetText(const std::string& text) override {
    shown_ = text;
    box_.SetText(text);
  }

 private:
  TextTarget& box_;
  std::string& shown_;
};

const ControlDefinition& OutputBox() { return Find(kControls, {ControlArray::Text1}); }

const ControlDefinition& OperandBox(std::size_t box) {
  return Find(kControls, {ControlArray::Text2, static_cast<int>(box)});
}

std::string_view OutputName() { return AccessibleName(kControls, OutputBox()); }

}  // namespace

Controller::Controller(View& view) : view_(view), output_(OutputBox().text) {}

void Controller::Command1_Click(std::int16_t Index) {
  if (Index != 0 || messageOpen_) return;
  ShownOutput output(view_.Output(), output_);
  try {
    Calculate(view_.Operand(0), view_.Operand(1), output, operands_);
  } catch (const OverflowError& error) {
    // An overflow ends the calculation, never the program: what the calculation wrote stays, and
    // the message says what did not fit while nothing else of the window answers.
    messageOpen_ = true;
    view_.KeepFocus();
    view_.SetInert(true);
    view_.OpenMessage(OverflowMessage(error));
    return;
  }
  view_.Tell(ReportStatus(OutputName(), output_));
}

void Controller::Option1_Click(std::int16_t Index) {
  if (messageOpen_) return;
  Show(TruthTableText(static_cast<std::size_t>(Index)));
  view_.Tell(OutputStatus(OutputName(), output_));
}

void Controller::MessageClosed() {
  if (!messageOpen_) return;
  messageOpen_ = false;
  view_.SetInert(false);
  view_.RestoreFocus();
  view_.Tell(OutputStatus(OutputName(), output_));
}

void Controller::OperandRefused(std::size_t box, bool full) {
  const ControlDefinition& control = OperandBox(box);
  if (limitNews_.Refused(box, full, AccessibleName(kControls, control), control.traits.maxLength)) {
    view_.WaitForPause(LimitNews::kPauseMilliseconds);
  }
}

void Controller::OperandEdited(std::size_t box) { limitNews_.Edited(box); }

void Controller::KeysPaused() { view_.Tell(limitNews_.Paused()); }

void Controller::Show(const std::string& text) {
  ShownOutput(view_.Output(), output_).SetText(text);
}

}  // namespace kelvaro
