// The window's two kinds of text box. An operand box is a one-line box that holds at most a
// few characters and never a line break, however text reaches it: typed, pasted, dropped, put
// by an input method or by an assistive tool. Every way in is an ordinary edit, so Undo takes it
// back. The output box shows the program's texts; it can be read and copied, not edited.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kelvaro {

class OperandEdit : public QLineEdit {
  Q_OBJECT

 public:
  // A box of `limit` characters (0: no limit).
  OperandEdit(std::size_t limit, QWidget* parent);

  // Replaces the selection, or inserts at the cursor, with what of `inserted` fits: the text up to
  // its first line break, as one-line fields take it, and no more characters than the limit
  // leaves room for. A selection goes even when nothing fits.
  void InsertFitting(const QString& inserted);

  // Whether the box holds as many characters as it takes.
  bool IsFull() const;

 signals:
  // Text offered to the box was cut to what fits, or refused whole.
  void refused();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QString Before() const;  // the text before the selection or the cursor
  QString After() const;   // and after it
  QString Fitting(const QString& inserted) const;
  // What of `offered` the box takes, telling of a cut.
  QString Taken(const QString& offered);
  void Refuse();
  void Paste(QClipboard::Mode mode);
  void StartUndoStep();

  std::size_t limit_;
};

class OutputEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit OutputEdit(QWidget* parent);

  // The text the box holds from the start. It is laid out once, when the box first shows at its
  // own width; before then the box is narrower, and a layout would be done twice.
  void SetFirstText(const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QString firstText_;
};

}  // namespace kelvaro
