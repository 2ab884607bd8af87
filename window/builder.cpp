#include "window/builder.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "window/boxes.h"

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

int Pixels(int twips) { return twips / kTwipsPerPixel; }

QColor ToColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

QString ControlName(std::string_view name, int index) {
  return ToQString(name) + u'(' + QString::number(index) + u')';
}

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
      auto* label = Create<QLabel>(parent, geometry);
      label->setText(text);
      if (traits.centred) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      return label;
    }
    case ControlKind::TextBox: {
      if (traits.multiLine) {
        auto* edit = Create<QPlainTextEdit>(parent, geometry);
        edit->setReadOnly(true);
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        edit->setFocusPolicy(Qt::StrongFocus);
        edit->setTabChangesFocus(true);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        OutputBox(*edit).SetText(std::string(definition.text));
        return edit;
      }
      auto* edit = Create<QLineEdit>(parent, geometry);
      edit->setText(text);
      if (traits.centred) edit->setAlignment(Qt::AlignCenter);
      if (traits.maxLength > 0) edit->setMaxLength(traits.maxLength);
      return edit;
    }
    case ControlKind::CommandButton: {
      auto* button = Create<QPushButton>(parent, geometry);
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

// Which control a "Name(index)" reference means.
QWidget& Resolve(const ControlArrays& controls, std::string_view reference) {
  const auto open = reference.find('(');
  return controls.Find(reference.substr(0, open),
                       std::stoi(std::string(reference.substr(open + 1))));
}

void DressWindow(QWidget& window, const WindowDefinition& definition) {
  window.setObjectName(ToQString(definition.name));
  window.setWindowTitle(ToQString(definition.caption));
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

// A label names the control it is the buddy of, for screen readers and mnemonics.
void LinkBuddies(const ControlArrays& arrays) {
  for (const ControlArrays::Element& element : arrays.elements()) {
    const std::string_view buddy = element.definition->traits.buddy;
    if (buddy.empty()) continue;
    QWidget& named = Resolve(arrays, buddy);
    if (auto* label = qobject_cast<QLabel*>(element.widget)) label->setBuddy(&named);
    named.setAccessibleName(ToQString(element.definition->text));
  }
}

void OrderTabs(const ControlArrays& arrays) {
  std::vector<ControlArrays::Element> focusable;
  for (const ControlArrays::Element& element : arrays.elements()) {
    if (element.widget->focusPolicy() & Qt::TabFocus) focusable.push_back(element);
  }
  std::ranges::sort(focusable, {},
                    [](const auto& element) { return element.definition->tabIndex; });
  for (std::size_t i = 1; i < focusable.size(); ++i) {
    QWidget::setTabOrder(focusable[i - 1].widget, focusable[i].widget);
  }
}

}  // namespace

void ControlArrays::Add(const ControlDefinition& definition, QWidget& widget) {
  elements_.push_back({&definition, &widget});
}

QWidget& ControlArrays::Find(std::string_view name, int index) const {
  for (const Element& element : elements_) {
    if (element.definition->name == name && element.definition->index == index) {
      return *element.widget;
    }
  }
  throw std::out_of_range("no control " + std::string(name) + "(" + std::to_string(index) + ")");
}

ControlArrays BuildForm(QWidget& window, const WindowDefinition& definition,
                        std::span<const ControlDefinition> controls) {
  DressWindow(window, definition);
  ControlArrays arrays;
  for (const ControlDefinition& control : controls) {
    QWidget& parent =
        control.traits.container.empty() ? window : arrays.Find(control.traits.container, 0);
    QWidget* widget = CreateControl(control, parent);
    widget->setObjectName(ControlName(control.name, control.index));
    if (control.background) Fill(*widget, *control.background);
    if (!control.traits.accessibleName.empty()) {
      widget->setAccessibleName(ToQString(control.traits.accessibleName));
    }
    arrays.Add(control, *widget);
  }
  LinkBuddies(arrays);
  OrderTabs(arrays);
  return arrays;
}

}  // namespace kelvaro
