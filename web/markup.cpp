#include "web/markup.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "tables/overflow_message.h"

namespace kelvaro {
namespace {

// The font the page brings along (kelvaro.css's @font-face), for devices that have none of the
// window's.
constexpr std::string_view kWebFont = "Kelvaro Serif";

// The text as HTML holds it, in an element or an attribute's quotes; a line break is one LF, as
// the browser keeps it anyway.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\r':
        if (i + 1 < text.size() && text[i + 1] == '\n') break;
        escaped += '\n';
        break;
      default:
        escaped += text[i];
    }
  }
  return escaped;
}

// The pieces one after the other, each appended in place: no string is put in front of another,
// which GCC 12 at -O3 warns of wrongly (-Wrestrict).
std::string Joined(std::initializer_list<std::string_view> pieces) {
  std::string joined;
  for (const std::string_view piece : pieces) joined += piece;
  return joined;
}

std::string Attribute(std::string_view name, std::string_view value) {
  return Joined({" ", name, "=\"", Escaped(value), "\""});
}

// The start tag of `element` with its id, open for more attributes; and its end tag.
std::string Open(const PageElement& element) {
  return Joined({"<", element.tag, Attribute("id", element.id)});
}

std::string Close(const PageElement& element) { return Joined({"</", element.tag, ">"}); }

// The id of the row that holds an option's radio button and its text.
std::string RowId(const ControlDefinition& option) {
  return ElementId({option.array, option.index}) + "-row";
}

// What every control's element carries: its id, and its index, which the handlers read.
std::string Common(const ControlDefinition& control) {
  return Attribute("id", ElementId({control.array, control.index})) +
         Attribute("data-index", std::to_string(control.index));
}

std::string Control(const ControlDefinition& control, bool focused) {
  const Traits& traits = control.traits;
  const std::string text = Escaped(control.text);
  const std::string tag(ElementTag(control));
  std::string attributes = Common(control);
  if (control.kind != ControlKind::OptionButton) attributes += Attribute("class", "control");
  if (!traits.accessibleName.empty()) attributes += Attribute("aria-label", traits.accessibleName);
  if (focused) attributes += " autofocus";
  switch (control.kind) {
    case ControlKind::Label:
      if (traits.buddy) attributes += Attribute("for", ElementId(*traits.buddy));
      return "<" + tag + attributes + ">" + text + "</" + tag + ">\n";
    case ControlKind::TextBox:
      if (traits.multiLine) {
        // Read-only until the page takes it over: Chromium tells a screen reader of no caret
        // move in a read-only box, so the page lets the browser edit it and undoes every edit
        // instead. Assistive tools are told it is read-only (Firefox heeds aria-readonly only
        // with the role given), and a phone shows no keyboard for it. The line break after the
        // tag is the parser's, never the text's.
        return "<" + tag + attributes +
               " role=\"textbox\" aria-readonly=\"true\" inputmode=\"none\" spellcheck=\"false\""
               " readonly>\n" +
               text + "</" + tag + ">\n";
      }
      // HTML counts a limit in UTF-16 units, never more than the characters the box takes; the
      // page counts characters once it has taken the box over.
      if (traits.maxLength > 0)
        attributes += Attribute("maxlength", std::to_string(traits.maxLength));
      if (!control.text.empty()) attributes += Attribute("value", control.text);
      return "<" + tag + attributes + " type=\"text\" autocomplete=\"off\" spellcheck=\"false\">\n";
    case ControlKind::CommandButton:
      return "<" + tag + attributes + " type=\"button\">" + text + "</" + tag + ">\n";
    case ControlKind::Frame:
      return "<" + tag + attributes + "><legend>" + text + "</legend>\n";
    case ControlKind::OptionButton:
      return "<label" + Attribute("id", RowId(control)) + Attribute("class", "control") + "><" +
             tag + attributes + " type=\"radio\"" + Attribute("name", ArrayName(control.array)) +
             ">" + text + "</label>\n";
  }
  return {};
}

// A length of the table as a declaration of `property`, in pixels.
std::string Length(std::string_view property, int twips) {
  return std::string(property) + ":" + std::to_string(Pixels(twips)) + "px;";
}

std::string Colour(const Rgb& rgb) {
  return "background-color:rgb(" + std::to_string(rgb.red) + "," + std::to_string(rgb.green) + "," +
         std::to_string(rgb.blue) + ");";
}

std::string Rule(const std::string& selector, std::string declarations) {
  declarations.pop_back();  // the last semicolon
  return selector + "{" + declarations + "}\n";
}

}  // namespace

