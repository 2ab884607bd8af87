// The window as it shows: its own properties, every control where the stored table puts it with
// its text and colour, scaled as a whole at 150 % and 200 %, the table's faults, the output box's
// first text, and Qt's own texts in Bulgarian.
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
#include "window/to_qstring.h"

namespace {

// The object name the window gives a control of the table: its array's name and its index.
QString Name(const kelvaro::ControlDefinition& control) {
  return QStringLiteral("%1(%2)")
      .arg(kelvaro::ToQString(kelvaro::ArrayName(control.array)))
      .arg(control.index);
}

}  // namespace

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

  // Every control of the stored table is where the table puts it, in pixels, on its frame where it
  // has one, with the table's text, and its colour as painted on screen; at 150 % and 200 % too,
  // where only the drawing scales.
  void everyControlIsWhereTheTablePutsIt_data() {
    QTest::addColumn<int>("row");  // of the stored table
    for (std::size_t row = 0; row < kelvaro::kControls.size(); ++row) {
      QTest::newRow(qPrintable(Name(kelvaro::kControls[row]))) << static_cast<int>(row);
    }
  }

  void everyControlIsWhereTheTablePutsIt() {
    QFETCH(int, row);
    const kelvaro::ControlDefinition& definition =
        kelvaro::kControls[static_cast<std::size_t>(row)];
    QWidget& control = Control(Name(definition));
    const QRect placed(kelvaro::Pixels(definition.left), kelvaro::Pixels(definition.top),
                       kelvaro::Pixels(definition.width), kelvaro::Pixels(definition.height));
    QCOMPARE(control.geometry(), placed);
    const auto& container = definition.traits.container;
    QCOMPARE(
        control.parentWidget(),
        container ? &Control(Name(kelvaro::Find(kelvaro::kControls, *container))) : window_.get());
    QVERIFY(control.isVisible());

    const QString text = kelvaro::ToQString(definition.text);
    if (auto* label = qobject_cast<QLabel*>(&control)) {
      QCOMPARE(label->text(), text);
      QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), definition.traits.centred);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) QCOMPARE(button->text(), text);
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) QCOMPARE(edit->text(), text);
    if (auto* output = qobject_cast<QPlainTextEdit*>(&control)) {
      QCOMPARE(output->toPlainText().replace(u'\n', QStringLiteral("\r\n")), text);
    }
    if (auto* frame = qobject_cast<QGroupBox*>(&control)) QCOMPARE(frame->title(), text);
    if (const auto& rgb = definition.background) {
      // The top right corner carries no text or frame line, only the fill.
      const QImage image = control.grab().toImage();
      QCOMPARE(image.pixelColor(image.width() - 3, 2), QColor(rgb->red, rgb->green, rgb->blue));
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
