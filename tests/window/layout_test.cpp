// The window as it shows: its own properties, every control in its place with its text and
// colour, scaled as a whole at 150 % and 200 %, the table's faults, the output box's first text,
// and Qt's own texts in Bulgarian.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <vector>

#include "fixture.h"
#include "tables/form.h"
#include "window/builder.h"

class LayoutTest : public WindowFixture {
  Q_OBJECT

 private slots:
  void window() {
    QCOMPARE(window_->objectName(), QStringLiteral("Kelvaro"));
    QVERIFY(window_->windowTitle().startsWith(QString::fromUtf8(kelvaro::kWindow.address) + ' '));
    QCOMPARE(window_->size(), QSize(490, 392));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    // "Times New Roman" where it is installed, else its metric-compatible stand-in.
    QVERIFY(
        QStringList({"Times New Roman", "Liberation Serif"}).contains(window_->font().family()));
    QCOMPARE(QFontInfo(window_->font()).family(), window_->font().family());
    QCOMPARE(window_->font().pointSize(), 12);
    QCOMPARE(window_->font().weight(), QFont::Normal);
    QVERIFY(!window_->font().italic());
    QVERIFY(!window_->font().underline());
    QVERIFY(!window_->font().strikeOut());
    // Message boxes speak in the window's font: it is the application's.
    QCOMPARE(QApplication::font(), window_->font());
    // The desktop entry, by which a Wayland desktop knows the window (its app id).
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.kelvaro"));
    QCOMPARE(window_->grab().toImage().pixelColor(2, 150), QColor(192, 192, 255));
    QVERIFY(!window_->windowIcon().isNull());
  }

