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
  std::array<typename Types::Frame, 1> Frame1 = Filled<typename Types::Frame, 1>();
  std::array<typename Types::Label, 3> Label1 = Filled<typename Types::Label, 3>();
  std::array<typename Types::Output, 1> Text1 = Filled<typename Types::Output, 1>();
  std::array<typename Types::Operand, 2> Text2 = Filled<typename Types::Operand, 2>();
  std::array<typename Types::Command, 1> Command1 = Filled<typename Types::Command, 1>();
  std::array<typename Types::Option, 6> Option1 = Filled<typename Types::Option, 6>();

  // Files `element`, built for `control`; throws std::logic_error when the control has no place
  // here or its element is of another kind than its array's.
  template <typename Element>
  void File(const ControlDefinition& control, const Element& element) {
    switch (control.array) {
      case ControlArray::Frame1:
        return Put(Frame1, control, element);
      case ControlArray::Label1:
        return Put(Label1, control, element);
      case ControlArray::Text1:
        return Put(Text1, control, element);
      case ControlArray::Text2:
        return Put(Text2, control, element);
      case ControlArray::Command1:
        return Put(Command1, control, element);
      case ControlArray::Option1:
        return Put(Option1, control, element);
    }
  }

  // Calls `use` with the element filed for `ref`, as its array's type.
  template <typename Use>
  void With(const ControlRef& ref, Use&& use) const {
    const auto index = static_cast<std::size_t>(ref.index);
    switch (ref.array) {
      case ControlArray::Frame1:
        return use(Frame1.at(index));
      case ControlArray::Label1:
        return use(Label1.at(index));
      case ControlArray::Text1:
        return use(Text1.at(index));
      case ControlArray::Text2:
        return use(Text2.at(index));
      case ControlArray::Command1:
        return use(Command1.at(index));
      case ControlArray::Option1:
        return use(Option1.at(index));
    }
  }

  // Throws std::logic_error unless every control has been filed.
  void CheckWhole() const {
    if (!Whole(Frame1) || !Whole(Label1) || !Whole(Text1) || !Whole(Text2) || !Whole(Command1) ||
        !Whole(Option1)) {
      throw std::logic_error("the table lacks a control");
    }
  }

 private:
  template <typename T, std::size_t N>
  static std::array<T, N> Filled() {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return std::array<T, N>{((void)I, Types::None())...};
    }
    (std::make_index_sequence<N>());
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

  template <typename T, std::size_t N>
  static bool Whole(const std::array<T, N>& array) {
    for (const T& element : array) {
      if (Types::IsNone(element)) return false;
    }
    return true;
  }
};

}  // namespace kelvaro
