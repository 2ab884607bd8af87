// The keyboard in the window: where the focus starts and where Tab takes it, that every control
// shows it, the arrow keys among the options, Enter, and an output box that keys cannot edit.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QtMath>

#include "fixture.h"

class KeysTest : public WindowFixture {
  Q_OBJECT

 private slots:
  QStringList TabThrough(int presses) {
    QStringList visited;
    for (int i = 0; i < presses; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    return visited;
  }

  // The option buttons form one stop, as a group of options does on every desktop: Tab enters it
  // at the chosen option, or at the first by tab index when none is chosen; the arrow keys move
  // within it.
  void focusStartsOnTheFirstOperandAndFollowsTheTabIndex() {
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), &Control("Text2(0)"));
    QCOMPARE(TabThrough(5),
             QStringList({"Command1(0)", "Text2(1)", "Text1(0)", "Option1(1)", "Text2(0)"}));
    Choose(3);
    Control("Text1(0)").setFocus();
    QCOMPARE(TabThrough(2), QStringList({"Option1(3)", "Text2(0)"}));
  }

  // Whether a picture of Изчисли shows its dotted focus frame: dark dots along the top, 3 pixels
  // inside its edge, above its text.
  static bool ShowsFocusFrame(const QImage& button) {
    const qreal ratio = button.devicePixelRatio();
    for (int y = qFloor(2 * ratio); y <= qCeil(4 * ratio); ++y) {
      for (int x = qRound(3 * ratio); x < button.width() - qRound(4 * ratio); ++x) {
        if (button.pixelColor(x, y).lightness() < 64) return true;
      }
    }
    return false;
  }

  // Where the keyboard focus is can be seen on every control that takes it: the control looks
  // different with it. Изчисли once looked the same; it keeps its green with the focus.
  void everyFocusableControlShowsTheFocus_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("from");  // the control the key moves the focus from
    QTest::addColumn<bool>("back");     // Shift+Tab rather than Tab
    QTest::newRow("Text2(0)") << "Text2(0)"
                              << "Command1(0)" << true;
    QTest::newRow("Command1(0)") << "Command1(0)"
                                 << "Text2(0)" << false;
    QTest::newRow("Text2(1)") << "Text2(1)"
                              << "Command1(0)" << false;
    QTest::newRow("Text1(0)") << "Text1(0)"
                              << "Text2(1)" << false;
    QTest::newRow("Option1(1)") << "Option1(1)"
                                << "Text1(0)" << false;
  }

  void everyFocusableControlShowsTheFocus() {
    QFETCH(QString, name);
    QFETCH(QString, from);
    QFETCH(bool, back);
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QWidget& control = Control(name);
    Control(from).setFocus();
    QTRY_VERIFY(Control(from).hasFocus());
    const QImage without = control.grab().toImage();
    QTest::keyClick(&Control(from), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(control.hasFocus());
    const QImage with = control.grab().toImage();
    QVERIFY(with != without);
    if (name == "Command1(0)") {
      QCOMPARE(with.pixelColor(with.width() - 2, 1), QColor(128, 255, 128));
      QCOMPARE(with.pixelColor(with.width() / 2, 1), QColor(128, 255, 128));
      QVERIFY(ShowsFocusFrame(with));
      QVERIFY(!ShowsFocusFrame(without));
    }
  }

  void arrowKeysChooseWithinTheOptions() {
    Choose(3);
    QTest::keyClick(&Control("Option1(3)"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), &Control("Option1(4)"));
    QVERIFY(Control<QRadioButton>("Option1(4)").isChecked());
    QVERIFY(Output().startsWith("Логическа еквивалентност Eqv\r\n"));
  }

  void enterPressesTheFocusedCalculateButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
  }

  void enterPressesTheFocusedCalculateButton() {
    QFETCH(int, key);
    Control<QLineEdit>("Text2(0)").setText("5");
    Control<QLineEdit>("Text2(1)").setText("3");
    Control("Command1(0)").setFocus();
    QTest::keyClick(&Control("Command1(0)"), Qt::Key(key));
    QVERIFY(Output().endsWith("5 Imp 3 = -5 (<= 0) = -101\r\n\r\n"));
  }

  void enterInAnOperandBoxDoesNothing() {
    const QString before = Output();
    auto& box = Control<QLineEdit>("Text2(0)");
    box.setText("5");
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(Output(), before);
  }

  void outputIsReadOnlyButCopyable() {
    auto& output = Control<QPlainTextEdit>("Text1(0)");
    QVERIFY(output.verticalScrollBar()->isVisible());
    const QString before = output.toPlainText();
    output.setFocus();
    QTest::keyClicks(&output, "abc");
    QCOMPARE(output.toPlainText(), before);
    QTest::keySequence(&output, QKeySequence::SelectAll);
    QTest::keySequence(&output, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), before);
  }
};

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
