// The window's two handlers and the overflow message: Изчисли shows the core's report, an option
// its truth table, once for each choice; an overflow keeps the partial report, tells it in a
// message that fits the screen, and nothing acts until it is closed.
#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "calc/report.h"
#include "fixture.h"
#include "tables/truth_tables.h"
#include "tests/support/string_box.h"

namespace {

const QString kHeader = QStringLiteral("Представяне на числата в двоична бройна система: ");

}  // namespace

class HandlersTest : public WindowFixture {
  Q_OBJECT

 private slots:
  // Each way of choosing an option shows its table once: one choice, one run of the handler.
  void choosingAnOptionWritesTheOutputOnce_data() {
    QTest::addColumn<int>("way");  // 0: the mouse, 1: the Down key, 2: an assistive tool's toggle
    QTest::addColumn<int>("chosen");  // the option chosen before, or -1 for none
    QTest::newRow("mouse") << 0 << -1;
    QTest::newRow("mouse on the chosen one") << 0 << 2;
    QTest::newRow("Down key") << 1 << 1;
    QTest::newRow("assistive tool") << 2 << -1;
  }

  void choosingAnOptionWritesTheOutputOnce() {
    QFETCH(int, way);
    QFETCH(int, chosen);
    if (chosen >= 0) Choose(chosen);
    QSignalSpy writes(&Control<QPlainTextEdit>("Text1(0)"), &QPlainTextEdit::textChanged);
    if (way == 0) {
      Choose(2);
    } else if (way == 1) {
      QTest::keyClick(&Control("Option1(1)"), Qt::Key_Down);
    } else {
      QAccessible::queryAccessibleInterface(&Control("Option1(2)"))
          ->actionInterface()
          ->doAction(QAccessibleActionInterface::toggleAction());
    }
    QTRY_VERIFY(Control<QRadioButton>("Option1(2)").isChecked());
    QCOMPARE(writes.count(), 1);
  }

  void clickingTheChosenOptionShowsItsTableAgain() {
    Choose(2);
    Calculate("5", "3");
    Choose(2);
    QVERIFY(Output().startsWith("Логическо произведение И\r\n"));
  }

