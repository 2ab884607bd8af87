// What assistive technology is told of the window beyond what Qt derives itself: the window is
// a frame named by its caption, and its heading is a heading.
#pragma once

#include <QLabel>

namespace kelvaro {

// A label that heads the window.
class Heading : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;
};

// Tells Qt's accessibility of the roles above; once is enough, more is harmless.
void InstallAccessibleRoles();

}  // namespace kelvaro
