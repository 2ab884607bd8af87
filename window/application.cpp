/*
 * Names the application, then gives Qt a translator from the resources; if that fails to load,
 * Qt's texts stay as they were.
 */
#include "window/application.h"

#include <QGuiApplication>
#include <QTranslator>

namespace kelvaro {

void PrepareApplication() {
  QGuiApplication::setApplicationName(QStringLiteral("Kelvaro"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kelvaro"));
  // The application owns it, as installing takes no ownership.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral(":/kelvaro/translations/qtbase_bg.qm"))) {
    QCoreApplication::installTranslator(translator);
  }
}

}  // namespace kelvaro
