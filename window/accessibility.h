// What assistive technology is told of the window beyond what Qt derives itself: the window is
// a frame named by its caption, its heading is a heading, and news is told where the focus is.
#pragma once

#include <QLabel>
#include <QWidget>

namespace kelvaro {

// The program's window, which assistive technology sees as a frame named by its caption.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

// A label that heads the window.
class Heading : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;
};

// Tells Qt's accessibility of the roles above; once is enough, more is harmless.
void InstallAccessibleRoles();

// News for a screen reader, told without moving the focus: a notification that shows nothing on
// the screen.
class Status : public QWidget {
  Q_OBJECT

 public:
  explicit Status(QWidget* parent);
  void Tell(const QString& news);
};

}  // namespace kelvaro
