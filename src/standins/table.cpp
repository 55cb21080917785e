/*
 * Turns the UTF-8 text of a table into sections of rows, and checks a cell only when a caller asks
 * for it as a certain kind of value. The TableFile constructor does all the splitting and
 * conversion, so a wrong shape fails on loading, but a wrong number only when its column is read.
 * Both end in a TableError that tells where the text is at fault. Tables keeps each parsed file,
 * so later requests get the same object.
 */
#include "standins/table.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "common/checked.h"
#include "common/number_text.h"
#include "common/states.h"
#include "common/text.h"
#include "platform/code_page.h"
#include "platform/dos_path.h"

namespace qv::standins {
namespace {

// The loop also runs when start equals the size, so a closing separator leaves an empty last
// piece: "a|" gives "a" and "", and an empty text gives one empty piece. After the last piece,
// start is size + 1 and the loop ends.
std::vector<std::string> SplitAndTrim(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(Trim(text.substr(start, end - start)));
    start = end + 1;
  }
  return pieces;
}

// Editors leave tabs and carriage returns behind.
std::string WithBlanksForControls(std::string text) {
  // The newline stays because the lines are split at it afterwards. Where char is signed, the
  // bytes of a multi-byte UTF-8 character are negative, and the test for 0 leaves them alone.
  std::replace_if(
      text.begin(), text.end(), [](char code) { return code >= 0 && code < ' ' && code != '\n'; }, ' ');
  return text;
}

// The words as numbers, if there are `count` of them and all lie within the bounds.
template <class Number>
std::optional<std::vector<Number>> ReadNumbers(const std::vector<std::string>& words, int count, Number lowest,
                                               Number highest) {
  if (Length(words) != count) return std::nullopt;
  std::vector<Number> numbers;
  for (const std::string& word : words) {
    Number number{};
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // A number must use up its whole word, so "12x" is refused. The bounds are tested in this
    // negated form because from_chars accepts "nan", for which each comparison is false.
    if (error != std::errc() || stop != end || !(number >= lowest && number <= highest)) return std::nullopt;
    numbers.push_back(number);
  }
  return numbers;
}

std::string MustBe(int count, const std::string& noun, const std::string& lowest, const std::string& highest) {
  const std::string what = count == 1 ? "a " + noun : std::to_string(count) + ' ' + noun + 's';
  return "must be " + what + " from " + lowest + " to " + highest;
}

std::string Where(std::string_view file, int line) {
  return std::string(file) + (line == 0 ? "" : ", line " + std::to_string(line));
}

}  // namespace

TableError::TableError(std::string_view file, int line, std::string_view reason)
    : std::runtime_error(Where(file, line) + ": " + std::string(reason)) {}

// The reference points into this row and lasts no longer than it. Refuse does not return, so the
// cell below is there.
const std::string& Row::Raw(std::string_view column) const {
  const auto cell = cells_.find(column);
  if (cell == cells_.end()) Refuse(column, "is missing");
  return cell->second.Text;
}

std::vector<std::string> Row::Words(std::string_view column) const {
  std::vector<std::string> words = SplitAndTrim(Raw(column), ' ');
  // A run of blanks leaves empty pieces: "1  2" splits into "1", "" and "2". Without them it has
  // two words, and an empty cell has none.
  std::erase(words, "");
  return words;
}

std::string Row::Text(std::string_view column, int longest) const {
  if (Length(Raw(column)) > longest) Refuse(column, "must have at most " + std::to_string(longest) + " characters");
  return Raw(column);
}

std::string Row::Name(std::string_view column, int longest) const {
  if (IsEmpty(column)) Refuse(column, "must not be empty");
  return Text(column, longest);
}

// Reads a list of one, which is either complete or refused, so front() has something to return. An
// empty cell is refused too.
int Row::Integer(std::string_view column, int lowest, int highest) const {
  return Integers(column, 1, lowest, highest).front();
}

float Row::Number(std::string_view column, float lowest, float highest) const {
  return Numbers(column, 1, lowest, highest).front();
}

std::vector<int> Row::Integers(std::string_view column, int count, int lowest, int highest) const {
  const auto numbers = ReadNumbers(Words(column), count, lowest, highest);
  if (!numbers) Refuse(column, MustBe(count, "whole number", std::to_string(lowest), std::to_string(highest)));
  return *numbers;
}

std::vector<float> Row::Numbers(std::string_view column, int count, float lowest, float highest) const {
  const auto numbers = ReadNumbers(Words(column), count, lowest, highest);
  if (!numbers) Refuse(column, MustBe(count, "number", DecimalText(lowest), DecimalText(highest)));
  return *numbers;
}

bool Row::YesOrNo(std::string_view column) const { return OneOf(column, {"yes", "no"}) == 0; }

// The match is exact, including case. The result is a position, so the order of the choices
// matters to the caller.
int Row::OneOf(std::string_view column, std::initializer_list<std::string_view> choices) const {
  const auto* const chosen = std::find(choices.begin(), choices.end(), Raw(column));
  if (chosen != choices.end()) return static_cast<int>(chosen - choices.begin());
  std::string list;
  for (const std::string_view choice : choices) list += (list.empty() ? "" : ", ") + std::string(choice);
  Refuse(column, "must be one of: " + list);
}

