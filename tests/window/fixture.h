// What every test of the window starts from: a window of its own for each test, shown, and the
// ways a user reaches its controls. Runs in-process on the offscreen platform (on Windows, the
// minimal one).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "window/kelvaro.h"

// The lines of a report or a table, each ending with the program's line break.
QString Lines(const QStringList& lines);

class WindowFixture : public QObject {
  Q_OBJECT

 protected:
  std::unique_ptr<kelvaro::Kelvaro> window_;

  template <typename T = QWidget>
  T& Control(const QString& name) {
    auto* widget = window_->findChild<T*>(name);
    if (!widget) qFatal("no control %s", qPrintable(name));
    return *widget;
  }

  // What the output box shows, with the program's line breaks.
  QString Output();

  void Calculate(const QString& first, const QString& second);

  // A click on the option `option`, inside it, where its circle is.
  void Choose(int option);

 private slots:
  void initTestCase();
  void init();
  void cleanup();
};
