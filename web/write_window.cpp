// Writes the page with its window, when the page is built: the page PAGE.html with the window's
// markup in its place, the styles STYLES.css with the window's own after them, and the start
// script START.js, each with the page's names filled in from the stored table, the one source;
// nothing of the window is written by hand.
// Usage: write_window PAGE.html STYLES.css START.js OUT.html OUT.css OUT.js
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
  using namespace kelvaro;
  const char* being_read = "";
  try {
    if (argc != 7) {
      throw std::runtime_error(
          "usage: write_window PAGE.html STYLES.css START.js OUT.html OUT.css OUT.js");
    }
    const std::vector<Placeholder> names = PageNames(kWindow, kControls);
    being_read = argv[1];
    Write(argv[4], PageWithWindow(Read(argv[1]), kWindow, kControls));
    being_read = argv[2];
    Write(argv[5], Filled(Read(argv[2]), names) + WindowStyles(kWindow, kControls, kNarrowLayout));
    being_read = argv[3];
    Write(argv[6], Filled(Read(argv[3]), names));
  } catch (const std::exception& error) {
    std::cerr << "write_window: " << being_read << (*being_read ? ": " : "") << error.what()
              << "\n";
    return 1;
  }
}
