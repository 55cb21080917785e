/*
 * Reads a screen row, counted from 1, back as text; a row outside the frame throws.
 */
#include "platform/terminal.h"

#include "platform/code_page.h"

namespace qv {

std::string Frame::RowText(int row) const {
  std::string text;
  for (const Cell& cell : Cells.at(static_cast<std::size_t>(row - 1))) AppendGlyph(text, cell.Code);
  // On a blank row the search gives npos, and npos + 1 is 0, so the whole text goes.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace qv
