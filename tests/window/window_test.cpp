// The window as a user meets it: the stored layout, focus, the two handlers, the truth tables
// and what an overflow leaves behind. Runs in-process on the offscreen platform.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/report.h"
#include "calc/spoken.h"
#include "calc/status.h"
#include "tables/truth_tables.h"
#include "tests/support/string_box.h"
#include "window/application.h"
#include "window/boxes.h"
#include "window/builder.h"
#include "window/kelvaro.h"

using kelvaro::Kelvaro;

namespace {

const QString kHeader = QStringLiteral("Представяне на числата в двоична бройна система: ");

QString Lines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")) + "\r\n"; }

}  // namespace

// Counts the times a widget shows.
class ShowCount : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Show;
    return false;
  }
};

class WindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Kelvaro> window_;

  template <typename T = QWidget>
  T& Control(const QString& name) {
    auto* widget = window_->findChild<T*>(name);
    if (!widget) qFatal("no control %s", qPrintable(name));
    return *widget;
  }

  // What the output box shows, with the program's line breaks.
  QString Output() {
    return Control<QPlainTextEdit>("Text1(0)").toPlainText().replace(u'\n', QStringLiteral("\r\n"));
  }

  void Calculate(const QString& first, const QString& second) {
    Control<QLineEdit>("Text2(0)").setText(first);
    Control<QLineEdit>("Text2(1)").setText(second);
    QTest::mouseClick(&Control("Command1(0)"), Qt::LeftButton);
  }

  void SetBoxText(const QString& name, const QString& text) {
    if (auto* edit = window_->findChild<QLineEdit*>(name)) {
      edit->setText(text);
    } else {
      kelvaro::OutputBox(Control<QPlainTextEdit>(name)).SetText(text.toStdString());
    }
  }

  QAccessibleTextInterface* TextFace(const QString& name) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&Control(name));
    if (!face || !face->textInterface()) qFatal("no text interface for %s", qPrintable(name));
    return face->textInterface();
  }

  // What tells a screen reader the window's news.
  QAccessibleInterface* Notification() {
    for (auto* child : window_->findChildren<QWidget*>()) {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child);
      if (face && face->role() == QAccessible::Notification) return face;
    }
    return nullptr;
  }

  void Choose(int option) {
    QTest::mouseClick(&Control(QStringLiteral("Option1(%1)").arg(option)), Qt::LeftButton, {},
                      QPoint(10, 10));
  }

 private slots:
  void initTestCase() { kelvaro::PrepareApplication(); }

  void init() {
    window_ = std::make_unique<Kelvaro>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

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

  // A box the table gives no limit (a length of 0) takes any text, typed or pasted.
  void boxOfNoLimitTakesAnyLength() {
    kelvaro::OperandEdit box(0, window_.get());
    box.setFocus();
    QTest::keyClicks(&box, "123456789");
    QGuiApplication::clipboard()->setText("abcdefgh");
    QTest::keySequence(&box, QKeySequence::Paste);
    QCOMPARE(box.text(), QStringLiteral("123456789abcdefgh"));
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

  void operandBoxesCentreAndTakeFourCharacters() {
    for (const QString name : {"Text2(0)", "Text2(1)"}) {
      auto& box = Control<QLineEdit>(name);
      QCOMPARE(box.alignment(), Qt::AlignCenter);
      box.setFocus();
      QTest::keyClicks(&box, "123456");
      QCOMPARE(box.text(), QStringLiteral("1234"));
      box.clear();
      QGuiApplication::clipboard()->setText("98765");
      QTest::keySequence(&box, QKeySequence::Paste);
      QCOMPARE(box.text(), QStringLiteral("9876"));
    }
  }

  // The limit counts characters, not UTF-16 units: a character outside the basic plane is one
  // character, and it is kept or cut whole, never halved.
  void operandLimitCountsWholeCharacters_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::newRow("123 and a smiley fit") << ""
                                          << "123😀"
                                          << "123😀";
    QTest::newRow("1234 and a smiley") << ""
                                       << "1234😀"
                                       << "1234";
    QTest::newRow("a smiley after 123") << "123"
                                        << "😀5"
                                        << "123😀";
    QTest::newRow("four smileys and one more") << ""
                                               << "😀😀😀😀😀"
                                               << "😀😀😀😀";
    QTest::newRow("a smiley into a full box") << "1234"
                                              << "😀"
                                              << "1234";
    // Longer than the part of a paste that is first split into characters.
    const QString accented = u'e' + QString(40, QChar(0x0301));
    QTest::newRow("an e with 40 accents") << "1" << accented + "234"
                                          << "1" + accented + "23";
  }

  void operandLimitCountsWholeCharacters() {
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    auto& box = Control<QLineEdit>("Text2(0)");
    box.setFocus();
    box.setText(before);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keySequence(&box, QKeySequence::Paste);
    QCOMPARE(box.text(), after);
  }

  // The table of characters that both front ends keep whole (tests/support/characters.json),
  // pasted and committed by an input method.
  void operandKeepsCharactersAsSeen_data() {
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("kept");
    QFile file(":/characters.json");
    QVERIFY2(file.open(QIODevice::ReadOnly), "the table of characters is built in");
    const QJsonArray cases = QJsonDocument::fromJson(file.readAll())["cases"].toArray();
    QVERIFY(!cases.isEmpty());
    for (const QJsonValue& value : cases) {
      const QJsonObject c = value.toObject();
      for (const bool pasted : {true, false}) {
        const QString what = c["what"].toString() + (pasted ? ", pasted" : ", committed");
        QTest::newRow(qPrintable(what))
            << pasted << c["before"].toString() << c["inserted"].toString() << c["kept"].toString();
      }
    }
  }

  void operandKeepsCharactersAsSeen() {
    QFETCH(bool, pasted);
    QFETCH(QString, before);
    QFETCH(QString, inserted);
    QFETCH(QString, kept);
    auto& box = Control<QLineEdit>("Text2(0)");
    box.setFocus();
    box.setText(before);
    if (pasted) {
      QGuiApplication::clipboard()->setText(inserted);
      QTest::keySequence(&box, QKeySequence::Paste);
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(inserted);
      QApplication::sendEvent(&box, &commit);
    }
    QCOMPARE(box.text(), kept);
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

  QStringList TabThrough(int presses) {
    QStringList visited;
    for (int i = 0; i < presses; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    return visited;
  }

  // The option buttons form one stop, as a group of options does on every desktop: Tab enters it
  // at the chosen option, or at the first by tab index when none is chosen; the arrow keys move
  // within it.
  void focusStartsOnTheFirstOperandAndFollowsTheTabIndex() {
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), &Control("Text2(0)"));
    QCOMPARE(TabThrough(5),
             QStringList({"Command1(0)", "Text2(1)", "Text1(0)", "Option1(1)", "Text2(0)"}));
    Choose(3);
    Control("Text1(0)").setFocus();
    QCOMPARE(TabThrough(2), QStringList({"Option1(3)", "Text2(0)"}));
  }

  // Whether a picture of Изчисли shows its dotted focus frame: dark dots along the top, 3 pixels
  // inside its edge, above its text.
  static bool ShowsFocusFrame(const QImage& button) {
    const qreal ratio = button.devicePixelRatio();
    for (int y = qFloor(2 * ratio); y <= qCeil(4 * ratio); ++y) {
      for (int x = qRound(3 * ratio); x < button.width() - qRound(4 * ratio); ++x) {
        if (button.pixelColor(x, y).lightness() < 64) return true;
      }
    }
    return false;
  }

  // Where the keyboard focus is can be seen on every control that takes it: the control looks
  // different with it. Изчисли once looked the same; it keeps its green with the focus.
  void everyFocusableControlShowsTheFocus_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("from");  // the control the key moves the focus from
    QTest::addColumn<bool>("back");     // Shift+Tab rather than Tab
    QTest::newRow("Text2(0)") << "Text2(0)"
                              << "Command1(0)" << true;
    QTest::newRow("Command1(0)") << "Command1(0)"
                                 << "Text2(0)" << false;
    QTest::newRow("Text2(1)") << "Text2(1)"
                              << "Command1(0)" << false;
    QTest::newRow("Text1(0)") << "Text1(0)"
                              << "Text2(1)" << false;
    QTest::newRow("Option1(1)") << "Option1(1)"
                                << "Text1(0)" << false;
  }

  void everyFocusableControlShowsTheFocus() {
    QFETCH(QString, name);
    QFETCH(QString, from);
    QFETCH(bool, back);
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QWidget& control = Control(name);
    Control(from).setFocus();
    QTRY_VERIFY(Control(from).hasFocus());
    const QImage without = control.grab().toImage();
    QTest::keyClick(&Control(from), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(control.hasFocus());
    const QImage with = control.grab().toImage();
    QVERIFY(with != without);
    if (name == "Command1(0)") {
      QCOMPARE(with.pixelColor(with.width() - 2, 1), QColor(128, 255, 128));
      QCOMPARE(with.pixelColor(with.width() / 2, 1), QColor(128, 255, 128));
      QVERIFY(ShowsFocusFrame(with));
      QVERIFY(!ShowsFocusFrame(without));
    }
  }

  void arrowKeysChooseWithinTheOptions() {
    Choose(3);
    QTest::keyClick(&Control("Option1(3)"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), &Control("Option1(4)"));
    QVERIFY(Control<QRadioButton>("Option1(4)").isChecked());
    QVERIFY(Output().startsWith("Логическа еквивалентност Eqv\r\n"));
  }

  void accessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("Text2(0)") << "Text2(0)"
                              << "Операнд 1";
    QTest::newRow("Text2(1)") << "Text2(1)"
                              << "Операнд 2";
    QTest::newRow("Text1(0)") << "Text1(0)"
                              << "Резултат";
    QTest::newRow("Command1(0)") << "Command1(0)"
                                 << "Изчисли";
    QTest::newRow("Option1(3)") << "Option1(3)"
                                << "Xor - Неравнозначност";
  }

  void accessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&Control(name));
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), accessibleName);
  }

  void windowIsAFrameNamedByItsCaption() {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window_.get());
    QCOMPARE(face->role(), QAccessible::Window);
    QCOMPARE(face->text(QAccessible::Name), window_->windowTitle());
  }

  void headingHasTheHeadingRole() {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&Control("Label1(0)"));
    QCOMPARE(face->role(), QAccessible::Heading);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Зоранта"));
  }

  // After Изчисли, an option or the overflow's message, a screen reader is told of the output
  // box and its first line by a notification that shows, each time anew; the focus stays.
  void theOutputIsToldAsANotification_data() {
    QTest::addColumn<int>("way");  // 0: Изчисли, 1: an option, 2: the overflow's message closed
    QTest::addColumn<QString>("news");
    kelvaro::StringBox first("12"), second("10"), report;
    kelvaro::Operands operands;
    kelvaro::Calculate(first, second, report, operands);
    QTest::newRow("Изчисли") << 0
                             << QString::fromStdString(
                                    kelvaro::ReportStatus("Резултат", report.Text()));
    QTest::newRow("option") << 1 << "Резултат: Логическо произведение И";
    QTest::newRow("message closed")
        << 2 << "Резултат: Представяне на числата в двоична бройна система:";
  }

  void theOutputIsToldAsANotification() {
    QFETCH(int, way);
    QFETCH(QString, news);
    QAccessibleInterface* notification = Notification();
    QVERIFY(notification);
    QCOMPARE(notification->rect().size(), QSize(0, 0));  // it shows nothing on the screen
    Control("Command1(0)").setFocus();
    // Each showing is what Qt tells assistive technology of (which the offscreen platform has not).
    ShowCount shows;
    notification->object()->installEventFilter(&shows);
    for (int time = 0; time < 2; ++time) {
      if (way == 0) Calculate("12", "10");
      if (way == 1) Choose(2);
      if (way == 2) {
        Calculate("4e4", "3");
        window_->findChild<QMessageBox*>()->accept();
      }
    }
    QCOMPARE(shows.count, 2);
    QCOMPARE(notification->text(QAccessible::Name), news);
    // The window's own: on Qt's minimal platform (the Windows tests) no window is ever active.
    QCOMPARE(window_->focusWidget(), way == 1 ? &Control("Option1(2)") : &Control("Command1(0)"));
  }

  // Keys that a full box refuses tell its limit, in the core's words, once the keys pause; once
  // the box has been edited, a refusal tells it again.
  void aFullBoxTellsItsLimit() {
    QAccessibleInterface* notification = Notification();
    QVERIFY(notification);
    ShowCount shows;
    notification->object()->installEventFilter(&shows);
    auto& second = Control<QLineEdit>("Text2(1)");
    second.setFocus();
    QTest::keyClicks(&second, "123456");
    QTRY_COMPARE(shows.count, 1);
    QCOMPARE(notification->text(QAccessible::Name).toStdString(),
             kelvaro::LimitStatus("Операнд 2", 4));
    QTest::keyClick(&second, Qt::Key_Backspace);
    QTest::keyClicks(&second, "56");
    QTRY_COMPARE(shows.count, 2);
  }

  // What a screen reader or voice control sends to choose an option: its accessible toggle.
  void optionChosenThroughItsAccessibleActionShowsItsTable() {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&Control("Option1(0)"));
    face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_VERIFY(Control<QRadioButton>("Option1(0)").isChecked());
    QTRY_COMPARE(Output(), Lines({"Логическо отрицание Not", "Not 0 = 1", "Not 1 = 0"}));
  }

  // Each way of choosing an option shows its table once: one choice, one run of the handler.
  void choosingAnOptionWritesTheOutputOnce_data() {
    QTest::addColumn<int>("way");  // 0: the mouse, 1: the Down key, 2: an assistive tool's toggle
    QTest::addColumn<int>("chosen");  // the option chosen before, or -1 for none
    QTest::newRow("mouse") << 0 << -1;
    QTest::newRow("mouse on the chosen one") << 0 << 2;
    QTest::newRow("Down key") << 1 << 1;
    QTest::newRow("assistive tool") << 2 << -1;
  }

  void choosingAnOptionWritesTheOutputOnce() {
    QFETCH(int, way);
    QFETCH(int, chosen);
    if (chosen >= 0) Choose(chosen);
    QSignalSpy writes(&Control<QPlainTextEdit>("Text1(0)"), &QPlainTextEdit::textChanged);
    if (way == 0) {
      Choose(2);
    } else if (way == 1) {
      QTest::keyClick(&Control("Option1(1)"), Qt::Key_Down);
    } else {
      QAccessible::queryAccessibleInterface(&Control("Option1(2)"))
          ->actionInterface()
          ->doAction(QAccessibleActionInterface::toggleAction());
    }
    QTRY_VERIFY(Control<QRadioButton>("Option1(2)").isChecked());
    QCOMPARE(writes.count(), 1);
  }

  void clickingTheChosenOptionShowsItsTableAgain() {
    Choose(2);
    Calculate("5", "3");
    Choose(2);
    QVERIFY(Output().startsWith("Логическо произведение И\r\n"));
  }

  void enterPressesTheFocusedCalculateButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
  }

  void enterPressesTheFocusedCalculateButton() {
    QFETCH(int, key);
    Control<QLineEdit>("Text2(0)").setText("5");
    Control<QLineEdit>("Text2(1)").setText("3");
    Control("Command1(0)").setFocus();
    QTest::keyClick(&Control("Command1(0)"), Qt::Key(key));
    QVERIFY(Output().endsWith("5 Imp 3 = -5 (<= 0) = -101\r\n\r\n"));
  }

  void enterInAnOperandBoxDoesNothing() {
    const QString before = Output();
    auto& box = Control<QLineEdit>("Text2(0)");
    box.setText("5");
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(Output(), before);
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

  void outputIsReadOnlyButCopyable() {
    auto& output = Control<QPlainTextEdit>("Text1(0)");
    QVERIFY(output.verticalScrollBar()->isVisible());
    const QString before = output.toPlainText();
    output.setFocus();
    QTest::keyClicks(&output, "abc");
    QCOMPARE(output.toPlainText(), before);
    QTest::keySequence(&output, QKeySequence::SelectAll);
    QTest::keySequence(&output, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), before);
  }

  // The window shows the core's report as the core writes it.
  void calculate_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("5 and 3") << "5"
                             << "3";
    QTest::newRow("9999 and 1") << "9999"
                                << "1";
  }

  void calculate() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    kelvaro::StringBox firstBox(first.toStdString());
    kelvaro::StringBox secondBox(second.toStdString());
    kelvaro::StringBox report;
    kelvaro::Operands operands;
    kelvaro::Calculate(firstBox, secondBox, report, operands);
    Calculate(first, second);
    QCOMPARE(Output(), QString::fromStdString(report.Text()));
  }

  void emptyBoxesBecomeZero() {
    Calculate("", "");
    QCOMPARE(Control<QLineEdit>("Text2(0)").text(), QStringLiteral("0"));
    QCOMPARE(Control<QLineEdit>("Text2(1)").text(), QStringLiteral("0"));
    QVERIFY(Output().startsWith(Lines({kHeader, "0 = 0", "0 = 0", " Not 0 = -1 (<= 0) = -1"})));
  }

  void boxesOfBlanksKeepTheirText() {
    Calculate("  ", " ");
    QCOMPARE(Control<QLineEdit>("Text2(0)").text(), QStringLiteral("  "));
    QCOMPARE(Control<QLineEdit>("Text2(1)").text(), QStringLiteral(" "));
    QVERIFY(Output().startsWith(Lines({kHeader, "0 = 0", "0 = 0"})));
  }

  // Each option shows the core's table.
  void truthTable_data() {
    QTest::addColumn<int>("option");
    const char* const names[] = {"Not", "Or", "And", "Xor", "Eqv", "Imp"};
    for (int option = 0; option < 6; ++option) QTest::newRow(names[option]) << option;
  }

  void truthTable() {
    QFETCH(int, option);
    Calculate("12", "10");  // the table does not depend on an earlier calculation
    Choose(option);
    QVERIFY(Control<QRadioButton>(QStringLiteral("Option1(%1)").arg(option)).isChecked());
    QCOMPARE(Output(),
             QString::fromStdString(kelvaro::TruthTableText(static_cast<std::size_t>(option))));
  }

  void choosingAnotherOptionReplacesTheTable() {
    Choose(2);
    Choose(1);
    QVERIFY(!Control<QRadioButton>("Option1(2)").isChecked());
    QVERIFY(Output().startsWith("Побитова сума Или\r\n"));
  }

  void calculatingAfterChoosingKeepsTheOption() {
    Choose(4);
    Calculate("5", "3");
    QVERIFY(Output().startsWith(kHeader));
    QVERIFY(Control<QRadioButton>("Option1(4)").isChecked());
  }

  void overflowKeepsThePartialReportAndTellsTheUser() {
    Calculate("4e4", "3");
    QCOMPARE(Output(), Lines({kHeader, "40000 = 1001110001000000", "3 = 11"}));
    auto* message = window_->findChild<QMessageBox*>();
    QVERIFY(message);
    QVERIFY(message->isVisible());
    QCOMPARE(message->windowTitle(), window_->windowTitle());
    QVERIFY(message->text().startsWith("При Not 40000 числото -40001 не се побира в 16-битово"));
    message->accept();
    QTRY_VERIFY(!message->isVisible());

    Calculate("5", "3");  // the window goes on
    QVERIFY(Output().endsWith("5 Imp 3 = -5 (<= 0) = -101\r\n\r\n"));
  }

  // A huge value is named in exponent form, so the message wraps within the screen.
  void overflowMessageFitsTheScreen() {
    Calculate("9e99", "3");
    auto* message = window_->findChild<QMessageBox*>();
    QVERIFY(message);
    QVERIFY(message->text().contains("9e+99"));
    QTRY_VERIFY(message->isVisible());
    QVERIFY(message->frameGeometry().width() <= window_->screen()->availableGeometry().width());
    message->accept();
  }

  // What assistive tools ask when the user moves by character, word, sentence or line. Qt's own
  // line edit spun for ever on the word at offset -1 (the end) of "12".
  void accessibleTextAroundAnOffset_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("side");  // -1 before, 0 at, 1 after
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const int word = QAccessible::WordBoundary;
    const int sentence = QAccessible::SentenceBoundary;
    const int character = QAccessible::CharBoundary;
    const int line = QAccessible::LineBoundary;
    QTest::newRow("word at -1 of 12") << "Text2(0)"
                                      << "12" << 0 << -1 << word << "12" << 0 << 2;
    QTest::newRow("word at the end of 12") << "Text2(0)"
                                           << "12" << 0 << 2 << word << "12" << 0 << 2;
    QTest::newRow("sentence at -1 of 12") << "Text2(0)"
                                          << "12" << 0 << -1 << sentence << "12" << 0 << 2;
    QTest::newRow("word before the end of 12") << "Text2(0)"
                                               << "12" << -1 << 2 << word << "" << -1 << -1;
    QTest::newRow("character at the end of 12") << "Text2(0)"
                                                << "12" << 0 << 2 << character << "" << -1 << -1;
    QTest::newRow("character before the end of 12")
        << "Text2(0)"
        << "12" << -1 << 2 << character << "2" << 1 << 2;
    QTest::newRow("word one past the end of 12") << "Text2(0)"
                                                 << "12" << 0 << 3 << word << "" << -1 << -1;
    QTest::newRow("word after 1 in 1 2") << "Text2(1)"
                                         << "1 2" << 1 << 0 << word << " " << 1 << 2;
    QTest::newRow("word at 2 in 1 2") << "Text2(1)"
                                      << "1 2" << 0 << 2 << word << "2" << 2 << 3;
    QTest::newRow("line at the end of a table") << "Text1(0)"
                                                << "Not 0 = 1\r\nNot 1 = 0\r\n"
                                                << 0 << -1 << line << "" << 20 << 20;
    QTest::newRow("line before the end of a table") << "Text1(0)"
                                                    << "Not 0 = 1\r\nNot 1 = 0\r\n"
                                                    << -1 << -1 << line << "Not 1 = 0\n"
                                                    << 10 << 20;
    QTest::newRow("line after the first of a table") << "Text1(0)"
                                                     << "Not 0 = 1\r\nNot 1 = 0\r\n"
                                                     << 1 << 3 << line << "Not 1 = 0\n"
                                                     << 10 << 20;
    QTest::newRow("sentence at the end of a table") << "Text1(0)"
                                                    << "Not 0 = 1\r\nNot 1 = 0\r\n"
                                                    << 0 << 20 << sentence << "Not 1 = 0\n"
                                                    << 10 << 20;
  }

  void accessibleTextAroundAnOffset() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, side);
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(QString, item);
    QFETCH(int, start);
    QFETCH(int, end);
    SetBoxText(box, text);
    QAccessibleTextInterface* face = TextFace(box);
    int gotStart = 0;
    int gotEnd = 0;
    const auto type = QAccessible::TextBoundaryType(boundary);
    const QString got = side < 0   ? face->textBeforeOffset(offset, type, &gotStart, &gotEnd)
                        : side > 0 ? face->textAfterOffset(offset, type, &gotStart, &gotEnd)
                                   : face->textAtOffset(offset, type, &gotStart, &gotEnd);
    QCOMPARE(got, item);
    QCOMPARE(gotStart, start);
    QCOMPARE(gotEnd, end);
  }

  // Every question a screen reader may ask, on every text box: from -1 to one past the end, by
  // every boundary, before, at and after. Each answers at once with a piece of the text that
  // lies where it says.
  void accessibleTextAnswersEveryOffset() {
    SetBoxText("Text2(0)", "12");
    SetBoxText("Text2(1)", "1.5 ");
    Calculate("12", "10");
    const QList<QAccessible::TextBoundaryType> boundaries = {
        QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
    for (const QString box : {"Text2(0)", "Text2(1)", "Text1(0)"}) {
      QAccessibleTextInterface* face = TextFace(box);
      const QString whole = face->text(0, face->characterCount());
      for (int offset = -1; offset <= whole.size() + 1; ++offset) {
        for (const QAccessible::TextBoundaryType type : boundaries) {
          for (int side = -1; side <= 1; ++side) {
            int start = 0;
            int end = 0;
            const QString got = side < 0   ? face->textBeforeOffset(offset, type, &start, &end)
                                : side > 0 ? face->textAfterOffset(offset, type, &start, &end)
                                           : face->textAtOffset(offset, type, &start, &end);
            const QString where = QStringLiteral("%1 offset %2 boundary %3 side %4")
                                      .arg(box)
                                      .arg(offset)
                                      .arg(int(type))
                                      .arg(side);
            if (start < 0) {
              QVERIFY2(got.isEmpty() && end < 0, qPrintable(where));
              continue;
            }
            QVERIFY2(0 <= start && start <= end && end <= whole.size(), qPrintable(where));
            QVERIFY2(got == whole.mid(start, end - start), qPrintable(where));
            const int at = offset < 0 ? int(whole.size()) : offset;
            if (side < 0) QVERIFY2(end <= at, qPrintable(where));
            if (side > 0) QVERIFY2(start >= at, qPrintable(where));
            if (side == 0) QVERIFY2(start <= at && at <= end, qPrintable(where));
          }
        }
      }
    }
  }

  // A screen reader speaks a line run by run of its attributes: wherever it asks, one run without
  // attributes covers the whole text, or the line loses its end.
  void accessibleTextIsOneRunWithoutAttributes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("offset");
    for (const QString box : {"Text2(0)", "Text1(0)"}) {
      for (const int offset : {0, 3, 4}) {
        QTest::addRow("%s at %d", qPrintable(box), offset) << box << offset;
      }
    }
  }

  void accessibleTextIsOneRunWithoutAttributes() {
    QFETCH(QString, box);
    QFETCH(int, offset);
    SetBoxText(box, "12\n3");
    int start = -1;
    int end = -1;
    QCOMPARE(TextFace(box)->attributes(offset, &start, &end), QString());
    QCOMPARE(QList<int>({start, end}), QList<int>({0, TextFace(box)->characterCount()}));
  }

  // A screen reader reads the output box as a listener should hear it, each base-2 digit and
  // minus sign said (the core's spoken form), while the box shows and copies its own text.
  void accessibleTextOfTheOutputIsItsSpokenForm() {
    Calculate("5", "3");
    QAccessibleTextInterface* face = TextFace("Text1(0)");
    const std::string spoken = kelvaro::Spoken(Output().toStdString());
    QCOMPARE(face->text(0, face->characterCount()).replace(u'\n', QStringLiteral("\r\n")),
             QString::fromStdString(spoken));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&Control("Text1(0)"));
    QCOMPARE(box->text(QAccessible::Value).replace(u'\n', QStringLiteral("\r\n")),
             QString::fromStdString(spoken));
    QVERIFY(!box->editableTextInterface());
    QVERIFY(box->state().readOnly);
  }

  // Down tells each line, and Right each character, as spoken: the caret a screen reader is told
  // of is where the box's own caret is, one shown character per key.
  void keysReadTheOutputAsSpoken() {
    Calculate("12", "10");
    auto& output = Control<QPlainTextEdit>("Text1(0)");
    QAccessibleTextInterface* face = TextFace("Text1(0)");
    output.setFocus();
    output.moveCursor(QTextCursor::Start);
    int start = 0;
    int end = 0;
    for (QTextBlock line = output.document()->begin(); line.isValid(); line = line.next()) {
      const QString told =
          face->textAtOffset(face->cursorPosition(), QAccessible::LineBoundary, &start, &end);
      const QString shown = line.text() + (line.next().isValid() ? "\n" : "");
      QCOMPARE(told, QString::fromStdString(kelvaro::Spoken(shown.toStdString())));
      QTest::keyClick(&output, Qt::Key_Down);
    }
    const QString notLine = output.document()->findBlockByNumber(3).text();
    QCOMPARE(notLine, QStringLiteral(" Not 12 = -13 (<= 0) = -1101"));
    output.setTextCursor(QTextCursor(output.document()->findBlockByNumber(3)));
    QStringList characters;
    for (int i = 0; i < notLine.size(); ++i) {
      characters << face->textAtOffset(face->cursorPosition(), QAccessible::CharBoundary, &start,
                                       &end);
      QTest::keyClick(&output, Qt::Key_Right);
    }
    QCOMPARE(characters.join(""), QString::fromStdString(kelvaro::Spoken(notLine.toStdString())));
    QCOMPARE(characters.mid(10, 3), QStringList({"минус ", "1", "3"}));
    QCOMPARE(characters.mid(23), QStringList({"минус ", "1 ", "1 ", "0 ", "1"}));
  }

  // What a screen reader selects of the spoken text is the shown text under it, which copies as
  // shown; the selection told back is the one it made.
  void accessibleSelectionOfSpokenDigitsSelectsTheShownOnes() {
    Calculate("12", "10");
    QAccessibleTextInterface* face = TextFace("Text1(0)");
    const QString spoken = face->text(0, face->characterCount());
    const int start = static_cast<int>(spoken.indexOf("1 1 0 0"));
    QVERIFY(start > 0);
    face->setSelection(0, start, start + 7);
    auto& output = Control<QPlainTextEdit>("Text1(0)");
    QCOMPARE(output.textCursor().selectedText(), QStringLiteral("1100"));
    output.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1100"));
    int toldStart = -1;
    int toldEnd = -1;
    face->selection(0, &toldStart, &toldEnd);
    QCOMPARE(QList<int>({toldStart, toldEnd}), QList<int>({start, start + 7}));
  }

  // An assistive tool selects from a start offset to an end offset, and the box shows and tells
  // that selection, whichever way the tool asked.
  void accessibleSelectionRunsFromStartToEnd_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("selected");
    QTest::newRow("2 of 1234") << "Text2(0)"
                               << "1234" << 1 << 2 << "2";
    QTest::newRow("23 of 1234") << "Text2(0)"
                                << "1234" << 1 << 3 << "23";
    QTest::newRow("0 = 1 of a table") << "Text1(0)"
                                      << "Not 0 = 1\r\nNot 1 = 0\r\n"
                                      << 4 << 9 << "0 = 1";
  }

  void accessibleSelectionRunsFromStartToEnd() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, selected);
    SetBoxText(box, text);
    QAccessibleTextInterface* face = TextFace(box);
    const auto shown = [&] {
      if (auto* edit = window_->findChild<QLineEdit*>(box)) return edit->selectedText();
      return Control<QPlainTextEdit>(box).textCursor().selectedText();
    };
    for (const bool added : {false, true}) {
      face->removeSelection(0);
      if (added) {
        face->addSelection(start, end);
      } else {
        face->setSelection(0, start, end);
      }
      QCOMPARE(shown(), selected);
      int toldStart = -1;
      int toldEnd = -1;
      face->selection(0, &toldStart, &toldEnd);
      QCOMPARE(face->selectionCount(), 1);
      QCOMPARE(toldStart, start);
      QCOMPARE(toldEnd, end);
    }
  }

  // A line break never stays hidden in an operand box: the box keeps the text up to it, and the
  // calculation reads what the box shows.
  // A paste replaces a selection with what fits, as typing does, even with nothing.
  void pastedLineBreakEndsTheText_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("12 CR LF 34") << "" << false << "12\r\n34"
                                 << "12";
    QTest::newRow("1 CR LF 2") << "" << false << "1\r\n2"
                               << "1";
    QTest::newRow("LF 5") << "" << false << "\n5"
                          << "";
    QTest::newRow("2 LF after 3") << "3" << false << "2\n"
                                  << "32";
    QTest::newRow("CR alone") << "" << false << "7\r8"
                              << "7";
    QTest::newRow("LF 56 into a full box") << "1234" << false << "\n56"
                                           << "1234";
    QTest::newRow("LF 56 over a selected full box") << "1234" << true << "\n56"
                                                    << "";
  }

  void pastedLineBreakEndsTheText() {
    QFETCH(QString, before);
    QFETCH(bool, selected);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    auto& box = Control<QLineEdit>("Text2(0)");
    box.setFocus();
    box.setText(before);
    if (selected) box.selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keySequence(&box, QKeySequence::Paste);
    QCOMPARE(box.text(), shown);
    QTest::mouseClick(&Control("Command1(0)"), Qt::LeftButton);
    const QString number = shown.isEmpty() ? "0" : shown;
    QCOMPARE(Output().split("\r\n").at(1).section(' ', 0, 0), number);
  }

  // Paste from the box's context menu, as a mouse user chooses it.
  static void PasteFromMenu(QLineEdit& box) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, box.rect().center(),
                            box.mapToGlobal(box.rect().center()));
    QApplication::sendEvent(&box, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
      return action->text().startsWith(QStringLiteral("&Поставяне"));
    });
    QVERIFY(paste != actions.end() && (*paste)->isEnabled());
    (*paste)->trigger();
    menu->close();
  }

  // Undo takes back the last edit whole, also when the limit cut it.
  void undoAfterTheLimitCut_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("fromMenu");  // pasted from the context menu rather than by keys
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QString>("undone");
    QTest::newRow("12 and a paste of 345") << "12"
                                           << "345" << false << "1234"
                                           << "12";
    QTest::newRow("12 and a paste of 345 from the menu") << "12"
                                                         << "345" << true << "1234"
                                                         << "12";
    QTest::newRow("a paste of 98765") << ""
                                      << "98765" << false << "9876"
                                      << "";
    QTest::newRow("a paste of 98765 from the menu") << ""
                                                    << "98765" << true << "9876"
                                                    << "";
    QTest::newRow("a paste of 5, 6 from the menu") << "12"
                                                   << "5\n6" << true << "125"
                                                   << "12";
    QTest::newRow("12345 typed") << "12345"
                                 << "" << false << "1234"
                                 << "";
  }

  void undoAfterTheLimitCut() {
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(bool, fromMenu);
    QFETCH(QString, cut);
    QFETCH(QString, undone);
    auto& box = Control<QLineEdit>("Text2(0)");
    box.setFocus();
    QTest::keyClicks(&box, typed);
    if (!pasted.isEmpty()) {
      QGuiApplication::clipboard()->setText(pasted);
      if (fromMenu) {
        PasteFromMenu(box);
      } else {
        QTest::keySequence(&box, QKeySequence::Paste);
      }
    }
    QCOMPARE(box.text(), cut);
    QTest::keySequence(&box, QKeySequence::Undo);
    QCOMPARE(box.text(), undone);
  }

  // An input method composes 345 after 12, then commits it: the box keeps 1234, and Undo takes
  // the cut composition back as it does a cut paste.
  void undoAfterACutComposition() {
    auto& box = Control<QLineEdit>("Text2(0)");
    box.setFocus();
    QTest::keyClicks(&box, "12");
    QInputMethodEvent composing("345", {});
    QApplication::sendEvent(&box, &composing);
    QInputMethodEvent commit;
    commit.setCommitString("345");
    QApplication::sendEvent(&box, &commit);
    QCOMPARE(box.text(), QStringLiteral("1234"));
    QTest::keySequence(&box, QKeySequence::Undo);
    QCOMPARE(box.text(), QStringLiteral("12"));
  }

  // A drop from another program: text offered to copy or to move, move proposed, as editors do.
  // The box takes it as a copy, so the source keeps its text.
  void dropIsACopy_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("actions");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("text");
    const int copyOrMove = Qt::CopyAction | Qt::MoveAction;
    QTest::newRow("copy or move onto Text2(0)") << "Text2(0)" << copyOrMove << true << "1234";
    QTest::newRow("move only onto Text2(0)") << "Text2(0)" << int(Qt::MoveAction) << false << "";
    QTest::newRow("copy or move onto Text1(0)") << "Text1(0)" << copyOrMove << false << QString();
  }

  void dropIsACopy() {
    QFETCH(QString, box);
    QFETCH(int, actions);
    QFETCH(bool, taken);
    QFETCH(QString, text);
    QWidget& target = Control(box);
    QWidget* receiver = qobject_cast<QAbstractScrollArea*>(&target)
                            ? qobject_cast<QAbstractScrollArea*>(&target)->viewport()
                            : &target;
    const QString before = Output();
    QMimeData data;
    data.setText("12345678 my notes");
    const QPointF at = QRectF(receiver->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::DropActions(actions), &data, Qt::LeftButton, {});
    QApplication::sendEvent(receiver, &enter);
    QCOMPARE(enter.isAccepted() && receiver->acceptDrops(), taken);
    QDropEvent drop(at, Qt::DropActions(actions), &data, Qt::LeftButton, {});
    if (receiver->acceptDrops()) QApplication::sendEvent(receiver, &drop);
    if (taken) QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QCOMPARE(drop.isAccepted(), taken);
    if (auto* edit = qobject_cast<QLineEdit*>(&target)) QCOMPARE(edit->text(), text);
    QCOMPARE(Output(), before);
  }

  // What an assistive tool writes into an operand box obeys the same rules as a paste.
  void assistiveToolWritesOnlyWhatFits() {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&Control("Text2(0)"));
    face->editableTextInterface()->replaceText(0, 0, "123456\n7");
    QCOMPARE(Control<QLineEdit>("Text2(0)").text(), QStringLiteral("1234"));
    face->setText(QAccessible::Value, "98");
    QCOMPARE(Control<QLineEdit>("Text2(0)").text(), QStringLiteral("98"));
  }

  // The message box blocks the mouse and the keys; an assistive tool acts on controls directly.
  // Three presses on Изчисли with 4e4 in the first box once stacked four alerts, and a toggle on
  // an option replaced the partial report behind the alert. One box serves the window's life:
  // a new one for each alert leaked about 1.9 KB on X11, 10 MB after 4,000 alerts.
  void alertStopsEveryActionUntilItCloses() {
    Control("Command1(0)").setFocus();
    Calculate("4e4", "3");
    const QString partial = Output();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(&Control("Command1(0)"));
    for (int press = 0; press < 3; ++press) {
      button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QAccessibleInterface* option = QAccessible::queryAccessibleInterface(&Control("Option1(0)"));
    option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&Control("Text2(0)"));
    box->editableTextInterface()->replaceText(0, 3, "5");
    QTest::qWait(50);
    QCOMPARE(window_->findChildren<QMessageBox*>().size(), 1);
    QCOMPARE(Output(), partial);
    QVERIFY(!Control<QRadioButton>("Option1(0)").isChecked());
    QCOMPARE(Control<QLineEdit>("Text2(0)").text(), QStringLiteral("4e4"));

    window_->findChild<QMessageBox*>()->accept();
    QTRY_COMPARE(window_->focusWidget(), &Control("Command1(0)"));
    QVERIFY(Control("Command1(0)").isEnabled());
    Calculate("9e4", "3");  // the same box tells of the next overflow
    QCOMPARE(window_->findChildren<QMessageBox*>().size(), 1);
    QVERIFY(window_->findChild<QMessageBox*>()->text().contains("-90001"));
    window_->findChild<QMessageBox*>()->accept();
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