  // Places from the stored twips (15 to a pixel); colours as painted on screen.
  void layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("background");  // invalid: the kind's default
    QTest::newRow("Label1(0)") << "Label1(0)" << QRect(32, 0, 401, 25) << "Зоранта"
                               << QColor(255, 192, 128);
    QTest::newRow("Label1(1)") << "Label1(1)" << QRect(8, 32, 81, 25) << "Операнд 1"
                               << QColor(255, 192, 128);
    QTest::newRow("Label1(2)") << "Label1(2)" << QRect(104, 32, 81, 25) << "Операнд 2"
                               << QColor(255, 192, 128);
    QTest::newRow("Text2(0)") << "Text2(0)" << QRect(8, 56, 81, 33) << "" << QColor();
    QTest::newRow("Text2(1)") << "Text2(1)" << QRect(104, 56, 81, 33) << "" << QColor();
    QTest::newRow("Command1(0)") << "Command1(0)" << QRect(48, 112, 97, 33) << "Изчисли"
                                 << QColor(128, 255, 128);
    QTest::newRow("Frame1(0)") << "Frame1(0)" << QRect(248, 32, 201, 145) << "Вид побитови операции"
                               << QColor(192, 192, 255);
    QTest::newRow("Option1(0)") << "Option1(0)" << QRect(8, 20, 185, 20) << "Not - Отрицание"
                                << QColor(128, 128, 255);
    QTest::newRow("Option1(1)") << "Option1(1)" << QRect(8, 40, 185, 20) << "Or - Или"
                                << QColor(128, 128, 255);
    QTest::newRow("Option1(2)") << "Option1(2)" << QRect(8, 60, 185, 20) << "And - И"
                                << QColor(128, 128, 255);
    QTest::newRow("Option1(3)") << "Option1(3)" << QRect(8, 80, 185, 20) << "Xor - Неравнозначност"
                                << QColor(128, 128, 255);
    QTest::newRow("Option1(4)") << "Option1(4)" << QRect(8, 100, 185, 20) << "Eqv - Еквивалентност"
                                << QColor(128, 128, 255);
    QTest::newRow("Option1(5)") << "Option1(5)" << QRect(8, 120, 185, 20) << "Imp - Импликация"
                                << QColor(128, 128, 255);
    QTest::newRow("Text1(0)") << "Text1(0)" << QRect(8, 192, 449, 185) << QString() << QColor();
  }

  void layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QColor, background);
    QWidget& control = Control(name);
    QCOMPARE(control.geometry(), geometry);
    QVERIFY(control.isVisible());
    if (auto* label = qobject_cast<QLabel*>(&control)) {
      QCOMPARE(label->text(), text);
      QVERIFY(label->alignment() & Qt::AlignHCenter);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) QCOMPARE(button->text(), text);
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) QCOMPARE(edit->text(), text);
    if (auto* frame = qobject_cast<QGroupBox*>(&control)) QCOMPARE(frame->title(), text);
    if (background.isValid()) {
      // The top right corner carries no text or frame line, only the fill.
      const QImage image = control.grab().toImage();
      QCOMPARE(image.pixelColor(image.width() - 3, 2), background);
    }
  }

  // At any scale (the tests run at 100 %, 150 % and 200 %) the window scales as a whole: it
  // draws at the screen's scale, and every text fits its control.
  void scalesAsAWhole() {
    const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                            : 1.0;
    QCOMPARE(window_->devicePixelRatio(), scale);
    QCOMPARE(window_->grab().toImage().size(), (QSizeF(window_->size()) * scale).toSize());
    for (QWidget* control : window_->findChildren<QWidget*>()) {
      QString text;
      if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
      if (auto* button = qobject_cast<QAbstractButton*>(control)) text = button->text();
      if (text.isEmpty()) continue;
      const int indicator = qobject_cast<QRadioButton*>(control) ? 20 : 0;
      QVERIFY2(control->fontMetrics().horizontalAdvance(text) + indicator <= control->width(),
               qPrintable(control->objectName()));
      QVERIFY2(control->fontMetrics().height() <= control->height(),
               qPrintable(control->objectName()));
    }
  }

  void optionsSitInTheFrameAndStartUnchosen() {
    for (int k = 0; k < 6; ++k) {
      auto& option = Control<QRadioButton>(QStringLiteral("Option1(%1)").arg(k));
      QCOMPARE(option.parentWidget(), &Control("Frame1(0)"));
      QVERIFY(!option.isChecked());
    }
  }

  // A table that names a control it does not hold, or files one before its frame, builds no
  // window.
  void badReferenceInTheTableThrows_data() {
    QTest::addColumn<int>("frame");  // the index of the frame the option names
    QTest::addColumn<bool>("frameFirst");
    QTest::addColumn<QString>("error");
    QTest::newRow("no such frame")
        << 1 << true << "the table names a control it does not hold: Frame1(1)";
    QTest::newRow("the frame after its option")
        << 0 << false << "the table holds a control before its frame: Frame1";
  }

  void badReferenceInTheTableThrows() {
    QFETCH(int, frame);
    QFETCH(bool, frameFirst);
    QFETCH(QString, error);
    const kelvaro::ControlDefinition framed{kelvaro::ControlKind::Frame,
                                            kelvaro::ControlArray::Frame1,
                                            0,
                                            "",
                                            0,
                                            0,
                                            900,
                                            900,
                                            std::nullopt,
                                            1};
    const kelvaro::ControlDefinition option{
        kelvaro::ControlKind::OptionButton,
        kelvaro::ControlArray::Option1,
        0,
        "",
        0,
        0,
        90,
        90,
        std::nullopt,
        2,
        {.container = kelvaro::ControlRef{kelvaro::ControlArray::Frame1, frame}}};
    const std::vector<kelvaro::ControlDefinition> table =
        frameFirst ? std::vector{framed, option} : std::vector{option, framed};
    QWidget window;
    try {
      kelvaro::BuildForm(window, kelvaro::kWindow, table);
      QFAIL("built");
    } catch (const std::logic_error& thrown) {
      QCOMPARE(QString::fromUtf8(thrown.what()), error);
    }
  }

  void descriptionAtStart() {
    const QStringList lines = Output().split("\r\n");
    QCOMPARE(lines.size(), 13);  // twelve lines, each ending with a line break
    QVERIFY(lines.last().isEmpty());
    QCOMPARE(lines[2], QStringLiteral("Тема на проекта: Зоранта."));
    QCOMPARE(
        lines.mid(4, 7),
        QStringList({"В проекта да се реализират следните побитови операции:",
                     "побитово логическо отрицание Not;", "побитова сума Or;",
                     "побитово умножение And;", "побитова неравнозначност (изключващо ИЛИ) Xor;",
                     "побитова еквивалентност - Eqv;", "побитова импликация Imp."}));
    for (const QString name : {"Not (Отрицание)", "Or (Или)", "And (И)", "Xor (Неравнозначност)",
                               "Eqv (Еквивалентност)", "Imp (Импликация)"}) {
      QVERIFY2(lines[11].contains(name), qPrintable(name));
    }
  }

  // Qt's own texts speak the program's language: the program carries only the part of Qt's
  // translation that the window shows, and all of that.
  void contextMenusAndButtonsAreBulgarian() {
    std::unique_ptr<QMenu> menu(Control<QLineEdit>("Text2(0)").createStandardContextMenu());
    std::unique_ptr<QMenu> outputMenu(
        Control<QPlainTextEdit>("Text1(0)").createStandardContextMenu());
    QStringList texts;
    for (const QMenu* shown : {menu.get(), outputMenu.get()}) {
      for (const QAction* action : shown->actions()) {
        texts << action->text();
        if (action->menu()) texts << action->menu()->title();
      }
    }
    QVERIFY2(texts.contains("&Копиране") || texts.join(' ').contains("Копиране"),
             qPrintable(texts.join(", ")));
    for (const QString english : {"Copy", "Paste", "Select All", "Undo", "Unicode"}) {
      QVERIFY2(!texts.join(' ').contains(english), qPrintable(texts.join(", ")));
    }
    QCOMPARE(QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText),
             QStringLiteral("Интервал"));  // a key's name in the menus' shortcuts
    QMessageBox box(QMessageBox::Warning, "", "", QMessageBox::Ok);
    QVERIFY(!box.button(QMessageBox::Ok)->text().contains("OK", Qt::CaseInsensitive));
  }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
