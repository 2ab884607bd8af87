// One click on Calculate, to the output box holding the new report, and pastes into an operand
// box, inside the process. It draws off screen unless a platform is asked for (QT_QPA_PLATFORM
// or -platform).
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "window/kelvaro.h"

class WindowBench : public QObject {
  Q_OBJECT

 private slots:
  void calculateClick_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("5 and 3") << "5"
                             << "3";
    QTest::newRow("9999 and 9999") << "9999"
                                   << "9999";
  }

  void calculateClick() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    kelvaro::Kelvaro window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QLineEdit*>("Text2(0)")->setText(first);
    window.findChild<QLineEdit*>("Text2(1)")->setText(second);
    auto* button = window.findChild<QPushButton*>("Command1(0)");
    auto* output = window.findChild<QPlainTextEdit*>("Text1(0)");
    QBENCHMARK {
      button->click();
      QCoreApplication::processEvents();  // let the box lay out and paint the new text
    }
    QVERIFY(output->toPlainText().endsWith("\n\n"));
  }

  // The box keeps 4 characters of whatever is pasted, and reads no more of a paste than those: 1 MB
  // costs what 1 KB does (splitting the whole paste into characters once took 77 ms).
  void pasteIntoOperandBox_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("1 KB") << 1024;
    QTest::newRow("1 MB") << 1024 * 1024;
  }

  void pasteIntoOperandBox() {
    QFETCH(int, length);
    kelvaro::Kelvaro window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* box = window.findChild<QLineEdit*>("Text2(0)");
    box->setFocus();
    QGuiApplication::clipboard()->setText(QString(length, u'7'));
    QBENCHMARK {
      box->clear();
      QTest::keySequence(box, QKeySequence::Paste);
    }
    QCOMPARE(box->text(), QStringLiteral("7777"));
  }
};

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  WindowBench bench;
  return QTest::qExec(&bench, argc, argv);
}

#include "window_bench.moc"
