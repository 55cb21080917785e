// A record is described once, and the description both reads and writes it:
//
//   struct OperatorRecord {
//     static constexpr int Size = 32;
//     static constexpr char Fill = ' ';   // Optional: what a new record is made of. Zero bytes otherwise.
//     std::string Id;
//     void Layout(auto& record) { record.Text(3, 20, Id); }
//   };
//
// Positions count from 1. Integers are little-endian, and their field may be of any integer or enumeration type; a
// bool is stored as 1. An access outside the record is error 9, a value that its bytes cannot hold error 6.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/checked.h"
#include "common/flag_word.h"
#include "platform/file.h"

namespace qv {

// Single fields, for looking at a record before its type is known.
int ByteAt(std::string_view bytes, int position);
std::int16_t Int16At(std::string_view bytes, int position);
std::int32_t Int32At(std::string_view bytes, int position);
float SingleAt(std::string_view bytes, int position);
inline std::string_view TextAt(std::string_view bytes, int position, int width) {
  if (position < 1 || width < 0 || position - 1 > Length(bytes) - width) throw RunError(ErrorNumber::OutOfRange);
  return {bytes.data() + position - 1, static_cast<std::size_t>(width)};
}

void PutByte(std::string& bytes, int position, std::int64_t value);
void PutInt16(std::string& bytes, int position, std::int64_t value);
void PutUInt16(std::string& bytes, int position, std::int64_t value);
void PutInt32(std::string& bytes, int position, std::int64_t value);
void PutSingle(std::string& bytes, int position, float value);  // A NaN that stands there already may stay.
void PutText(std::string& bytes, int position, int width, std::string_view text);  // Blank-padded or cut.

// What reader and writer share: runs of fields, and a record within a record.
template <class Self>
class RecordFields {
 public:
  void Bytes(int position, auto&& values) {
    for (auto& value : values) This().Byte(position++, value);
  }
  void Int16s(int position, auto&& values) {
    for (auto& value : values) This().Int16(Step(position, 2), value);
  }
  void Singles(int position, auto&& values) {
    for (auto& value : values) This().Single(Step(position, 4), value);
  }
  void Texts(int position, int width, auto&& texts) {
    for (auto& text : texts) This().Text(Step(position, width), width, text);
  }
  // `part` has a Layout of its own, whose position 1 lies at `position`.
  void Part(int position, auto& part) {
    base_ += position - 1;
    part.Layout(This());
    base_ -= position - 1;
  }
  void Parts(int position, int stride, auto&& parts) {
    for (auto& part : parts) Part(Step(position, stride), part);
  }

 protected:
  int Place(int position) const { return base_ + position; }

 private:
  Self& This() { return static_cast<Self&>(*this); }
  static int Step(int& position, int width) { return (position += width) - width; }

  int base_ = 0;
};

class RecordReader : public RecordFields<RecordReader> {
 public:
  static constexpr bool Reading = true;  // For the rare field whose stored form needs converting.

  explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}

  template <class Value>
  void Byte(int position, Value& value) {
    value = static_cast<Value>(ByteAt(bytes_, Place(position)));
  }
  template <class Value>
  void Int16(int position, Value& value) {
    value = static_cast<Value>(Int16At(bytes_, Place(position)));
  }
  template <class Value>
  void UInt16(int position, Value& value) {
    value = static_cast<Value>(static_cast<std::uint16_t>(Int16At(bytes_, Place(position))));
  }
  template <class Value>
  void Int32(int position, Value& value) {
    value = static_cast<Value>(Int32At(bytes_, Place(position)));
  }
  void Single(int position, float& value) { value = SingleAt(bytes_, Place(position)); }
  void Char(int position, char& value) { value = TextAt(bytes_, Place(position), 1).front(); }
  // Read with its padding.
  void Text(int position, int width, auto& text) { text = TextAt(bytes_, Place(position), width); }
  // Read without trailing blanks and zero bytes.
  void TrimmedText(int position, int width, auto& text) {
    const std::string_view padded = TextAt(bytes_, Place(position), width);
    text = padded.substr(0, padded.find_last_not_of(std::string_view(" \0", 2)) + 1);
  }
  template <class Bit>
  void Flags(int position, qv::Flags<Bit>& flags) {
    flags = qv::Flags<Bit>::FromStored(Int16At(bytes_, Place(position)));
  }
  // A 2-byte value that is written and not read, such as a record's type.
  void Constant(int /*position*/, auto /*value*/) {}

 private:
  std::string_view bytes_;
};

class RecordWriter : public RecordFields<RecordWriter> {
 public:
  static constexpr bool Reading = false;

