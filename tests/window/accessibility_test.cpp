// The window as a screen reader meets it: names and roles, the news of the output box and of a
// full box told without the focus moving, and every question about the boxes' text, the output
// box's answered in its spoken form.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <string>

#include "calc/report.h"
#include "calc/spoken.h"
#include "calc/status.h"
#include "fixture.h"
#include "tests/support/string_box.h"
#include "window/boxes.h"

namespace {

// Counts the times a widget shows.
class ShowCount : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Show;
    return false;
  }
};

}  // namespace

class AccessibilityTest : public WindowFixture {
  Q_OBJECT

 private:
  void SetBoxText(const QString& name, const QString& text) {
    if (auto* edit = window_->findChild<QLineEdit*>(name)) {
      edit->setText(text);
    } else {
      kelvaro::OutputBox(Control<QPlainTextEdit>(name)).SetText(text.toStdString());
    }
  }

  QAccessibleTextInterface* TextFace(const QString& name) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&Control(name));
    if (!face || !face->textInterface()) qFatal("no text interface for %s", qPrintable(name));
    return face->textInterface();
  }

  // What tells a screen reader the window's news.
  QAccessibleInterface* Notification() {
    for (auto* child : window_->findChildren<QWidget*>()) {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child);
      if (face && face->role() == QAccessible::Notification) return face;
    }
    return nullptr;
  }

 private slots:
  void accessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("Text2(0)") << "Text2(0)"
                              << "Операнд 1";
    QTest::newRow("Text2(1)") << "Text2(1)"
                              << "Операнд 2";
    QTest::newRow("Text1(0)") << "Text1(0)"
                              << "Резултат";
    QTest::newRow("Command1(0)") << "Command1(0)"
                                 << "Изчисли";
    QTest::newRow("Option1(3)") << "Option1(3)"
                                << "Xor - Неравнозначност";
  }

  void accessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&Control(name));
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), accessibleName);
  }

  void windowIsAFrameNamedByItsCaption() {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window_.get());
    QCOMPARE(face->role(), QAccessible::Window);
    QCOMPARE(face->text(QAccessible::Name), window_->windowTitle());
  }

  void headingHasTheHeadingRole() {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&Control("Label1(0)"));
    QCOMPARE(face->role(), QAccessible::Heading);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Зоранта"));
  }

  // After Изчисли, an option or the overflow's message, a screen reader is told of the output
  // box and its first line by a notification that shows, each time anew; the focus stays.
  void theOutputIsToldAsANotification_data() {
    QTest::addColumn<int>("way");  // 0: Изчисли, 1: an option, 2: the overflow's message closed
    QTest::addColumn<QString>("news");
    kelvaro::StringBox first("12"), second("10"), report;
    kelvaro::Operands operands;
    kelvaro::Calculate(first, second, report, operands);
    QTest::newRow("Изчисли") << 0
                             << QString::fromStdString(
                                    kelvaro::ReportStatus("Резултат", report.Text()));
    QTest::newRow("option") << 1 << "Резултат: Логическо произведение И";
    QTest::newRow("message closed")
        << 2 << "Резултат: Представяне на числата в двоична бройна система:";
  }

  void theOutputIsToldAsANotification() {
    QFETCH(int, way);
    QFETCH(QString, news);
    QAccessibleInterface* notification = Notification();
    QVERIFY(notification);
    QCOMPARE(notification->rect().size(), QSize(0, 0));  // it shows nothing on the screen
    Control("Command1(0)").setFocus();
    // Each showing is what Qt tells assistive technology of (which the offscreen platform has not).
    ShowCount shows;
    notification->object()->installEventFilter(&shows);
    for (int time = 0; time < 2; ++time) {
      if (way == 0) Calculate("12", "10");
      if (way == 1) Choose(2);
      if (way == 2) {
        Calculate("4e4", "3");
        window_->findChild<QMessageBox*>()->accept();
      }
    }
    QCOMPARE(shows.count, 2);
    QCOMPARE(notification->text(QAccessible::Name), news);
    // The window's own: on Qt's minimal platform (the Windows tests) no window is ever active.
    QCOMPARE(window_->focusWidget(), way == 1 ? &Control("Option1(2)") : &Control("Command1(0)"));
  }

  // Keys that a full box refuses tell its limit, in the core's words, once the keys pause; once
  // the box has been edited, a refusal tells it again.
  void aFullBoxTellsItsLimit() {
    QAccessibleInterface* notification = Notification();
    QVERIFY(notification);
    ShowCount shows;
    notification->object()->installEventFilter(&shows);
    auto& second = Control<QLineEdit>("Text2(1)");
    second.setFocus();
    QTest::keyClicks(&second, "123456");
    QTRY_COMPARE(shows.count, 1);
    QCOMPARE(notification->text(QAccessible::Name).toStdString(),
             kelvaro::LimitStatus("Операнд 2", 4));
    QTest::keyClick(&second, Qt::Key_Backspace);
    QTest::keyClicks(&second, "56");
    QTRY_COMPARE(shows.count, 2);
  }

  // What a screen reader or voice control sends to choose an option: its accessible toggle.
  void optionChosenThroughItsAccessibleActionShowsItsTable() {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&Control("Option1(0)"));
    face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_VERIFY(Control<QRadioButton>("Option1(0)").isChecked());
    QTRY_COMPARE(Output(), Lines({"Логическо отрицание Not", "Not 0 = 1", "Not 1 = 0"}));
  }

  // What assistive tools ask when the user moves by character, word, sentence or line. Qt's own
  // line edit spun for ever on the word at offset -1 (the end) of "12".
  void accessibleTextAroundAnOffset_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("side");  // -1 before, 0 at, 1 after
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const int word = QAccessible::WordBoundary;
    const int sentence = QAccessible::SentenceBoundary;
    const int character = QAccessible::CharBoundary;
    const int line = QAccessible::LineBoundary;
    QTest::newRow("word at -1 of 12") << "Text2(0)"
                                      << "12" << 0 << -1 << word << "12" << 0 << 2;
    QTest::newRow("word at the end of 12") << "Text2(0)"
                                           << "12" << 0 << 2 << word << "12" << 0 << 2;
    QTest::newRow("sentence at -1 of 12") << "Text2(0)"
                                          << "12" << 0 << -1 << sentence << "12" << 0 << 2;
    QTest::newRow("word before the end of 12") << "Text2(0)"
                                               << "12" << -1 << 2 << word << "" << -1 << -1;
    QTest::newRow("character at the end of 12") << "Text2(0)"
                                                << "12" << 0 << 2 << character << "" << -1 << -1;
    QTest::newRow("character before the end of 12")
        << "Text2(0)"
        << "12" << -1 << 2 << character << "2" << 1 << 2;
    QTest::newRow("word one past the end of 12") << "Text2(0)"
                                                 << "12" << 0 << 3 << word << "" << -1 << -1;
    QTest::newRow("word after 1 in 1 2") << "Text2(1)"
                                         << "1 2" << 1 << 0 << word << " " << 1 << 2;
    QTest::newRow("word at 2 in 1 2") << "Text2(1)"
                                      << "1 2" << 0 << 2 << word << "2" << 2 << 3;
    QTest::newRow("line at the end of a table") << "Text1(0)"
                                                << "Not 0 = 1\r\nNot 1 = 0\r\n"
                                                << 0 << -1 << line << "" << 20 << 20;
    QTest::newRow("line before the end of a table") << "Text1(0)"
                                                    << "Not 0 = 1\r\nNot 1 = 0\r\n"
                                                    << -1 << -1 << line << "Not 1 = 0\n"
                                                    << 10 << 20;
    QTest::newRow("line after the first of a table") << "Text1(0)"
                                                     << "Not 0 = 1\r\nNot 1 = 0\r\n"
                                                     << 1 << 3 << line << "Not 1 = 0\n"
                                                     << 10 << 20;
    QTest::newRow("sentence at the end of a table") << "Text1(0)"
                                                    << "Not 0 = 1\r\nNot 1 = 0\r\n"
                                                    << 0 << 20 << sentence << "Not 1 = 0\n"
                                                    << 10 << 20;
  }

  void accessibleTextAroundAnOffset() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, side);
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(QString, item);
    QFETCH(int, start);
    QFETCH(int, end);
    SetBoxText(box, text);
    QAccessibleTextInterface* face = TextFace(box);
    int gotStart = 0;
    int gotEnd = 0;
    const auto type = QAccessible::TextBoundaryType(boundary);
    const QString got = side < 0   ? face->textBeforeOffset(offset, type, &gotStart, &gotEnd)
                        : side > 0 ? face->textAfterOffset(offset, type, &gotStart, &gotEnd)
                                   : face->textAtOffset(offset, type, &gotStart, &gotEnd);
    QCOMPARE(got, item);
    QCOMPARE(gotStart, start);
    QCOMPARE(gotEnd, end);
  }

  // Every question a screen reader may ask, on every text box: from -1 to one past the end, by
  // every boundary, before, at and after. Each answers at once with a piece of the text that
  // lies where it says.
  void accessibleTextAnswersEveryOffset() {
    SetBoxText("Text2(0)", "12");
    SetBoxText("Text2(1)", "1.5 ");
    Calculate("12", "10");
    const QList<QAccessible::TextBoundaryType> boundaries = {
        QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
    for (const QString box : {"Text2(0)", "Text2(1)", "Text1(0)"}) {
      QAccessibleTextInterface* face = TextFace(box);
      const QString whole = face->text(0, face->characterCount());
      for (int offset = -1; offset <= whole.size() + 1; ++offset) {
        for (const QAccessible::TextBoundaryType type : boundaries) {
          for (int side = -1; side <= 1; ++side) {
            int start = 0;
            int end = 0;
            const QString got = side < 0   ? face->textBeforeOffset(offset, type, &start, &end)
                                : side > 0 ? face->textAfterOffset(offset, type, &start, &end)
                                           : face->textAtOffset(offset, type, &start, &end);
            const QString where = QStringLiteral("%1 offset %2 boundary %3 side %4")
                                      .arg(box)
                                      .arg(offset)
                                      .arg(int(type))
                                      .arg(side);
            if (start < 0) {
              QVERIFY2(got.isEmpty() && end < 0, qPrintable(where));
              continue;
            }
            QVERIFY2(0 <= start && start <= end && end <= whole.size(), qPrintable(where));
            QVERIFY2(got == whole.mid(start, end - start), qPrintable(where));
            const int at = offset < 0 ? int(whole.size()) : offset;
            if (side < 0) QVERIFY2(end <= at, qPrintable(where));
            if (side > 0) QVERIFY2(start >= at, qPrintable(where));
            if (side == 0) QVERIFY2(start <= at && at <= end, qPrintable(where));
          }
        }
      }
    }
  }

  // A screen reader speaks a line run by run of its attributes: wherever it asks, one run without
  // attributes covers the whole text, or the line loses its end.
  void accessibleTextIsOneRunWithoutAttributes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("offset");
    for (const QString box : {"Text2(0)", "Text1(0)"}) {
      for (const int offset : {0, 3, 4}) {
        QTest::addRow("%s at %d", qPrintable(box), offset) << box << offset;
      }
    }
  }

  void accessibleTextIsOneRunWithoutAttributes() {
    QFETCH(QString, box);
    QFETCH(int, offset);
    SetBoxText(box, "12\n3");
    int start = -1;
    int end = -1;
    QCOMPARE(TextFace(box)->attributes(offset, &start, &end), QString());
    QCOMPARE(QList<int>({start, end}), QList<int>({0, TextFace(box)->characterCount()}));
  }

  // A screen reader reads the output box as a listener should hear it, each base-2 digit and
  // minus sign said (the core's spoken form), while the box shows and copies its own text.
  void accessibleTextOfTheOutputIsItsSpokenForm() {
    Calculate("5", "3");
    QAccessibleTextInterface* face = TextFace("Text1(0)");
    const std::string spoken = kelvaro::Spoken(Output().toStdString());
    QCOMPARE(face->text(0, face->characterCount()).replace(u'\n', QStringLiteral("\r\n")),
             QString::fromStdString(spoken));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&Control("Text1(0)"));
    QCOMPARE(box->text(QAccessible::Value).replace(u'\n', QStringLiteral("\r\n")),
             QString::fromStdString(spoken));
    QVERIFY(!box->editableTextInterface());
    QVERIFY(box->state().readOnly);
  }

  // Down tells each line, and Right each character, as spoken: the caret a screen reader is told
  // of is where the box's own caret is, one shown character per key.
  void keysReadTheOutputAsSpoken() {
    Calculate("12", "10");
    auto& output = Control<QPlainTextEdit>("Text1(0)");
    QAccessibleTextInterface* face = TextFace("Text1(0)");
    output.setFocus();
    output.moveCursor(QTextCursor::Start);
    int start = 0;
    int end = 0;
    for (QTextBlock line = output.document()->begin(); line.isValid(); line = line.next()) {
      const QString told =
          face->textAtOffset(face->cursorPosition(), QAccessible::LineBoundary, &start, &end);
      const QString shown = line.text() + (line.next().isValid() ? "\n" : "");
      QCOMPARE(told, QString::fromStdString(kelvaro::Spoken(shown.toStdString())));
      QTest::keyClick(&output, Qt::Key_Down);
    }
    const QString notLine = output.document()->findBlockByNumber(3).text();
    QCOMPARE(notLine, QStringLiteral(" Not 12 = -13 (<= 0) = -1101"));
    output.setTextCursor(QTextCursor(output.document()->findBlockByNumber(3)));
    QStringList characters;
    for (int i = 0; i < notLine.size(); ++i) {
      characters << face->textAtOffset(face->cursorPosition(), QAccessible::CharBoundary, &start,
                                       &end);
      QTest::keyClick(&output, Qt::Key_Right);
    }
    QCOMPARE(characters.join(""), QString::fromStdString(kelvaro::Spoken(notLine.toStdString())));
    QCOMPARE(characters.mid(10, 3), QStringList({"минус ", "1", "3"}));
    QCOMPARE(characters.mid(23), QStringList({"минус ", "1 ", "1 ", "0 ", "1"}));
  }

  // What a screen reader selects of the spoken text is the shown text under it, which copies as
  // shown; the selection told back is the one it made.
  void accessibleSelectionOfSpokenDigitsSelectsTheShownOnes() {
    Calculate("12", "10");
    QAccessibleTextInterface* face = TextFace("Text1(0)");
    const QString spoken = face->text(0, face->characterCount());
    const int start = static_cast<int>(spoken.indexOf("1 1 0 0"));
    QVERIFY(start > 0);
    face->setSelection(0, start, start + 7);
    auto& output = Control<QPlainTextEdit>("Text1(0)");
    QCOMPARE(output.textCursor().selectedText(), QStringLiteral("1100"));
    output.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1100"));
    int toldStart = -1;
    int toldEnd = -1;
    face->selection(0, &toldStart, &toldEnd);
    QCOMPARE(QList<int>({toldStart, toldEnd}), QList<int>({start, start + 7}));
  }

  // An assistive tool selects from a start offset to an end offset, and the box shows and tells
  // that selection, whichever way the tool asked.
  void accessibleSelectionRunsFromStartToEnd_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("selected");
    QTest::newRow("2 of 1234") << "Text2(0)"
                               << "1234" << 1 << 2 << "2";
    QTest::newRow("23 of 1234") << "Text2(0)"
                                << "1234" << 1 << 3 << "23";
    QTest::newRow("0 = 1 of a table") << "Text1(0)"
                                      << "Not 0 = 1\r\nNot 1 = 0\r\n"
                                      << 4 << 9 << "0 = 1";
  }

  void accessibleSelectionRunsFromStartToEnd() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, selected);
    SetBoxText(box, text);
    QAccessibleTextInterface* face = TextFace(box);
    const auto shown = [&] {
      if (auto* edit = window_->findChild<QLineEdit*>(box)) return edit->selectedText();
      return Control<QPlainTextEdit>(box).textCursor().selectedText();
    };
    for (const bool added : {false, true}) {
      face->removeSelection(0);
      if (added) {
        face->addSelection(start, end);
      } else {
        face->setSelection(0, start, end);
      }
      QCOMPARE(shown(), selected);
      int toldStart = -1;
      int toldEnd = -1;
      face->selection(0, &toldStart, &toldEnd);
      QCOMPARE(face->selectionCount(), 1);
      QCOMPARE(toldStart, start);
      QCOMPARE(toldEnd, end);
    }
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