qv::Date Row::Date(std::string_view column) const {
  const qv::Date date = ParseDate(Raw(column));
  // The date must come back from DateText exactly as it was typed, so that a date has one accepted
  // spelling.
  if (!IsValidDate(date) || DateText(date) != Raw(column)) Refuse(column, "must be a date such as 07/01/96");
  return date;
}

std::string Row::State(std::string_view column) const {
  // An unknown code and the multi-state entry are refused alike, for value_or turns the first into
  // the second.
  if (FindState(Raw(column)).value_or(MultiStateIndex) == MultiStateIndex) Refuse(column, "must be a postal code");
  return Raw(column);
}

std::string Row::Drive(std::string_view column) const {
  const std::string& letter = Raw(column);
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') Refuse(column, "must be a capital letter");
  return letter + ':';
}

std::string Row::FileName(std::string_view column) const {
  if (CanonicalName(Raw(column)) != Raw(column)) Refuse(column, "must be a file name such as RATES001.DAT");
  return Raw(column);
}

void Row::Refuse(std::string_view column, std::string_view reason) const {
  const auto cell = cells_.find(column);
  // In a row from Settings each cell comes from a line of its own, so the cell's line goes before
  // the row's.
  const int line = cell == cells_.end() ? line_ : cell->second.Line;
  throw TableError(file_, line, '"' + std::string(column) + "\" " + std::string(reason));
}

// A heading opens a section, the next line that is neither blank nor a comment names its columns,
// and those after it are rows. Blank lines and comments are counted too, so that the numbers in
// messages agree with an editor's.
TableFile::TableFile(std::string name, std::string_view utf8) : name_(std::move(name)) {
  std::vector<Row>* section = nullptr;
  std::vector<std::string> columns;
  int number = 0;
  for (const std::string& source : SplitAndTrim(WithBlanksForControls(std::string(utf8)), '\n')) {
    ++number;
    if (source.empty() || source.starts_with('#')) continue;
    // Converted only after comments are skipped, so a comment may hold characters that code page
    // 437 lacks.
    const std::optional<std::string> line = FromUtf8(source);
    if (!line) throw TableError(name_, number, "there is a character that the screen cannot show");

    if (line->starts_with('[') && line->ends_with(']')) {
      // A heading that comes again adds to its earlier rows, but must name its columns anew.
      section = &sections_[line->substr(1, line->size() - 2)];
      columns.clear();
    } else if (section == nullptr) {
      throw TableError(name_, number, "a [section] must come first");
    } else if (columns.empty()) {
      columns = SplitAndTrim(*line, '|');
    } else {
      const std::vector<std::string> texts = SplitAndTrim(*line, '|');
      if (texts.size() != columns.size()) {
        throw TableError(
            name_, number,
            "the row must have as many cells as the section has columns: " + std::to_string(columns.size()));
      }
      Row::Cells cells;
      for (std::size_t i = 0; i < columns.size(); ++i) cells[columns[i]] = {texts[i], number};
      section->emplace_back(name_, number, std::move(cells));
    }
  }
}

const std::vector<Row>& TableFile::Rows(std::string_view section) const {
  // Gives the reference something to refer to that outlives the call.
  static const std::vector<Row> none;
  const auto found = sections_.find(section);
  return found == sections_.end() ? none : found->second;
}

const std::vector<Row>& TableFile::Rows(std::string_view section, int fewest, int most) const {
  const std::vector<Row>& rows = Rows(section);
  const std::string subject = '[' + std::string(section) + "] must have ";
  if (Length(rows) < fewest) Refuse(subject + "at least " + std::to_string(fewest) + (fewest == 1 ? " row" : " rows"));
  if (Length(rows) > most) {
    // Rows count from 0, so At(rows, most) is the first one too many: with most = 3, the fourth.
    throw TableError(name_, At(rows, most).line_, subject + "no more rows than " + std::to_string(most));
  }
  return rows;
}

Row TableFile::Settings() const {
  Row::Cells cells;
  for (const Row& row : Rows("settings")) {
    // insert leaves an existing key as it is and says so, and the refusal then points to the
    // second of the two lines.
    const bool is_new = cells.insert({row.Raw("setting"), {row.Raw("value"), row.line_}}).second;
    if (!is_new) row.Refuse("setting", "is given twice");
  }
  return {name_, 0, std::move(cells)};
}

const TableFile& Tables::File(std::string_view name) const {
  // Source runs on each call and refuses an unknown name before an entry is made. The text is
  // parsed only if the name is new.
  return files_.try_emplace(std::string(name), std::string(name), Source(name)).first->second;
}

const std::string& Tables::Source(std::string_view name) const {
  const auto found = sources_.find(name);
  if (found == sources_.end()) throw TableError(name, 0, "there is no such file");
  return found->second;
}

}  // namespace qv::standins
