#include "window/accessible_text.h"

#include <QAccessibleWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calc/spoken.h"
#include "window/edits.h"

namespace kelvaro {
namespace {

enum class Side { Before, At, After };

// A paragraph counts as a line: both end at a line feed, and where the widget wraps its text plays
// no part.
bool IsLines(QAccessible::TextBoundaryType type) {
  return type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary;
}

// Where the items of `type` begin and end, in order: characters as the user sees them, words
// and the gaps between them, sentences, or lines that end after a line feed (with an empty
// last line after a final line feed).
std::vector<int> Edges(const QString& text, QAccessible::TextBoundaryType type) {
  std::vector<int> edges{0};
  const int size = static_cast<int>(text.size());
  if (IsLines(type)) {
    for (int i = 0; i < size; ++i) {
      if (text[i] == u'\n') edges.push_back(i + 1);
    }
    // Pushed even when it repeats the last edge: "a\n" gives 0, 2, 2, whose item from 2 to 2 is
    // the empty last line, and an empty text gives 0, 0, one empty line.
    edges.push_back(size);
    return edges;
  }
  const QTextBoundaryFinder::BoundaryType finderType =
      type == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
      : type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                          : QTextBoundaryFinder::Sentence;
  QTextBoundaryFinder finder(finderType, text);
  // The finder gives -1 when no boundary is left, which ends the loop; 0 is in the list already.
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
    edges.push_back(static_cast<int>(at));
  }
  // An empty text keeps the single edge 0 here, so it has no character, word or sentence, though
  // it has a line.
  if (edges.back() != size) edges.push_back(size);
  return edges;
}

// The item of `type` at `offset`, or the one before or after it, of the items that `edges` bound;
// an empty text and offsets of -1 when there is none. The offset -1 stands for the end of the
// text. A caret at the very end is in the last word, sentence or line, but at no character.
QString Item(const QString& text, const std::vector<int>& edges, int offset,
             QAccessible::TextBoundaryType type, Side side, int* start, int* end) {
  *start = *end = -1;
  if (offset == -1) offset = static_cast<int>(text.size());
  if (offset < 0 || offset > text.size()) return {};
  if (type == QAccessible::NoBoundary) {
    if (side != Side::At) return {};
    *start = 0;
    *end = static_cast<int>(text.size());
    return text;
  }
  const int last = static_cast<int>(edges.size()) - 1;  // no item begins at the last edge
  int item =
      static_cast<int>(std::upper_bound(edges.begin(), edges.end(), offset) - edges.begin()) - 1;
  if (item == last && type != QAccessible::CharBoundary && item > 0) --item;
  if (side == Side::Before) --item;
  if (side == Side::After) ++item;
  if (item < 0 || item >= last) return {};
  *start = edges[item];
  *end = edges[item + 1];
  return text.mid(*start, *end - *start);
}

// The boundaries, the same for both boxes; the rest depends on the widget.
class BoxInterface : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  // The cast to the exact base matters: with several bases the text interface lies at another
  // address than the object, and a void pointer carries no type to correct that later.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override {
    return Around(offset, type, Side::Before, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    return Around(offset, type, Side::At, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override {
    return Around(offset, type, Side::After, start, end);
  }

  // Plain text, one run without attributes over the whole of it: a screen reader speaks a line
  // run by run, and an empty run would cost it the line's last character.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  // A box has one selection, index 0, so adding one replaces what was selected.
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    // An empty range at the caret drops the selection and leaves the caret where it is.
    if (index == 0) setSelection(0, cursorPosition(), cursorPosition());
  }

 private:
  // Where the items of `type` of the box's accessible `text` begin and end.
  virtual std::vector<int> ItemEdges(const QString& text,
                                     QAccessible::TextBoundaryType type) const {
    return Edges(text, type);
  }

  QString Around(int offset, QAccessible::TextBoundaryType type, Side side, int* start,
                 int* end) const {
    if (offset == -2) offset = cursorPosition();  // by convention, the caret
    const auto* face = static_cast<const QAccessibleTextInterface*>(this);
    const QString text = face->text(0, characterCount());
    const std::vector<int> edges =
        type == QAccessible::NoBoundary ? std::vector<int>{} : ItemEdges(text, type);
    return Item(text, edges, offset, type, side, start, end);
  }
};

class OperandInterface : public BoxInterface, public QAccessibleEditableTextInterface {
 public:
  explicit OperandInterface(OperandEdit* edit) : BoxInterface(edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return BoxInterface::interface_cast(type);
  }

