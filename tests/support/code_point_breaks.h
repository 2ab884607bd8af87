// Characters as single code points, with one made-up joiner: a '+' belongs to the character
// before it, as a combining accent does. Enough to test the rules that need no Unicode tables.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/operand_text.h"

namespace kelvaro {

class CodePointBreaks : public CharacterBreaks {
 public:
  std::vector<std::size_t> Ends(std::string_view text) const override {
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const bool continues = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
      if (continues || (text[i] == '+' && !ends.empty())) {
        ends.back() = i + 1;
      } else {
        ends.push_back(i + 1);
      }
    }
    return ends;
  }
};

}  // namespace kelvaro