std::string WindowMarkup(const WindowDefinition& window,
                         std::span<const ControlDefinition> controls) {
  CheckTable(controls);
  const std::vector<const ControlDefinition*> focus = FocusOrder(controls);
  std::string markup = Joined({Open(kWindowElement), ">\n"});
  // The controls a frame holds come just after it in the reading order; its end comes after
  // them, before the next control that it does not hold.
  const ControlDefinition* frame = nullptr;
  for (const ControlDefinition* control : ReadingOrder(controls)) {
    const bool held =
        control->traits.container && &Find(controls, *control->traits.container) == frame;
    if (frame && !held) {
      markup += "</fieldset>\n";
      frame = nullptr;
    }
    markup += Control(*control, !focus.empty() && focus.front() == control);
    if (control->kind == ControlKind::Frame) frame = control;
  }
  if (frame) markup += "</fieldset>\n";
  // The message, closed until an overflow is told; its button's row is no form, which a screen
  // reader would announce as one. The status region is there from the start, as screen readers
  // watch only a live region they have met.
  const std::string title =
      Joined({Open(kMessageTitleElement), ">", Escaped(Caption(window, window.address)),
              Close(kMessageTitleElement)});
  const std::string text = Joined({Open(kMessageTextElement), ">", Close(kMessageTextElement)});
  const std::string button = Joined({Open(kMessageButtonElement), " type=\"button\">",
                                     Escaped(kMessageButton), Close(kMessageButtonElement)});
  markup += Joined({Open(kMessageElement), " aria-modal=\"true\"",
                    Attribute("aria-labelledby", kMessageTitleElement.id),
                    Attribute("aria-describedby", kMessageTextElement.id), ">", title, text, "<div>",
                    button, "</div>", Close(kMessageElement), "\n"});
  markup += Joined({Open(kStatusElement), " class=\"status\" role=\"status\"",
                    " aria-live=\"polite\">", Close(kStatusElement), "\n"});
  return Joined({markup, Close(kWindowElement), "\n"});
}

std::string WindowStyles(const WindowDefinition& window,
                         std::span<const ControlDefinition> controls,
                         std::span<const NarrowRow> narrow) {
  CheckTable(controls);
  std::string families;
  for (const std::string_view family : window.fontFamilies) {
    families += Joined({"\"", family, "\","});
  }
  // The narrow layout's grid, whose areas are named by the controls' ids.
  std::string areas;
  for (const NarrowRow& row : narrow) {
    for (const ControlRef& cell : row) Find(controls, cell);  // each names a control of the table
    areas += Joined({" \"", ElementId(row[0]), " ", ElementId(row[1]), "\""});
  }
  std::string styles =
      Rule(Joined({"#", kWindowElement.id}),
           Joined({Length("--width", window.clientWidth), Length("--height", window.clientHeight),
                   "--margin:", std::to_string(kPageMargin), "px;", Colour(window.background),
                   "font-family:", families, "\"", kWebFont, "\",serif;font-size:",
                   std::to_string(window.fontPointSize), "pt;grid-template-areas:", areas, ";"}));
  // The stored place, which only the stored window's layout uses (kelvaro.css), and the control's
  // cell of the narrow layout.
  for (const ControlDefinition* control : ReadingOrder(controls)) {
    const std::string id = ElementId({control->array, control->index});
    std::string declarations =
        Joined({Length("--left", control->left), Length("--top", control->top),
                Length("--width", control->width), Length("--height", control->height)});
    if (control->background) declarations += Colour(*control->background);
    if (control->traits.centred) declarations += "text-align:center;";
    const bool inGrid = std::any_of(narrow.begin(), narrow.end(), [&](const NarrowRow& row) {
      return &Find(controls, row[0]) == control || &Find(controls, row[1]) == control;
    });
    if (inGrid) declarations += Joined({"grid-area:", id, ";"});
    const bool option = control->kind == ControlKind::OptionButton;
    styles += Rule(Joined({"#", option ? RowId(*control) : id}), declarations);
  }
  return styles;
}

std::string Filled(std::string_view text, std::span<const Placeholder> placeholders) {
  std::string filled;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t open = text.find("{{", at);
    if (open == std::string_view::npos) {
      filled += text.substr(at);
      break;
    }
    const std::size_t close = text.find("}}", open);
    if (close == std::string_view::npos) throw std::runtime_error("a {{ is never closed");
    const std::string_view name = text.substr(open + 2, close - open - 2);
    const auto found = std::find_if(placeholders.begin(), placeholders.end(),
                                    [&](const Placeholder& p) { return p.name == name; });
    if (found == placeholders.end()) {
      throw std::runtime_error(Joined({"no such name: {{", name, "}}"}));
    }
    filled += text.substr(at, open - at);
    filled += found->value;
    at = close + 2;
  }
  return filled;
}

std::vector<Placeholder> PageNames(const WindowDefinition& window,
                                   std::span<const ControlDefinition> controls) {
  return {{"window", std::string(kWindowElement.id)},
          {"message", std::string(kMessageElement.id)},
          {"start-failed", std::string(kStartFailedElement.id)},
          {"no-script", std::string(kNoScriptElement.id)},
          {"download", std::string(kDownloadElement.id)},
          {"stored-layout", StoredLayoutMedia(window)},
          {"clicked", ClickedSelector(controls)}};
}

std::string PageWithWindow(std::string_view page, const WindowDefinition& window,
                           std::span<const ControlDefinition> controls) {
  constexpr std::string_view kMarkup = "{{window-markup}}";
  const std::size_t at = page.find(kMarkup);
  if (at == std::string_view::npos || page.find(kMarkup, at + 1) != std::string_view::npos) {
    throw std::runtime_error(Joined({"the page holds no single ", kMarkup}));
  }
  std::vector<Placeholder> names = PageNames(window, controls);
  names.push_back({"window-markup", WindowMarkup(window, controls)});
  return Filled(page, names);
}

}  // namespace kelvaro