  QString text(QAccessible::Text what) const override {
    if (what == QAccessible::Value) return edit()->text();
    return QAccessibleWidget::text(what);
  }
  void setText(QAccessible::Text what, const QString& text) override {
    if (what != QAccessible::Value) {
      QAccessibleWidget::setText(what, text);
      return;
    }
    // Setting the value replaces the whole text, under the same checks as any other edit.
    replaceText(0, characterCount(), text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = edit()->isReadOnly();
    state.selectableText = true;
    return state;
  }

  QString text(int start, int end) const override {
    // Without this, start 3 and end 2 would ask mid for length -1, which means all the rest.
    if (start > end) return {};
    return edit()->text().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(edit()->text().size()); }
  int cursorPosition() const override { return edit()->cursorPosition(); }
  void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

  int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !edit()->hasSelectedText()) return;
    *start = edit()->selectionStart();
    *end = edit()->selectionEnd();
  }
  void setSelection(int index, int start, int end) override {
    // The line edit takes a length, not an end: 2 to 5 becomes 3 characters from 2.
    if (index == 0) edit()->setSelection(start, end - start);
  }

  QRect characterRect(int offset) const override {
    const QString shown = edit()->text();
    // The caret position after the last character has no rectangle.
    if (offset < 0 || offset >= shown.size()) return {};
    // Where the box draws its text: within its frame and margins, aligned as it is.
    QStyleOptionFrame option;
    option.initFrom(edit());
    const QRect area = edit()
                           ->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit())
                           .marginsRemoved(edit()->textMargins());
    const QFontMetrics metrics(edit()->font());
    const int width = metrics.horizontalAdvance(shown);
    // The text's full width is aligned in the area first, then the width of what precedes `offset`
    // is added. With the text's left at 4 and 8 pixels a character, offset 2 begins at 20.
    const int left = QStyle::alignedRect(edit()->layoutDirection(), edit()->alignment(),
                                         QSize(width, metrics.height()), area)
                         .left();
    const QRect rect(left + metrics.horizontalAdvance(shown.left(offset)),
                     area.top() + (area.height() - metrics.height()) / 2,
                     metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
    // Qt's accessibility works in screen coordinates, so the rectangle is mapped out here and
    // offsetAtPoint maps its point back in.
    return QRect(edit()->mapToGlobal(rect.topLeft()), rect.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
  }
  // A line edit keeps its caret in sight, so moving the caret is what scrolls.
  void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }

  // Editing goes the way a paste does: only what fits, up to a line break, and undoable. While
  // the window waits for its message to be read, the box takes nothing.
  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    if (!edit()->isEnabled() || edit()->isReadOnly()) return;
    const int size = characterCount();
    // `start` is clamped first because it is the lower bound for `end`. In a text of 5, start 7
    // and end 2 both become 5, an insertion at the end.
    start = std::clamp(start, 0, size);
    end = std::clamp(end, start, size);
    // InsertFitting is given only the text, so the selection or caret set here tells it where the
    // text goes.
    edit()->setSelection(start, end - start);
    if (start == end) edit()->setCursorPosition(start);
    edit()->InsertFitting(text);
  }

 private:
  OperandEdit* edit() const { return static_cast<OperandEdit*>(widget()); }
};

// The output box's text as a listener hears it, each base-2 digit and minus sign said
// (calc/spoken.h), and where the box's own positions lie in it. The box shows, selects and copies
// its own text; a screen reader reads, and moves the caret in, this one.
class SpokenText {
 public:
  explicit SpokenText(const QString& shown) {
    const std::string text = shown.toStdString();
    int at = 0;
    for (const SpokenPiece& piece : SpokenPieces(text)) {
      const int size = static_cast<int>(QString::fromUtf8(piece.shown).size());
      const QString spoken = QString::fromUtf8(piece.spoken);
      pieces_.push_back({at, at + size, static_cast<int>(text_.size()),
                         static_cast<int>(text_.size() + spoken.size()),
                         piece.shown == piece.spoken});
      text_ += spoken;
      at += size;
    }
  }

  const QString& Text() const { return text_; }

  // The offset in the spoken text of the box's `position`. A digit or minus sign said in words
  // lies at the start of its words.
  int FromShown(int position) const {
    const Piece* piece = At(position, &Piece::shownStart, &Piece::shownEnd);
    if (!piece) return position <= 0 ? 0 : static_cast<int>(text_.size());
    return piece->spokenStart + (piece->plain ? position - piece->shownStart : 0);
  }

  // The box's position of `offset` in the spoken text: inside the words said for a digit or a
  // minus sign, the position after it.
  int ToShown(int offset) const {
    const Piece* piece = At(offset, &Piece::spokenStart, &Piece::spokenEnd);
    if (!piece) return offset <= 0 ? 0 : (pieces_.empty() ? 0 : pieces_.back().shownEnd);
    if (piece->plain) return piece->shownStart + offset - piece->spokenStart;
    return offset == piece->spokenStart ? piece->shownStart : piece->shownEnd;
  }

