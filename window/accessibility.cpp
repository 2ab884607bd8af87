#include "window/accessibility.h"

#include <QAccessibleWidget>

#include "window/accessible_text.h"
#include "window/edits.h"

namespace kelvaro {
namespace {

class HeadingInterface : public QAccessibleWidget {
 public:
  explicit HeadingInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}

  QString text(QAccessible::Text what) const override {
    if (what == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(what);
  }
};

// Qt asks with the object's own class first, then with each base class.
QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
  // Qt takes a plain top-level widget for a client area (a filler); as a window it is a frame
  // named by its caption, as desktops expect.
  if (className == QLatin1String(MainWindow::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  if (className == QLatin1String(Heading::staticMetaObject.className())) {
    return new HeadingInterface(static_cast<QLabel*>(object));
  }
  if (className == QLatin1String(Status::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  }
  if (className == QLatin1String(OperandEdit::staticMetaObject.className())) {
    return CreateOperandInterface(static_cast<OperandEdit*>(object));
  }
  if (className == QLatin1String(OutputEdit::staticMetaObject.className())) {
    return CreateOutputInterface(static_cast<OutputEdit*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = (QAccessible::installFactory(CreateInterface), true);
  Q_UNUSED(installed);
}

Status::Status(QWidget* parent) : QWidget(parent) {
  setGeometry(0, 0, 0, 0);
  hide();
}

// Qt 6.4 has no announcement for assistive technology, and a screen reader speaks no text that
// changes away from the focus (nor the new description Qt sends, which it sends without its
// text); Orca speaks a notification as it shows.
void Status::Tell(const QString& news) {
  setAccessibleName(news);
  hide();
  show();
}

}  // namespace kelvaro
