// Builds a window from its stored definition and keeps its controls reachable by name and
// index, as control arrays.
#pragma once

#include <QWidget>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "window/form.h"

namespace kelvaro {

class ControlArrays {
 public:
  struct Element {
    const ControlDefinition* definition;
    QWidget* widget;
  };

  void Add(const ControlDefinition& definition, QWidget& widget);

  // The element `index` of array `name`; throws std::out_of_range when there is none or it is
  // not a T.
  template <typename T>
  T& Get(std::string_view name, int index) const {
    if (auto* widget = qobject_cast<T*>(&Find(name, index))) return *widget;
    throw std::out_of_range("control of another kind: " + std::string(name));
  }

  QWidget& Find(std::string_view name, int index) const;
  const std::vector<Element>& elements() const { return elements_; }

 private:
  std::vector<Element> elements_;
};

// Gives `window` the properties of `definition` and creates `controls` on it.
ControlArrays BuildForm(QWidget& window, const WindowDefinition& definition,
                        std::span<const ControlDefinition> controls);

}  // namespace kelvaro