  // The characters a screen reader tells one at a time: the words of a digit or a minus sign
  // are one, for the one character the box shows.
  std::vector<int> CharacterEdges() const {
    std::vector<int> edges{0};
    for (const Piece& piece : pieces_) {
      if (piece.plain) {
        const std::vector<int> inside =
            Edges(text_.mid(piece.spokenStart, piece.spokenEnd - piece.spokenStart),
                  QAccessible::CharBoundary);
        for (auto edge = inside.begin() + 1; edge != inside.end(); ++edge) {
          edges.push_back(piece.spokenStart + *edge);
        }
      } else {
        edges.push_back(piece.spokenEnd);
      }
    }
    return edges;
  }

 private:
  struct Piece {
    int shownStart;
    int shownEnd;
    int spokenStart;
    int spokenEnd;
    bool plain;  // spoken as it is shown
  };

  // The piece whose [start, end) holds `at`, by the given pair of its members; else none.
  const Piece* At(int at, int Piece::*start, int Piece::*end) const {
    const auto found = std::upper_bound(pieces_.begin(), pieces_.end(), at,
                                        [&](int value, const Piece& p) { return value < p.*end; });
    return found != pieces_.end() && (*found).*start <= at ? &*found : nullptr;
  }

  std::vector<Piece> pieces_;
  QString text_;
};

class OutputInterface : public BoxInterface {
 public:
  explicit OutputInterface(OutputEdit* edit) : BoxInterface(edit, QAccessible::EditableText) {}

  QString text(QAccessible::Text what) const override {
    if (what == QAccessible::Value) return Spoken().Text();
    return QAccessibleWidget::text(what);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }

  QString text(int start, int end) const override {
    if (start > end) return {};
    return Spoken().Text().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Spoken().Text().size()); }
  int cursorPosition() const override {
    return Spoken().FromShown(edit()->textCursor().position());
  }
  void setCursorPosition(int position) override { setSelection(0, position, position); }

  int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    const QTextCursor cursor = edit()->textCursor();
    if (index != 0 || !cursor.hasSelection()) return;
    *start = Spoken().FromShown(cursor.selectionStart());
    *end = Spoken().FromShown(cursor.selectionEnd());
  }
  void setSelection(int index, int start, int end) override {
    if (index != 0) return;
    const SpokenText& spoken = Spoken();
    const int size = static_cast<int>(spoken.Text().size());
    QTextCursor cursor(edit()->document());
    cursor.setPosition(spoken.ToShown(std::clamp(start, 0, size)));
    cursor.setPosition(spoken.ToShown(std::clamp(end, 0, size)), QTextCursor::KeepAnchor);
    edit()->setTextCursor(cursor);
  }

  // Where the box shows the character that `offset` tells of.
  QRect characterRect(int offset) const override {
    const SpokenText& spoken = Spoken();
    if (offset < 0 || offset >= spoken.Text().size()) return {};
    const int start = spoken.ToShown(offset);
    const int end = std::max(spoken.ToShown(offset + 1), start + 1);
    QTextCursor cursor(edit()->document());
    cursor.setPosition(start);
    QRect rect = edit()->cursorRect(cursor);
    rect.setWidth(
        edit()->fontMetrics().horizontalAdvance(edit()->toPlainText().mid(start, end - start)));
    return QRect(edit()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inside = edit()->viewport()->mapFromGlobal(point);
    if (!edit()->viewport()->rect().contains(inside)) return -1;
    return Spoken().FromShown(edit()->cursorForPosition(inside).position());
  }
  void scrollToSubstring(int start, int end) override {
    setSelection(0, start, end);
    edit()->ensureCursorVisible();
  }

 private:
  std::vector<int> ItemEdges(const QString& text,
                             QAccessible::TextBoundaryType type) const override {
    return type == QAccessible::CharBoundary ? Spoken().CharacterEdges() : Edges(text, type);
  }

  // Made anew when the box's text has changed since it was last asked for.
  const SpokenText& Spoken() const {
    const QString shown = edit()->toPlainText();
    if (!spoken_ || shown != shown_) {
      spoken_.emplace(shown);
      shown_ = shown;
    }
    return *spoken_;
  }

  OutputEdit* edit() const { return static_cast<OutputEdit*>(widget()); }

  mutable QString shown_;
  mutable std::optional<SpokenText> spoken_;
};

}  // namespace

// The interface is handed over by raw pointer: Qt's accessibility, which asks through the
// installed factory, keeps it and deletes it.
QAccessibleInterface* CreateOperandInterface(OperandEdit* edit) {
  return new OperandInterface(edit);
}

QAccessibleInterface* CreateOutputInterface(OutputEdit* edit) { return new OutputInterface(edit); }

}  // namespace kelvaro
