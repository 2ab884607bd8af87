// The operand boxes: at most their limit of characters as the user sees them, however the text
// arrives (typed, pasted, from the menu, from an input method, dropped, or written by an
// assistive tool), a line break ending what they take, and Undo after the limit cut an edit.
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <algorithm>

#include "fixture.h"
#include "window/edits.h"

class OperandsTest : public WindowFixture {
  Q_OBJECT

 private slots:
  // A box the table gives no limit (a length of 0) takes any text, typed or pasted.
  void boxOfNoLimitTakesAnyLength() {
    kelvaro::OperandEdit box(0, window_.get());
    box.setFocus();
    QTest::keyClicks(&box, "123456789");
    QGuiApplication::clipboard()->setText("abcdefgh");
    QTest::keySequence(&box, QKeySequence::Paste);
    QCOMPARE(box.text(), QStringLiteral("123456789abcdefgh"));
  }

  void operandBoxesCentreAndTakeFourCharacters() {
    for (const QString name : {"Text2(0)", "Text2(1)"}) {
      auto& box = Control<QLineEdit>(name);
      QCOMPARE(box.alignment(), Qt::AlignCenter);
      box.setFocus();
      QTest::keyClicks(&box, "123456");
      QCOMPARE(box.text(), QStringLiteral("1234"));
      box.clear();
      QGuiApplication::clipboard()->setText("98765");
      QTest::keySequence(&box, QKeySequence::Paste);
      QCOMPARE(box.text(), QStringLiteral("9876"));
    }
  }

