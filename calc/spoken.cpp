/*
 * Cuts a text into pieces that pair what is shown with what is heard. SpokenPieces walks the lines
 * and finds each one's base-2 digits, while Pieces collects the exceptions and fills the gaps
 * between them with text spoken as written. Spoken and SpokenInPlace build their strings from
 * those pieces. The shown parts are views, so the text must outlive them.
 */
#include "calc/spoken.h"

namespace kelvaro {
namespace {

constexpr std::string_view kMinus = "минус ";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the base-2 form of `line` (without its line break) begins; npos when it has none.
std::size_t Base2Start(std::string_view line) {
  // The last match counts: in " Not 12 = -13 (<= 0) = -1101" the search passes over the earlier
  // ones, that in "<= 0" among them.
  const std::size_t equals = line.rfind("= ");
  if (equals == std::string_view::npos) return std::string_view::npos;
  std::size_t start = equals + 2;
  if (start < line.size() && line[start] == '-') ++start;
  // An empty rest would pass the test below, which looks only for a character other than 0 and 1.
  if (start == line.size()) return std::string_view::npos;
  const std::string_view digits = line.substr(start);
  return digits.find_first_not_of("01") == std::string_view::npos ? start : std::string_view::npos;
}

class Pieces {
 public:
  explicit Pieces(std::string_view text) : text_(text) {}

  // The text from where the last piece ended up to `end`, as it is written.
  void Plain(std::size_t end) {
    if (end > done_) Add(text_.substr(done_, end - done_), {});
  }

  void Said(std::size_t at, std::size_t size, std::string_view spoken) {
    Plain(at);
    Add(text_.substr(at, size), spoken);
  }

  std::vector<SpokenPiece> Take() && {
    Plain(text_.size());
    return std::move(pieces_);
  }

 private:
  // A piece spoken as written (`spoken` empty) joins the one before it if that is one too.
  void Add(std::string_view shown, std::string_view spoken) {
    const bool plain = spoken.empty();
    if (plain && !pieces_.empty() && pieces_.back().shown == pieces_.back().spoken) {
      const SpokenPiece& last = pieces_.back();
      // Said first adds the gap before its piece, so neighbours touch in the text and one view can
      // span both.
      const std::string_view joined(last.shown.data(), last.shown.size() + shown.size());
      pieces_.back() = {joined, joined};
    } else {
      pieces_.push_back({shown, plain ? shown : spoken});
    }
    done_ = static_cast<std::size_t>(shown.data() - text_.data()) + shown.size();
  }

  std::string_view text_;
  std::size_t done_ = 0;
  std::vector<SpokenPiece> pieces_;
};

}  // namespace

std::vector<SpokenPiece> SpokenPieces(std::string_view text) {
  Pieces pieces(text);
  for (std::size_t begin = 0; begin < text.size();) {
    std::size_t end = text.find('\n', begin);
    end = end == std::string_view::npos ? text.size() : end;
    std::string_view line = text.substr(begin, end - begin);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t base2 = Base2Start(line);
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '-' && i + 1 < line.size() && IsDigit(line[i + 1])) {
        pieces.Said(begin + i, 1, kMinus);
      } else if (base2 != std::string_view::npos && i >= base2 && i + 1 < line.size()) {
        // The last digit stays plain: "12 = 1100" gives "12 = ", "1", "1", "0" and "0", and the
        // last piece takes in the plain text that follows.
        pieces.Said(begin + i, 1, line[i] == '0' ? "0 " : "1 ");
      }
    }
    begin = end + 1;
  }
  return std::move(pieces).Take();
}

std::string SpokenInPlace(std::string_view text) {
  std::string spoken;
  for (const SpokenPiece& piece : SpokenPieces(text)) {
    spoken += piece.shown;
    // A minus also has a spoken part unlike its shown one, but fails IsDigit and so gets no mark.
    if (piece.shown.size() == 1 && IsDigit(piece.shown[0]) && piece.spoken != piece.shown) {
      spoken += kDigitBreak;
    }
  }
  return spoken;
}

std::string Spoken(std::string_view text) {
  std::string spoken;
  for (const SpokenPiece& piece : SpokenPieces(text)) spoken += piece.spoken;
  return spoken;
}

}  // namespace kelvaro
