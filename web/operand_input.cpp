#include "web/operand_input.h"

#include <optional>
#include <string>
#include <vector>

#include "runtime/operand_text.h"
#include "tables/form.h"
#include "web/events.h"

namespace kelvaro {
namespace {

// User-perceived characters, by the browser's Unicode tables. A browser without Intl.Segmenter
// (Firefox before 125) counts code points, as the page did before.
class SegmenterBreaks : public CharacterBreaks {
 public:
  std::vector<std::size_t> Ends(std::string_view text) const override {
    static const val segmenter = val::global("Intl")["Segmenter"].isUndefined()
                                     ? val::undefined()
                                     : val::global("Intl")["Segmenter"].new_();
    const val string(std::string{text});
    const bool graphemes = !segmenter.isUndefined();
    const val pieces = val::global("Array").call<val>(
        "from", graphemes ? segmenter.call<val>("segment", string) : string);
    const auto count = pieces["length"].as<std::size_t>();
    std::vector<std::size_t> ends;
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < count; ++i) {
      bytes += (graphemes ? pieces[i]["segment"] : pieces[i]).as<std::string>().size();
      ends.push_back(bytes);
    }
    return ends;
  }
};

// A JavaScript string offered to a box, converted to UTF-8 only as far as it is read.
class OfferedString : public OfferedText {
 public:
  explicit OfferedString(const val& text) : text_(text) {}

  std::string Prefix(std::size_t size) const override {
    const auto length = text_["length"].as<std::size_t>();
    std::size_t units = std::min(size, length);
    const bool high = units > 0 && units < length &&
                      (text_.call<unsigned>("charCodeAt", units - 1) & 0xFC00) == 0xD800;
    if (high) ++units;  // not half of a surrogate pair
    return text_.call<std::string>("slice", 0, units);
  }

 private:
  const val& text_;
};

std::string Fitting(std::string_view before, const val& inserted, std::string_view after,
                    std::size_t limit) {
  return FittingText(before, OfferedString(inserted), after, limit, SegmenterBreaks());
}

// The box's text before and after its selection (which counts UTF-16 units, as JavaScript does).
std::string Before(const val& box) {
  return box["value"].call<val>("slice", 0, box["selectionStart"]).as<std::string>();
}

std::string After(const val& box) {
  return box["value"].call<val>("slice", box["selectionEnd"]).as<std::string>();
}

// The table's row of the operand box `index`.
const ControlDefinition& Operand(int index) {
  return Find(kControls, {ControlArray::Text2, index});
}

std::size_t Limit(int index) { return static_cast<std::size_t>(Operand(index).traits.maxLength); }

std::size_t LimitOf(const val& event) { return Limit(IndexOf(event)); }

// Puts `text` in place of the box's selection through the browser's own editing, so that Undo
// takes it back; where the browser refuses (execCommand is deprecated, and may say false), by
// hand, with the input event an edit brings.
void Insert(val& box, const std::string& text) {
  // Inserting nothing is no edit to the browser: over a selection it is a delete.
  const char* command = text.empty() ? "delete" : "insertText";
  if (Document().call<bool>("execCommand", val(command), val(false), val(text))) return;
  box.call<void>("setRangeText", val(text), box["selectionStart"], box["selectionEnd"], val("end"));
  val init = val::object();
  init.set("inputType", "insertText");
  init.set("data", text);
  box.call<bool>("dispatchEvent", val::global("InputEvent").new_(val("input"), init));
}

// What the box holds, cut to what fits: the last word when an edit could not be cut on its way in.
void KeepFitting(val& box, std::size_t limit) {
  const val text = box["value"];
  const std::string fitting = Fitting({}, text, {}, limit);
  if (!text.strictlyEquals(val(fitting))) box.set("value", fitting);
}

// The operand box `index` refused text, which leaves it holding `text`.
Refusal Refused(int index, const std::string& text) {
  return {static_cast<std::size_t>(index), CharacterCount(text, SegmenterBreaks()) >= Limit(index)};
}

}  // namespace

