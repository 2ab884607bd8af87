// Start-up: the window Kelvaro, shown, and the event loop until it is closed. Qt's own
// command-line options are the only ones the program takes.
#include <QApplication>
#include <csignal>

#include "window/application.h"
#include "window/kelvaro.h"

int main(int argc, char* argv[]) {
#if defined(SIGPIPE)
  // A standard error whose reader has gone must not end the program at Qt's next warning.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  QApplication application(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral(KELVARO_VERSION));
  kelvaro::PrepareApplication();
  kelvaro::Kelvaro window;
  window.show();
  return application.exec();
}
