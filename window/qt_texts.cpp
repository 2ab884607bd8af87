/*
 * Installs Qt's translation from a resource, or nothing if loading fails.
 */
#include "window/qt_texts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace kelvaro {

void UseBulgarianQtTexts() {
  // The application owns it, as installTranslator takes no ownership.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral(":/kelvaro/translations/qtbase_bg.qm"))) {
    QCoreApplication::installTranslator(translator);
  }
}

}  // namespace kelvaro
