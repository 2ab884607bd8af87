// Start-up: the window Kelvaro, shown, and the event loop until it is closed.
#include <QApplication>

#include "window/kelvaro.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  kelvaro::Kelvaro window;
  window.show();
  return application.exec();
}
