#include "window/edits.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QValidator>
#include <algorithm>
#include <optional>
#include <string>

#include "runtime/operand_text.h"

namespace kelvaro {
namespace {

// The characters as the user sees them, by Qt's Unicode tables.
class GraphemeBreaks : public CharacterBreaks {
 public:
  std::vector<std::size_t> Ends(std::string_view text) const override {
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, string);
    std::vector<std::size_t> ends;
    std::size_t bytes = 0;
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
      bytes += static_cast<std::size_t>(string.sliced(start, end - start).toUtf8().size());
      ends.push_back(bytes);
      start = end;
    }
    return ends;
  }
};

// A text offered to a box, converted to UTF-8 only as far as it is read.
class OfferedString : public OfferedText {
 public:
  explicit OfferedString(const QString& text) : text_(text) {}

  std::string Prefix(std::size_t size) const override {
    qsizetype units = std::min(static_cast<qsizetype>(size), text_.size());
    if (units > 0 && units < text_.size() && text_.at(units - 1).isHighSurrogate()) ++units;
    return QStringView(text_).first(units).toUtf8().toStdString();
  }

 private:
  const QString& text_;
};

QString Fitting(const QString& before, const QString& inserted, const QString& after,
                std::size_t limit) {
  return QString::fromStdString(FittingText(before.toStdString(), OfferedString(inserted),
                                            after.toStdString(), limit, GraphemeBreaks()));
}

// The last word on what a box holds, for any edit that did not come in through InsertFitting:
// what the edit put before the cursor keeps only what fits beside the text after it, by the
// same rule as InsertFitting.
class CharacterLimit : public QValidator {
 public:
  CharacterLimit(std::size_t limit, QObject* parent) : QValidator(parent), limit_(limit) {}

  State validate(QString& input, int& position) const override {
    position = std::clamp(position, 0, static_cast<int>(input.size()));
    const QString tail = input.mid(position);
    const QString head = kelvaro::Fitting({}, input.left(position), tail, limit_);
    input = head + tail;
    position = static_cast<int>(head.size());
    return Acceptable;
  }

 private:
  std::size_t limit_;
};

// The Paste of a line edit's context menu: by the name newer Qt gives it, else by the shortcut
// its text shows, as every Qt writes it after a tab.
QAction* PasteAction(const QMenu& menu) {
  if (auto* named = menu.findChild<QAction*>(QStringLiteral("edit-paste"))) return named;
  const QString shortcut =
      u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* action : menu.actions()) {
    if (action->text().endsWith(shortcut)) return action;
  }
  return nullptr;
}

}  // namespace

OperandEdit::OperandEdit(std::size_t limit, QWidget* parent) : QLineEdit(parent), limit_(limit) {
  setValidator(new CharacterLimit(limit, this));
}

QString OperandEdit::Before() const {
  return text().left(hasSelectedText() ? selectionStart() : cursorPosition());
}

QString OperandEdit::After() const {
  return text().mid(hasSelectedText() ? selectionEnd() : cursorPosition());
}

QString OperandEdit::Fitting(const QString& inserted) const {
  return kelvaro::Fitting(Before(), inserted, After(), limit_);
}

// Told once the edit is done, so that what hears of it sees the box as the edit left it.
void OperandEdit::Refuse() {
  QMetaObject::invokeMethod(this, &OperandEdit::refused, Qt::QueuedConnection);
}

QString OperandEdit::Taken(const QString& offered) {
  QString fitting = Fitting(offered);
  if (fitting != offered) Refuse();
  return fitting;
}

bool OperandEdit::IsFull() const {
  return limit_ > 0 && CharacterCount(text().toStdString(), GraphemeBreaks()) >= limit_;
}

void OperandEdit::InsertFitting(const QString& inserted) {
  const std::optional<std::string> replacement =
      Replacement(Before().toStdString(), hasSelectedText(), OfferedString(inserted),
                  After().toStdString(), limit_, GraphemeBreaks());
  if (!replacement || QString::fromStdString(*replacement) != inserted) Refuse();
  if (!replacement) return;
  StartUndoStep();
  insert(QString::fromStdString(*replacement));
  StartUndoStep();
}

// Qt's line edit begins a new undo step when the cursor moves, so that Undo takes back the edit
// that follows alone, as it does a paste.
void OperandEdit::StartUndoStep() {
  if (text().isEmpty() || hasSelectedText()) return;
  const int at = cursorPosition();
  setCursorPosition(at > 0 ? at - 1 : at + 1);
  setCursorPosition(at);
}

void OperandEdit::Paste(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  InsertFitting(QGuiApplication::clipboard()->text(mode));
}

void OperandEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    Paste(QClipboard::Clipboard);
    event->accept();
    return;
  }
  // A key that would type past the limit types only what fits, so that no edit is ever cut
  // after the fact.
  const QString typed = event->text();
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const bool shortcut =
      modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
  if (!isReadOnly() && !shortcut && !typed.isEmpty() && typed.front().isPrint()) {
    const QString fitting = Taken(typed);
    if (fitting != typed) {
      if (!fitting.isEmpty()) InsertFitting(fitting);
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void OperandEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString fitting = Taken(event->commitString());
  if (fitting == event->commitString()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // A cut composition is an edit of its own, which Undo takes back as it does a cut paste.
  QInputMethodEvent fitted(event->preeditString(), event->attributes());
  fitted.setCommitString(fitting, event->replacementStart(), event->replacementLength());
  StartUndoStep();
  QLineEdit::inputMethodEvent(&fitted);
  StartUndoStep();
  event->accept();
}

void OperandEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the X11 selection.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
      !isReadOnly()) {
    deselect();
    Paste(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void OperandEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // The menu's Paste pastes what fits instead of the line edit's own paste, however Qt connected
  // that.
  if (QAction* paste = PasteAction(*menu)) {
    disconnect(paste, nullptr, this, nullptr);
    connect(paste, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// A drop only ever copies, so the program it came from keeps its text; a program that offers
// only to move its text cannot drop it here.
void OperandEdit::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void OperandEdit::dragMoveEvent(QDragMoveEvent* event) {
  if (isReadOnly() || !event->mimeData()->hasText() ||
      !(event->possibleActions() & Qt::CopyAction)) {
    event->ignore();
    return;
  }
  QLineEdit::dragMoveEvent(event);  // shows where the text would go
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void OperandEdit::dropEvent(QDropEvent* event) {
  if (isReadOnly() || !event->mimeData()->hasText() ||
      !(event->possibleActions() & Qt::CopyAction)) {
    event->ignore();
    return;
  }
  // Qt's own drop places the text and the cursor; it gets only what fits, offered as a copy.
  deselect();
  QMimeData fitting;
  fitting.setText(Taken(event->mimeData()->text()));
  QDropEvent copy(event->position(), Qt::CopyAction, &fitting, event->buttons(),
                  event->modifiers());
  QLineEdit::dropEvent(&copy);
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

OutputEdit::OutputEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setAcceptDrops(false);  // as typing, a drop changes nothing here
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setFocusPolicy(Qt::StrongFocus);
  setTabChangesFocus(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void OutputEdit::SetFirstText(const QString& text) { firstText_ = text; }

void OutputEdit::showEvent(QShowEvent* event) {
  // Unless something was written into the box before it was shown.
  if (!firstText_.isEmpty() && document()->isEmpty()) setPlainText(firstText_);
  firstText_.clear();
  QPlainTextEdit::showEvent(event);
}

}  // namespace kelvaro
