// The yardstick for start-up: an empty Qt window of Kelvaro's size, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(490, 392);
  window.show();
  return application.exec();
}
