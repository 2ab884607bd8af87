// What assistive technology reads and edits in the text boxes. Qt 6.4's own line edit
// interface spins for ever when asked for the word or sentence at the end of its text, so the
// boxes carry interfaces of their own: every question about an offset is answered at once.
#pragma once

#include <QAccessibleInterface>

namespace kelvaro {

class OperandEdit;
class OutputEdit;

QAccessibleInterface* CreateOperandInterface(OperandEdit* edit);
QAccessibleInterface* CreateOutputInterface(OutputEdit* edit);

}  // namespace kelvaro
