/*
 * Cuts a text at its end-of-file code and hands it out piece by piece. A read looks at the rest of
 * the current line, then moves position_ past what it took and one separator.
 */
#include "common/text_input.h"

#include <algorithm>

#include "common/text.h"
#include "platform/error.h"

namespace qv {

TextInput::TextInput(std::string contents) : contents_(std::move(contents)) {
  contents_.resize(std::min(contents_.find(EndOfFileCode), contents_.size()));
}

std::string TextInput::ReadLine() {
  const std::string_view line = RestOfLine();
  Skip(line.size());
  return std::string(line);
}

std::string TextInput::ReadItem() {
  const std::string_view line = RestOfLine();
  const std::size_t start = std::min(line.find_first_not_of(' '), line.size());
  const bool quoted = line.substr(start).starts_with('"');
  // In the line "A, B",7 the quotes stand at 0 and 5, so the comma between them does not end the
  // item. Without a closing quote the item runs to the end of the line.
  const std::size_t end = std::min(line.find(quoted ? '"' : ',', quoted ? start + 1 : start), line.size());
  Skip(std::min(line.find(',', end), line.size()));
  return quoted ? std::string(line.substr(start + 1, end - start - 1)) : Trim(line.substr(0, end));
}

std::string_view TextInput::RestOfLine() const {
  if (AtEnd()) throw RunError(ErrorNumber::InputPastEnd);
  const std::string_view rest = std::string_view(contents_).substr(position_);
  return rest.substr(0, rest.find_first_of(LineEnd));
}

// Passes so many characters and the separator after them.
void TextInput::Skip(std::size_t count) {
  position_ += count;
  // A last line without a line end leaves position_ one past the contents, which AtEnd allows for.
  position_ += contents_.compare(position_, LineEnd.size(), LineEnd) == 0 ? LineEnd.size() : 1;
}

}  // namespace qv
