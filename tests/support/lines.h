// Texts as the program writes them: each line followed by a carriage return and a line feed.
#pragma once

#include <initializer_list>
#include <string>

namespace kelvaro {

inline std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace kelvaro
