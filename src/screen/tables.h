// A program's screens as data: numbered prompts in screen markup (see markup.h), and what kind of answer each takes.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/flag_word.h"
#include "screen/position.h"

namespace qv {

// The number of a field and of its prompt. Each program names its own in an enumeration.
struct FieldNumber {
  constexpr FieldNumber() = default;
  constexpr explicit FieldNumber(int number) : Value(number) {}
  template <class Field>
  requires std::is_enum_v<Field>
  constexpr FieldNumber(Field field) : Value(static_cast<int>(field)) {}

  bool operator==(const FieldNumber&) const = default;

  int Value = 0;
};

enum class FieldKind {
  Integer = 0,
  ZeroBased = 1,  // Shown and typed one higher than it is stored.
  Single = 2,
  Text = 3,  // Returned as the answer, never stored.
  ShowOnly = 4,
  AnyKey = 5,
};

enum class FieldFlag {
  RangeCheck,    // Against the question's limits instead of the count.
  DisplayOnly,   // The current value is shown and nothing is read.
  HideValue,     // The current value is neither read nor shown.
  FlagMarks,     // Items may carry a "*".
  SingleSpaced,  // Newest edition only.
};
using FieldFlags = Flags<FieldFlag>;

struct FieldRow {
  FieldKind Kind = FieldKind::Integer;
  // For a number: the count of items, or the largest value; negative when 0 is accepted too.
  // For a text: 0 any length, n exactly n characters, -n padded or cut to n.
  int Count = 0;
  FieldFlags Flags;
  std::vector<std::string> Items;  // A field with items is a menu.
  // Where each item and then the answer go; one not set follows on. Empty: laid out in columns.
  std::vector<ScreenPosition> Positions;

  // Makes the field a menu of all these items. A negative count stays negative.
  void SetItems(std::vector<std::string> items);
};

// One row of a program's table of prompts. A menu without a count has all its items.
struct FieldDefinition {
  FieldNumber Number;
  std::string_view Prompt;
  FieldRow Row;
};

// The roles of the six ScreenColors.
enum class Color { Normal, Emphasis, Frame, Highlight, Notice, NoticeEmphasis };

// The BoxCharacters of the title. The others serve the programs' own boxes.
enum class BoxPiece { Horizontal, Vertical, TopLeft, TopRight, BottomLeft, BottomRight };

// 1 to 26 for \A to \Z, 27 to 52 for \a to \z. Every program starts from these and changes a few.
std::array<std::string, 53> StandardMarkupTexts();

// The texts that a program sets before it shows them are its markup inserts. Each program names those it sets once,
// in an enumeration whose stored value is the letter, and sets them by name:
//
//   enum class Insert : char { StateName = 'Z', CoverageName = 'z' };
//   screen.Tables.MarkupText(Insert::CoverageName) = coverage.Name;
//
// A letter may serve two names where two screens never show it at once.
template <class Insert>
concept MarkupInsert = sizeof(Insert) == 1 && std::is_enum_v<Insert>;

struct WorkRecord;

struct ScreenTables {
  static constexpr int FieldCount = 256;

  std::array<int, 6> ScreenColors = {7, 15, 11, 14, 12, 14};
  std::array<char, 14> BoxCharacters = {'\xCD', '\xBA', '\xC9', '\xBB', '\xC8', '\xBC', '\xC4',
                                        '\xC4', '\xB3', '\xDA', '\xBF', '\xC0', '\xD9', '\xC4'};
  std::array<std::string, 53> MarkupTexts = StandardMarkupTexts();
  std::vector<std::string> PromptTexts = std::vector<std::string>(FieldCount);
  std::vector<FieldRow> FieldAttributeTable = std::vector<FieldRow>(FieldCount);

  void Define(std::initializer_list<FieldDefinition> fields);
  void TakeLookFrom(const WorkRecord& work);  // The office's colours and box characters.

  std::string& Prompt(FieldNumber field);
  const std::string& Prompt(FieldNumber field) const;
  FieldRow& Row(FieldNumber field);
  const FieldRow& Row(FieldNumber field) const;
  // What a backslash and this letter insert. It is printed as it is, never read as markup.
  template <MarkupInsert Insert>
  std::string& MarkupText(Insert insert) {
    return MarkupText(static_cast<char>(insert));
  }
  template <MarkupInsert Insert>
  const std::string& MarkupText(Insert insert) const {
    return MarkupText(static_cast<char>(insert));
  }
  // By the letter itself, for the markup and for a letter that no program has named yet.
  std::string& MarkupText(char letter);
  const std::string& MarkupText(char letter) const;
  int ColorOf(Color color) const;
  char Box(BoxPiece piece) const;
};

}  // namespace qv
