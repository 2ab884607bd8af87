/*
 * Builds a fresh window before each test and drops it after, with helpers that find controls by
 * object name.
 */
#include "fixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "window/application.h"

// The join leaves the last line open, hence the added break; an empty list still gives one "\r\n".
QString Lines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")) + "\r\n"; }

QString WindowFixture::Output() {
  // toPlainText() separates lines with a bare '\n', so "a\nb" becomes "a\r\nb" here.
  return Control<QPlainTextEdit>("Text1(0)").toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void WindowFixture::Calculate(const QString& first, const QString& second) {
  Control<QLineEdit>("Text2(0)").setText(first);
  Control<QLineEdit>("Text2(1)").setText(second);
  QTest::mouseClick(&Control("Command1(0)"), Qt::LeftButton);
}

void WindowFixture::Choose(int option) {
  // Without a point the click lands at the widget's centre, which a radio button ignores when its
  // text ends short of it.
  QTest::mouseClick(&Control(QStringLiteral("Option1(%1)").arg(option)), Qt::LeftButton, {},
                    QPoint(10, 10));
}

void WindowFixture::initTestCase() { kelvaro::PrepareApplication(); }

void WindowFixture::init() {
  window_ = std::make_unique<kelvaro::Kelvaro>();
  window_->show();
  // A failure here makes Qt Test skip the test function.
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void WindowFixture::cleanup() { window_.reset(); }