void AttachOperand(val& box) {
  box.call<void>("removeAttribute", val("maxlength"));
  Listen(box, "beforeinput", Handler::OperandBeforeInput);
  Listen(box, "input", Handler::OperandInput);
  Listen(box, "input", Handler::OperandEdited);
  Listen(box, "compositionstart", Handler::OperandCompositionStart);
  Listen(box, "compositionend", Handler::OperandCompositionEnd);
  Listen(box, "dragenter", Handler::OperandDrag);
  Listen(box, "dragover", Handler::OperandDrag);
  KeepFitting(box, Limit(Index(box)));
}

// Typing, pasting and dropping put in only what fits, through the browser's own editing, so
// that Undo takes it back.
std::optional<Refusal> OnOperandBeforeInput(val event) {
  const std::string type = event["inputType"].as<std::string>();
  val data = event["data"];
  if (data.isNull() || data.isUndefined()) {
    val transfer = event["dataTransfer"];
    if (transfer.isNull() || transfer.isUndefined()) return std::nullopt;
    data = transfer.call<val>("getData", val("text/plain"));
  }
  // A composition is cut when it ends (OnOperandCompositionEnd).
  if (type.rfind("insert", 0) != 0 || type == "insertCompositionText" ||
      type == "insertFromComposition") {
    return std::nullopt;
  }
  val box = event["currentTarget"];
  const std::string before = Before(box);
  const std::string after = After(box);
  const bool selected = !box["selectionStart"].strictlyEquals(box["selectionEnd"]);
  const std::optional<std::string> replacement =
      Replacement(before, selected, OfferedString(data), after, LimitOf(event), SegmenterBreaks());
  if (replacement && data.strictlyEquals(val(*replacement))) return std::nullopt;
  event.call<void>("preventDefault");
  const Refusal refusal = Refused(IndexOf(event), before + replacement.value_or("") + after);
  if (replacement) {
    // Setting the selection again closes the browser's open typing step, so that Undo takes
    // back this edit alone.
    box.call<void>("setSelectionRange", box["selectionStart"], box["selectionEnd"]);
    Insert(box, *replacement);
  }
  return refusal;
}

// What came in some other way (an assistive tool) is cut to what fits. An input method's text
// is left alone while it is composed.
void OnOperandInput(val event) {
  if (event["isComposing"].as<bool>()) return;
  val box = event["currentTarget"];
  KeepFitting(box, LimitOf(event));
}

void OnOperandCompositionStart(Composition& composition, val event) {
  composition.box = event["currentTarget"];
  composition.before = Before(composition.box);
  composition.after = After(composition.box);
}

// A composed text that does not fit is taken back and only what fits is put in its place, as one
// edit, so that Undo takes back the cut composition as it does a cut paste. That needs the text
// around it to be what it was when the composition began; where it is not (an input method that
// rewrote the text before the caret, or whose start never came), the box keeps what it holds,
// cut to fit.
std::optional<Refusal> OnOperandCompositionEnd(Composition& composition, val event) {
  val box = event["currentTarget"];
  const bool started = composition.box.strictlyEquals(box);
  composition.box = val::null();
  const std::string text = box["value"].as<std::string>();
  const std::string& before = composition.before;
  const std::string& after = composition.after;
  if (!started || text.size() < before.size() + after.size() || !text.starts_with(before) ||
      !text.ends_with(after)) {
    KeepFitting(box, LimitOf(event));
    return std::nullopt;
  }
  const std::string composed =
      text.substr(before.size(), text.size() - before.size() - after.size());
  const std::string fitting = Fitting(before, val(composed), after, LimitOf(event));
  if (fitting == composed) return std::nullopt;
  const Refusal refusal = Refused(IndexOf(event), before + fitting + after);
  Document().call<bool>("execCommand", val("undo"), val(false), val::null());
  // The text around the composition is the box's own now, so it may be written back.
  if (box["value"].as<std::string>() != before + after) box.set("value", before + after);
  const val start = val(before)["length"];
  box.call<void>("setSelectionRange", start, start);
  if (!fitting.empty()) Insert(box, fitting);
  return refusal;
}

// A drop only ever copies, so the page or program it came from keeps its text.
void OnOperandDrag(val event) {
  val transfer = event["dataTransfer"];
  if (!transfer.isNull() && !transfer.isUndefined()) transfer.set("dropEffect", "copy");
}

}  // namespace kelvaro
