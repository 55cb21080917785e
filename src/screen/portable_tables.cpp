/*
 * Converts the screen tables to and from one block of bytes. Sequence walks the tables in a fixed
 * order and works with a writer or a reader alike, so both directions share a single description
 * of the layout.
 */
#include "screen/portable_tables.h"

#include <algorithm>

#include "common/checked.h"
#include "common/layout.h"

namespace qv {
namespace {

// Each value follows the one before it, and a text or a list follows its length.
template <class Record>
class Sequence {
 public:
  explicit Sequence(Record& record) : record_(record) {}

  // This order is the format, and a change to it makes blocks packed earlier unreadable. No
  // lengths are written for these outer tables, so both sides must have the same number of
  // entries.
  void Add(ScreenTables& tables) {
    AddEach(tables.ScreenColors);
    AddEach(tables.BoxCharacters);
    AddEach(tables.MarkupTexts);
    AddEach(tables.PromptTexts);
    AddEach(tables.FieldAttributeTable);
  }

 private:
  void Add(FieldRow& row) {
    record_.Byte(Advance(1), row.Kind);
    record_.Flags(Advance(2), row.Flags);
    Add(row.Count);
    AddLength(row.Items);
    AddEach(row.Items);
    AddLength(row.Positions);
    AddEach(row.Positions);
  }
  void Add(int& number) { record_.Int16(Advance(2), number); }
  void Add(ScreenPosition& position) {
    // Serves both directions: a writer stores the packed number, while a reader replaces it and
    // the position is rebuilt from it.
    int packed = position.Packed();
    Add(packed);
    position = ScreenPosition::FromPacked(packed);
  }
  void Add(char& character) { record_.Char(Advance(1), character); }
  void Add(std::string& text) {
    AddLength(text);
    record_.Text(Advance(Length(text)), Length(text), text);
  }
  // When writing, the length is unchanged and the resize does nothing. When reading, it makes room
  // for the elements, so it has to come before they are visited.
  void AddLength(auto& values) {
    std::size_t length = values.size();
    record_.UInt16(Advance(2), length);
    values.resize(length);
  }
  void AddEach(auto& values) {
    for (auto& value : values) Add(value);
  }
  // Returns the position before the step: at 1, a width of 2 returns 1 and moves on to 3.
  int Advance(int width) { return (position_ += width) - width; }

  Record& record_;
  int position_ = 1;
};

}  // namespace

void PortableTables::Pack(const ScreenTables& tables) {
  std::string bytes(bytes_.size(), '\0');
  RecordWriter writer(bytes);
  // A copy, because Sequence takes its values by non-const reference even when it writes them.
  ScreenTables described = tables;
  Sequence(writer).Add(described);
  std::ranges::copy(bytes, bytes_.begin());
}

ScreenTables PortableTables::Unpack() const {
  RecordReader reader({bytes_.data(), bytes_.size()});
  ScreenTables tables;
  Sequence(reader).Add(tables);
  return tables;
}

}  // namespace qv
