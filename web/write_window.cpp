// Writes the page with its window, when the page is built: the page PAGE.html with the window's
// markup in place of its empty window, and the styles STYLES.css with the window's own after
// them. The stored table is the one source; nothing of the window is written by hand.
// Usage: write_window PAGE.html STYLES.css OUT.html OUT.css
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tables/form.h"
#include "web/markup.h"

namespace {

std::string Read(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(std::string("cannot read ") + path);
  return {std::istreambuf_iterator<char>(file), {}};
}

void Write(const char* path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  if (!(file << text)) throw std::runtime_error(std::string("cannot write ") + path);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 5)
      throw std::runtime_error("usage: write_window PAGE.html STYLES.css OUT.html OUT.css");
    using namespace kelvaro;
    std::string page = Read(argv[1]);
    const std::string empty = std::string("<")
                                  .append(kWindowElement.tag)
                                  .append(" id=\"")
                                  .append(kWindowElement.id)
                                  .append("\"></")
                                  .append(kWindowElement.tag)
                                  .append(">\n");
    const std::size_t at = page.find(empty);
    if (at == std::string::npos || page.find(empty, at + 1) != std::string::npos) {
      throw std::runtime_error(std::string(argv[1]) + " has no single " + empty);
    }
    page.replace(at, empty.size(), WindowMarkup(kWindow, kControls));
    Write(argv[3], page);
    Write(argv[4], Read(argv[2]) + WindowStyles(kWindow, kControls));
  } catch (const std::exception& error) {
    std::cerr << "write_window: " << error.what() << "\n";
    return 1;
  }
}
