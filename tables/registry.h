// The controls a front end has built from the stored table, by array and index, each as the
// front end's own type for its kind. Both builders file what they build here, so that the
// handlers reach a control by its array and index, never by a name.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "tables/form.h"

namespace kelvaro {

// `Types` gives a front end's type for each kind of control (Frame, Label, Operand for a box
// the user types into, Output for the one the program writes, Command, Option); `None()`, what
// a control not yet filed holds, and `IsNone`; and `As<T>(element)`, a built element as the type
// T, or None where it is not one.
template <typename Types>
struct Registry {
  template <typename T, ControlArray array>
  using Array = std::array<T, ArraySize(array)>;

  Array<typename Types::Frame, ControlArray::Frame1> Frame1 = Filled<decltype(Frame1)>();
  Array<typename Types::Label, ControlArray::Label1> Label1 = Filled<decltype(Label1)>();
  Array<typename Types::Output, ControlArray::Text1> Text1 = Filled<decltype(Text1)>();
  Array<typename Types::Operand, ControlArray::Text2> Text2 = Filled<decltype(Text2)>();
  Array<typename Types::Command, ControlArray::Command1> Command1 = Filled<decltype(Command1)>();
  Array<typename Types::Option, ControlArray::Option1> Option1 = Filled<decltype(Option1)>();

  // Files `element`, built for `control`; throws std::logic_error when the control has no place
  // here or its element is of another kind than its array's.
  template <typename Element>
  void File(const ControlDefinition& control, const Element& element) {
    Visit(*this, control.array, [&](auto& array) { Put(array, control, element); });
  }

  // Calls `use` with the element filed for `ref`, as its array's type.
  template <typename Use>
  void With(const ControlRef& ref, Use&& use) const {
    Visit(*this, ref.array,
          [&](const auto& array) { use(array.at(static_cast<std::size_t>(ref.index))); });
  }

  // Throws std::logic_error unless every control has been filed.
  void CheckWhole() const {
    for (const ControlArray array : kControlArrays) {
      Visit(*this, array, [](const auto& elements) {
        for (const auto& element : elements) {
          if (Types::IsNone(element)) throw std::logic_error("the table lacks a control");
        }
      });
    }
  }

 private:
  // Calls `use` with the array `array` of `registry`.
  template <typename Self, typename Use>
  static void Visit(Self& registry, ControlArray array, Use&& use) {
    switch (array) {
      case ControlArray::Frame1:
        return use(registry.Frame1);
      case ControlArray::Label1:
        return use(registry.Label1);
      case ControlArray::Text1:
        return use(registry.Text1);
      case ControlArray::Text2:
        return use(registry.Text2);
      case ControlArray::Command1:
        return use(registry.Command1);
      case ControlArray::Option1:
        return use(registry.Option1);
    }
  }

  // An array of the type `A` whose every element is `Types::None()`.
  template <typename A>
  static A Filled() {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return A{((void)I, Types::None())...};
    }
    (std::make_index_sequence<std::tuple_size_v<A>>());
  }

  template <typename T, std::size_t N, typename Element>
  static void Put(std::array<T, N>& array, const ControlDefinition& control,
                  const Element& element) {
    const auto index = static_cast<std::size_t>(control.index);
    T typed = Types::template As<T>(element);
    if (index >= N || Types::IsNone(typed)) {
      throw std::logic_error("the table holds a control of no place or of the wrong kind: " +
                             std::string(ArrayName(control.array)) + "(" +
                             std::to_string(control.index) + ")");
    }
    array[index] = std::move(typed);
  }
};

}  // namespace kelvaro