  // The limit counts characters, not UTF-16 units: a character outside the basic plane is one
  // character, and it is kept or cut whole, never halved.
  void operandLimitCountsWholeCharacters_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::newRow("123 and a smiley fit") << ""
                                          << "123😀"
                                          << "123😀";
    QTest::newRow("1234 and a smiley") << ""
                                       << "1234😀"
                                       << "1234";
    QTest::newRow("a smiley after 123") << "123"
                                        << "😀5"
                                        << "123😀";
    QTest::newRow("four smileys and one more") << ""
                                               << "😀😀😀😀😀"
                                               << "😀😀😀😀";
    QTest::newRow("a smiley into a full box") << "1234"
                                              << "😀"
                                              << "1234";
    // Longer than the part of a paste that is first split into characters.
    const QString accented = u'e' + QString(40, QChar(0x0301));
    QTest::newRow("an e with 40 accents") << "1" << accented + "234"
                                          << "1" + accented + "23";
  }

  void operandLimitCountsWholeCharacters() {
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    auto& box = Control<QLineEdit>("Text2(0)");
    box.setFocus();
    box.setText(before);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keySequence(&box, QKeySequence::Paste);
    QCOMPARE(box.text(), after);
  }

  // The table of characters that both front ends keep whole (tests/support/characters.json),
  // pasted and committed by an input method.
  void operandKeepsCharactersAsSeen_data() {
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("kept");
    QFile file(":/characters.json");
    QVERIFY2(file.open(QIODevice::ReadOnly), "the table of characters is built in");
    const QJsonArray cases = QJsonDocument::fromJson(file.readAll())["cases"].toArray();
    QVERIFY(!cases.isEmpty());
    for (const QJsonValue& value : cases) {
      const QJsonObject c = value.toObject();
      for (const bool pasted : {true, false}) {
        const QString what = c["what"].toString() + (pasted ? ", pasted" : ", committed");
        QTest::newRow(qPrintable(what))
            << pasted << c["before"].toString() << c["inserted"].toString() << c["kept"].toString();
      }
    }
  }

  void operandKeepsCharactersAsSeen() {
    QFETCH(bool, pasted);
    QFETCH(QString, before);
    QFETCH(QString, inserted);
    QFETCH(QString, kept);
    auto& box = Control<QLineEdit>("Text2(0)");
    box.setFocus();
    box.setText(before);
    if (pasted) {
      QGuiApplication::clipboard()->setText(inserted);
      QTest::keySequence(&box, QKeySequence::Paste);
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(inserted);
      QApplication::sendEvent(&box, &commit);
    }
    QCOMPARE(box.text(), kept);
  }

  // A line break never stays hidden in an operand box: the box keeps the text up to it, and the
  // calculation reads what the box shows.
  // A paste replaces a selection with what fits, as typing does, even with nothing.
  void pastedLineBreakEndsTheText_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("12 CR LF 34") << "" << false << "12\r\n34"
                                 << "12";
    QTest::newRow("1 CR LF 2") << "" << false << "1\r\n2"
                               << "1";
    QTest::newRow("LF 5") << "" << false << "\n5"
                          << "";
    QTest::newRow("2 LF after 3") << "3" << false << "2\n"
                                  << "32";
    QTest::newRow("CR alone") << "" << false << "7\r8"
                              << "7";
    QTest::newRow("LF 56 into a full box") << "1234" << false << "\n56"
                                           << "1234";
    QTest::newRow("LF 56 over a selected full box") << "1234" << true << "\n56"
                                                    << "";
  }

  void pastedLineBreakEndsTheText() {
    QFETCH(QString, before);
    QFETCH(bool, selected);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    auto& box = Control<QLineEdit>("Text2(0)");
    box.setFocus();
    box.setText(before);
    if (selected) box.selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keySequence(&box, QKeySequence::Paste);
    QCOMPARE(box.text(), shown);
    QTest::mouseClick(&Control("Command1(0)"), Qt::LeftButton);
    const QString number = shown.isEmpty() ? "0" : shown;
    QCOMPARE(Output().split("\r\n").at(1).section(' ', 0, 0), number);
  }

  // Paste from the box's context menu, as a mouse user chooses it.
  static void PasteFromMenu(QLineEdit& box) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, box.rect().center(),
                            box.mapToGlobal(box.rect().center()));
    QApplication::sendEvent(&box, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
      return action->text().startsWith(QStringLiteral("&Поставяне"));
    });
    QVERIFY(paste != actions.end() && (*paste)->isEnabled());
    (*paste)->trigger();
    menu->close();
  }

  // Undo takes back the last edit whole, also when the limit cut it.
  void undoAfterTheLimitCut_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("fromMenu");  // pasted from the context menu rather than by keys
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QString>("undone");
    QTest::newRow("12 and a paste of 345") << "12"
                                           << "345" << false << "1234"
                                           << "12";
    QTest::newRow("12 and a paste of 345 from the menu") << "12"
                                                         << "345" << true << "1234"
                                                         << "12";
    QTest::newRow("a paste of 98765") << ""
                                      << "98765" << false << "9876"
                                      << "";
    QTest::newRow("a paste of 98765 from the menu") << ""
                                                    << "98765" << true << "9876"
                                                    << "";
    QTest::newRow("a paste of 5, 6 from the menu") << "12"
                                                   << "5\n6" << true << "125"
                                                   << "12";
    QTest::newRow("12345 typed") << "12345"
                                 << "" << false << "1234"
                                 << "";
  }

  void undoAfterTheLimitCut() {
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(bool, fromMenu);
    QFETCH(QString, cut);
    QFETCH(QString, undone);
    auto& box = Control<QLineEdit>("Text2(0)");
    box.setFocus();
    QTest::keyClicks(&box, typed);
    if (!pasted.isEmpty()) {
      QGuiApplication::clipboard()->setText(pasted);
      if (fromMenu) {
        PasteFromMenu(box);
      } else {
        QTest::keySequence(&box, QKeySequence::Paste);
      }
    }
    QCOMPARE(box.text(), cut);
    QTest::keySequence(&box, QKeySequence::Undo);
    QCOMPARE(box.text(), undone);
  }

  // An input method composes 345 after 12, then commits it: the box keeps 1234, and Undo takes
  // the cut composition back as it does a cut paste.
  void undoAfterACutComposition() {
    auto& box = Control<QLineEdit>("Text2(0)");
    box.setFocus();
    QTest::keyClicks(&box, "12");
    QInputMethodEvent composing("345", {});
    QApplication::sendEvent(&box, &composing);
    QInputMethodEvent commit;
    commit.setCommitString("345");
    QApplication::sendEvent(&box, &commit);
    QCOMPARE(box.text(), QStringLiteral("1234"));
    QTest::keySequence(&box, QKeySequence::Undo);
    QCOMPARE(box.text(), QStringLiteral("12"));
  }

  // A drop from another program: text offered to copy or to move, move proposed, as editors do.
  // The box takes it as a copy, so the source keeps its text.
  void dropIsACopy_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("actions");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("text");
    const int copyOrMove = Qt::CopyAction | Qt::MoveAction;
    QTest::newRow("copy or move onto Text2(0)") << "Text2(0)" << copyOrMove << true << "1234";
    QTest::newRow("move only onto Text2(0)") << "Text2(0)" << int(Qt::MoveAction) << false << "";
    QTest::newRow("copy or move onto Text1(0)") << "Text1(0)" << copyOrMove << false << QString();
  }

  void dropIsACopy() {
    QFETCH(QString, box);
    QFETCH(int, actions);
    QFETCH(bool, taken);
    QFETCH(QString, text);
    QWidget& target = Control(box);
    QWidget* receiver = qobject_cast<QAbstractScrollArea*>(&target)
                            ? qobject_cast<QAbstractScrollArea*>(&target)->viewport()
                            : &target;
    const QString before = Output();
    QMimeData data;
    data.setText("12345678 my notes");
    const QPointF at = QRectF(receiver->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::DropActions(actions), &data, Qt::LeftButton, {});
    QApplication::sendEvent(receiver, &enter);
    QCOMPARE(enter.isAccepted() && receiver->acceptDrops(), taken);
    QDropEvent drop(at, Qt::DropActions(actions), &data, Qt::LeftButton, {});
    if (receiver->acceptDrops()) QApplication::sendEvent(receiver, &drop);
    if (taken) QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QCOMPARE(drop.isAccepted(), taken);
    if (auto* edit = qobject_cast<QLineEdit*>(&target)) QCOMPARE(edit->text(), text);
    QCOMPARE(Output(), before);
  }

  // What an assistive tool writes into an operand box obeys the same rules as a paste.
  void assistiveToolWritesOnlyWhatFits() {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&Control("Text2(0)"));
    face->editableTextInterface()->replaceText(0, 0, "123456\n7");
    QCOMPARE(Control<QLineEdit>("Text2(0)").text(), QStringLiteral("1234"));
    face->setText(QAccessible::Value, "98");
    QCOMPARE(Control<QLineEdit>("Text2(0)").text(), QStringLiteral("98"));
  }
};

QTEST_MAIN(OperandsTest)
#include "operands_test.moc"
