// What an operand box takes, however text arrives: typed, pasted, dropped, from an input method
// or set by an assistive tool, only what fits, through the browser's own editing so that Undo
// takes it back; and a box that refused text for being full says so.
#pragma once

#include "web/dom.h"

namespace kelvaro {

// Takes over an operand box of the page's markup: its limit counts characters from here on, and
// what was typed into it before is cut to what it takes.
void AttachOperand(val& box);

void OnOperandBeforeInput(val event);
void OnOperandInput(val event);
void OnOperandEdited(val event);
void OnLimitPause(val);
void OnOperandCompositionStart(val event);
void OnOperandCompositionEnd(val event);
void OnOperandDrag(val event);

}  // namespace kelvaro
