#include "window/builder.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <stdexcept>
#include <string>
#include <vector>

#include "window/accessibility.h"
#include "window/edits.h"
#include "window/to_qstring.h"

namespace kelvaro {
namespace {

// Fusion draws a frame's border from an image, and reading it loads every image plugin at start;
// an etched rectangle, as classic frames have, needs none.
class EtchedFrameStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameGroupBox) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    const int top = option->fontMetrics.height();  // under the title, as Fusion puts it
    qDrawShadeRect(painter, option->rect.adjusted(0, top, 0, 0), option->palette, true);
  }
};

// A button that Enter presses too when it has the focus, as on Windows; Qt gives that only to
// the default button of a dialog. It is flat, its fill its face, so the style draws no focus:
// it draws the dotted frame inside that command buttons have.
class CommandButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }

  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
  }
};

QColor ToColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

void Fill(QWidget& widget, const Rgb& rgb) {
  QPalette palette = widget.palette();
  palette.setColor(widget.backgroundRole(), ToColor(rgb));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

// The first of the families the system has, else the first: asking Qt for a missing family makes
// it search every font for a substitute, a good part of the start-up time.
QString InstalledFamily(std::span<const std::string_view> families) {
  const QStringList installed = QFontDatabase::families();  // hasFamily would resolve aliases
  for (const std::string_view family : families) {
    if (installed.contains(ToQString(family))) return ToQString(family);
  }
  return ToQString(families.front());
}

// A widget in its place on its parent; its content comes after.
template <typename T>
T* Create(QWidget& parent, const QRect& geometry) {
  auto* widget = new T(&parent);
  widget->setGeometry(geometry);
  return widget;
}

QWidget* CreateControl(const ControlDefinition& definition, QWidget& parent) {
  const QRect geometry(Pixels(definition.left), Pixels(definition.top), Pixels(definition.width),
                       Pixels(definition.height));
  const QString text = ToQString(definition.text);
  const Traits& traits = definition.traits;
  switch (definition.kind) {
    case ControlKind::Label: {
      QLabel* label =
          traits.heading ? Create<Heading>(parent, geometry) : Create<QLabel>(parent, geometry);
      label->setText(text);
      if (traits.centred) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      return label;
    }
    case ControlKind::TextBox: {
      if (traits.multiLine) {
        auto* edit = Create<OutputEdit>(parent, geometry);
        edit->SetFirstText(text);
        return edit;
      }
      auto* edit = new OperandEdit(static_cast<std::size_t>(traits.maxLength), &parent);
      edit->setGeometry(geometry);
      edit->setText(text);
      if (traits.centred) edit->setAlignment(Qt::AlignCenter);
      return edit;
    }
    case ControlKind::CommandButton: {
      auto* button = Create<CommandButton>(parent, geometry);
      button->setText(text);
      button->setFlat(true);  // the fill of its colour is the button's face
      return button;
    }
    case ControlKind::Frame: {
      auto* frame = Create<QGroupBox>(parent, geometry);
      auto* style = new EtchedFrameStyle;
      style->setParent(frame);
      frame->setStyle(style);
      frame->setTitle(text);
      return frame;
    }
    case ControlKind::OptionButton: {
      auto* option = Create<QRadioButton>(parent, geometry);
      option->setText(text);
      return option;
    }
  }
  throw std::logic_error("unknown control kind");
}

void DressWindow(QWidget& window, const WindowDefinition& definition) {
  window.setObjectName(ToQString(definition.name));
  window.setWindowTitle(ToQString(Caption(definition, definition.address)));
  window.setWindowIcon(QIcon(QPixmap(definition.icon)));
  window.setFixedSize(Pixels(definition.clientWidth), Pixels(definition.clientHeight));
  Fill(window, definition.background);
  QFont font;
  font.setFamily(InstalledFamily(definition.fontFamilies));
  font.setPointSize(definition.fontPointSize);
  font.setWeight(QFont::Normal);
  font.setStyleHint(QFont::Serif);
  // The application's default too: parts Qt makes before they take the window's font (the
  // output box's document) would otherwise load a second font at start, and message boxes speak
  // in the window's font.
  QApplication::setFont(font);
  window.setFont(font);
}

// The widgets made so far, one for each control of the table in its order.
class Built {
 public:
  explicit Built(std::span<const ControlDefinition> controls) : controls_(controls) {}

  void Add(QWidget* widget) { widgets_.push_back(widget); }

  QWidget& operator[](const ControlDefinition& control) const {
    const auto at = static_cast<std::size_t>(&control - controls_.data());
    if (at >= widgets_.size()) {
      throw std::logic_error("the table holds a control before its frame: " +
                             std::string(ArrayName(control.array)));
    }
    return *widgets_[at];
  }
  QWidget& operator[](const ControlRef& ref) const { return (*this)[Find(controls_, ref)]; }

  std::span<const ControlDefinition> controls() const { return controls_; }

 private:
  std::span<const ControlDefinition> controls_;
  std::vector<QWidget*> widgets_;
};

// A label is the buddy of the control it names, for mnemonics; screen readers hear each control
// by its accessible name, the label's text where one names it.
void LinkBuddies(const Built& built) {
  for (const ControlDefinition& control : built.controls()) {
    if (control.traits.buddy) {
      static_cast<QLabel&>(built[control]).setBuddy(&built[*control.traits.buddy]);
    }
    const std::string_view name = AccessibleName(built.controls(), control);
    if (!name.empty()) built[control].setAccessibleName(ToQString(name));
  }
}

void OrderTabs(const Built& built) {
  const std::vector<const ControlDefinition*> order = FocusOrder(built.controls());
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(&built[*order[i - 1]], &built[*order[i]]);
  }
}

}  // namespace

Controls BuildForm(QWidget& window, const WindowDefinition& definition,
                   std::span<const ControlDefinition> controls) {
  // Before any control exists: Qt keeps the first interface it makes for a widget.
  InstallAccessibleRoles();
  DressWindow(window, definition);
  Built built(controls);
  for (const ControlDefinition& control : controls) {
    QWidget& parent = control.traits.container ? built[*control.traits.container] : window;
    QWidget* widget = CreateControl(control, parent);
    widget->setObjectName(ToQString(ArrayName(control.array)) + u'(' +
                          QString::number(control.index) + u')');
    if (control.background) Fill(*widget, *control.background);
    built.Add(widget);
  }
  LinkBuddies(built);
  OrderTabs(built);

  Controls typed;
  for (const ControlDefinition& control : controls) typed.File(control, &built[control]);
  typed.CheckWhole();
  return typed;
}

}  // namespace kelvaro