  // The window shows the core's report as the core writes it.
  void calculate_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("5 and 3") << "5"
                             << "3";
    QTest::newRow("9999 and 1") << "9999"
                                << "1";
  }

  void calculate() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    kelvaro::StringBox firstBox(first.toStdString());
    kelvaro::StringBox secondBox(second.toStdString());
    kelvaro::StringBox report;
    kelvaro::Operands operands;
    kelvaro::Calculate(firstBox, secondBox, report, operands);
    Calculate(first, second);
    QCOMPARE(Output(), QString::fromStdString(report.Text()));
  }

  void emptyBoxesBecomeZero() {
    Calculate("", "");
    QCOMPARE(Control<QLineEdit>("Text2(0)").text(), QStringLiteral("0"));
    QCOMPARE(Control<QLineEdit>("Text2(1)").text(), QStringLiteral("0"));
    QVERIFY(Output().startsWith(Lines({kHeader, "0 = 0", "0 = 0", " Not 0 = -1 (<= 0) = -1"})));
  }

  void boxesOfBlanksKeepTheirText() {
    Calculate("  ", " ");
    QCOMPARE(Control<QLineEdit>("Text2(0)").text(), QStringLiteral("  "));
    QCOMPARE(Control<QLineEdit>("Text2(1)").text(), QStringLiteral(" "));
    QVERIFY(Output().startsWith(Lines({kHeader, "0 = 0", "0 = 0"})));
  }

  // Each option shows the core's table.
  void truthTable_data() {
    QTest::addColumn<int>("option");
    const char* const names[] = {"Not", "Or", "And", "Xor", "Eqv", "Imp"};
    for (int option = 0; option < 6; ++option) QTest::newRow(names[option]) << option;
  }

  void truthTable() {
    QFETCH(int, option);
    Calculate("12", "10");  // the table does not depend on an earlier calculation
    Choose(option);
    QVERIFY(Control<QRadioButton>(QStringLiteral("Option1(%1)").arg(option)).isChecked());
    QCOMPARE(Output(),
             QString::fromStdString(kelvaro::TruthTableText(static_cast<std::size_t>(option))));
  }

  void choosingAnotherOptionReplacesTheTable() {
    Choose(2);
    Choose(1);
    QVERIFY(!Control<QRadioButton>("Option1(2)").isChecked());
    QVERIFY(Output().startsWith("Побитова сума Или\r\n"));
  }

  void calculatingAfterChoosingKeepsTheOption() {
    Choose(4);
    Calculate("5", "3");
    QVERIFY(Output().startsWith(kHeader));
    QVERIFY(Control<QRadioButton>("Option1(4)").isChecked());
  }

  void overflowKeepsThePartialReportAndTellsTheUser() {
    Calculate("4e4", "3");
    QCOMPARE(Output(), Lines({kHeader, "40000 = 1001110001000000", "3 = 11"}));
    auto* message = window_->findChild<QMessageBox*>();
    QVERIFY(message);
    QVERIFY(message->isVisible());
    QCOMPARE(message->windowTitle(), window_->windowTitle());
    QVERIFY(message->text().startsWith("При Not 40000 числото -40001 не се побира в 16-битово"));
    message->accept();
    QTRY_VERIFY(!message->isVisible());

    Calculate("5", "3");  // the window goes on
    QVERIFY(Output().endsWith("5 Imp 3 = -5 (<= 0) = -101\r\n\r\n"));
  }

  // A huge value is named in exponent form, so the message wraps within the screen.
  void overflowMessageFitsTheScreen() {
    Calculate("9e99", "3");
    auto* message = window_->findChild<QMessageBox*>();
    QVERIFY(message);
    QVERIFY(message->text().contains("9e+99"));
    QTRY_VERIFY(message->isVisible());
    QVERIFY(message->frameGeometry().width() <= window_->screen()->availableGeometry().width());
    message->accept();
  }

  // The message box blocks the mouse and the keys; an assistive tool acts on controls directly.
  // Three presses on Изчисли with 4e4 in the first box once stacked four alerts, and a toggle on
  // an option replaced the partial report behind the alert. One box serves the window's life:
  // a new one for each alert leaked about 1.9 KB on X11, 10 MB after 4,000 alerts.
  void alertStopsEveryActionUntilItCloses() {
    Control("Command1(0)").setFocus();
    Calculate("4e4", "3");
    const QString partial = Output();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(&Control("Command1(0)"));
    for (int press = 0; press < 3; ++press) {
      button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QAccessibleInterface* option = QAccessible::queryAccessibleInterface(&Control("Option1(0)"));
    option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&Control("Text2(0)"));
    box->editableTextInterface()->replaceText(0, 3, "5");
    QTest::qWait(50);
    QCOMPARE(window_->findChildren<QMessageBox*>().size(), 1);
    QCOMPARE(Output(), partial);
    QVERIFY(!Control<QRadioButton>("Option1(0)").isChecked());
    QCOMPARE(Control<QLineEdit>("Text2(0)").text(), QStringLiteral("4e4"));

    window_->findChild<QMessageBox*>()->accept();
    QTRY_COMPARE(window_->focusWidget(), &Control("Command1(0)"));
    QVERIFY(Control("Command1(0)").isEnabled());
    Calculate("9e4", "3");  // the same box tells of the next overflow
    QCOMPARE(window_->findChildren<QMessageBox*>().size(), 1);
    QVERIFY(window_->findChild<QMessageBox*>()->text().contains("-90001"));
    window_->findChild<QMessageBox*>()->accept();
  }
};

QTEST_MAIN(HandlersTest)
#include "handlers_test.moc"