  explicit RecordWriter(std::string& bytes) : bytes_(bytes) {}

  void Byte(int position, auto value) { PutByte(bytes_, Place(position), static_cast<std::int64_t>(value)); }
  void Int16(int position, auto value) { PutInt16(bytes_, Place(position), static_cast<std::int64_t>(value)); }
  void UInt16(int position, auto value) { PutUInt16(bytes_, Place(position), static_cast<std::int64_t>(value)); }
  void Int32(int position, auto value) { PutInt32(bytes_, Place(position), static_cast<std::int64_t>(value)); }
  void Single(int position, float value) { PutSingle(bytes_, Place(position), value); }
  void Char(int position, char value) { Text(position, 1, {&value, 1}); }
  void Text(int position, int width, std::string_view text) { PutText(bytes_, Place(position), width, text); }
  void TrimmedText(int position, int width, std::string_view text) { Text(position, width, text); }
  template <class Bit>
  void Flags(int position, qv::Flags<Bit> flags) {
    Int16(position, flags.Stored());
  }
  void Constant(int position, auto value) { Int16(position, value); }

 private:
  std::string& bytes_;
};

// Where a field lies in a record: for searching stored bytes without decoding them.
struct FieldPlace {
  int Position = 0;
  int Length = 0;

  bool operator==(const FieldPlace&) const = default;
};

// Goes through a description and notes where it puts the one field that lies at `field`.
class FieldLocator : public RecordFields<FieldLocator> {
 public:
  static constexpr bool Reading = false;

  explicit FieldLocator(const void* field) : field_(field) {}

  void Byte(int position, const auto& value) { Note(position, 1, value); }
  void Int16(int position, const auto& value) { Note(position, 2, value); }
  void UInt16(int position, const auto& value) { Note(position, 2, value); }
  void Int32(int position, const auto& value) { Note(position, 4, value); }
  void Single(int position, const float& value) { Note(position, 4, value); }
  void Char(int position, const char& value) { Note(position, 1, value); }
  void Text(int position, int width, const auto& text) { Note(position, width, text); }
  void TrimmedText(int position, int width, const auto& text) { Note(position, width, text); }
  template <class Bit>
  void Flags(int position, const qv::Flags<Bit>& flags) {
    Note(position, 2, flags);
  }
  void Constant(int /*position*/, auto /*value*/) {}

  const FieldPlace& Found() const {
    if (found_.Length == 0) throw RunError(ErrorNumber::OutOfRange);
    return found_;
  }

 private:
  void Note(int position, int width, const auto& value) {
    if (found_.Length == 0 && static_cast<const void*>(&value) == field_) found_ = {Place(position), width};
  }

  const void* field_;
  FieldPlace found_;
};

// Where the record's description puts the field that `field` picks; error 9 where it puts it nowhere.
//
//   PlaceOf<OperatorRecord>([](auto& entry) -> auto& { return entry.Id; })  // {3, 20}
template <class Record>
FieldPlace PlaceOf(auto field) {
  Record record{};
  FieldLocator locator(&field(record));
  record.Layout(locator);
  return locator.Found();
}

// Fields that the layout does not mention keep their values.
template <class Record>
void DecodeInto(std::string_view bytes, Record& record) {
  RecordReader reader(bytes);
  record.Layout(reader);
}

template <class Record>
Record Decode(std::string_view bytes) {
  Record record{};
  DecodeInto(bytes, record);
  return record;
}

// Bytes that the layout does not mention stay as they are in `bytes`.
template <class Record>
std::string EncodeOver(std::string bytes, Record record) {
  RecordWriter writer(bytes);
  record.Layout(writer);
  return bytes;
}

template <class Record>
std::string Encode(const Record& record) {
  if constexpr (requires { Record::Fill; }) {
    return EncodeOver(std::string(Record::Size, Record::Fill), record);
  } else {
    return EncodeOver(std::string(Record::Size, '\0'), record);
  }
}

template <class Record>
Record ReadRecord(const File& file, std::int64_t number) {
  return Decode<Record>(file.ReadRecord(number, Record::Size));
}

// A new record, in place of whatever stood there.
template <class Record>
void WriteRecord(File& file, std::int64_t number, const Record& record) {
  file.WriteRecord(number, Encode(record));
}

// Over the stored record, so that bytes which nobody here understands survive.
template <class Record>
void UpdateRecord(File& file, std::int64_t number, const Record& record) {
  file.WriteRecord(number, EncodeOver(file.ReadRecord(number, Record::Size), record));
}

}  // namespace qv
