/*
 * Holds a grid of terminal cells and gives it out as text that tests can search, compare and
 * print. Searching and printing go through Row, which drops trailing blanks. Find works on bytes
 * and turns its result back into a screen column, which At then uses to reach the cell.
 */
#include "support/snapshot.h"

#include <algorithm>
#include <iomanip>
#include <stdexcept>
#include <utility>

namespace qv {
namespace {

// Drops each blank that follows another. Line ends stay, so a match cannot run from one row into
// the next.
std::string SqueezeBlanks(std::string_view text) {
  std::string squeezed(text);
  const auto both_blank = [](char a, char b) { return a == ' ' && b == ' '; };
  squeezed.erase(std::unique(squeezed.begin(), squeezed.end(), both_blank), squeezed.end());
  return squeezed;
}

// Counts the bytes that do not continue a character, those other than 10xxxxxx.
int CountCharacters(std::string_view utf8) {
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

Snapshot::Snapshot(std::vector<std::vector<Cell>> cells, Place cursor) : cells_(std::move(cells)), cursor_(cursor) {}

// Takes the width from the first row, so there must be one and the others must be as wide. In a
// blank row npos + 1 is 0, which gives an empty text.
std::string Snapshot::Row(int row, int first_column) const {
  const int width = static_cast<int>(cells_.front().size());
  std::string text;
  for (int column = first_column; column <= width; ++column) text += At({row, column}).Character;
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string Snapshot::Text() const {
  std::string text;
  for (int row = 1; row <= std::ssize(cells_); ++row) text += Row(row) + '\n';
  return text;
}

// A place off the screen throws std::out_of_range; row 0 wraps to a huge index and does so too.
const Snapshot::Cell& Snapshot::At(Place place) const {
  return cells_.at(static_cast<std::size_t>(place.Row - 1)).at(static_cast<std::size_t>(place.Column - 1));
}

std::optional<Snapshot::Place> Snapshot::Find(std::string_view text) const {
  for (int row = 1; row <= std::ssize(cells_); ++row) {
    const std::string line = Row(row);
    if (const std::size_t at = line.find(text); at != std::string::npos) {
      // In "é: Name" the name begins at byte 4, after three characters, and so in column 4.
      return Place{row, CountCharacters(line.substr(0, at)) + 1};
    }
  }
  return std::nullopt;
}

int Snapshot::ColorOf(std::string_view text) const {
  const std::optional<Place> place = Find(text);
  if (!place) throw std::runtime_error("\"" + std::string(text) + "\" is not shown:\n" + Text());
  return At(*place).Color;
}

std::ostream& operator<<(std::ostream& out, const Snapshot& snapshot) {
  for (int row = 1; row <= std::ssize(snapshot.cells_); ++row) {
    out << '\n' << std::setw(2) << row << '|' << snapshot.Row(row);
  }
  return out << "\ncursor at row " << snapshot.cursor_.Row << ", column " << snapshot.cursor_.Column;
}

bool HoldsText(std::string_view page, std::string_view text) {
  return SqueezeBlanks(page).find(SqueezeBlanks(text)) != std::string::npos;
}

bool HoldsText(const Snapshot& page, std::string_view text) { return HoldsText(page.Text(), text); }

}  // namespace qv
