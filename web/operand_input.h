// What an operand box takes, however text arrives: typed, pasted, dropped, from an input method
// or set by an assistive tool, only what fits, through the browser's own editing so that Undo
// takes it back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "web/dom.h"

namespace kelvaro {

// Text that operand box `box` refused, and whether that left it full.
struct Refusal {
  std::size_t box;
  bool full;
};

// An input method's composition in an operand box: the box, and its text around the selection
// when the composition began.
struct Composition {
  val box = val::null();
  std::string before;
  std::string after;
};

// Takes over an operand box of the page's markup: its limit counts characters from here on, and
// what was typed into it before is cut to what it takes.
void AttachOperand(val& box);

std::optional<Refusal> OnOperandBeforeInput(val event);
void OnOperandInput(val event);
void OnOperandCompositionStart(Composition& composition, val event);
std::optional<Refusal> OnOperandCompositionEnd(Composition& composition, val event);
void OnOperandDrag(val event);

}  // namespace kelvaro
