/*
 * Fills and looks up a program's screen data. Prompts and rows share the field number as their
 * index, markup texts go by letter, colours and box characters by role. Define lays down whole
 * rows; the references that Prompt, Row and MarkupText return let a caller change single entries
 * in place.
 */
#include "screen/tables.h"

#include "common/checked.h"
#include "common/work_record.h"

namespace qv {
namespace {

// A gives 1, Z 26, a 27 and z 52, so no letter reaches the empty text at 0.
int MarkupTextIndex(char letter) { return letter >= 'a' ? letter - 'a' + 27 : letter - 'A' + 1; }

}  // namespace

// "$", a single letter or a word in brackets holds the place of a text that is set before it is shown.
std::array<std::string, 53> StandardMarkupTexts() {
  // clang-format off
  return {
      "",
      "Liability", "Description", "Code", "Deductible", "Enter", "Factor", "Coverage", "Percentage", "Type of",
      "Press", "K", "Limit", "M", "Number", "Option", "Please Standby", "Delete", "Rate",
      "Select", "Territory", "$", "$", "$", "$", "$", "$",

      "a", "b", "c", "d", "e", "(factor)", "g", "h", "Insured's",
      "j", "k", "l", "m", "n", "o", "Producer", "q", "r",
      "s", "(term)", "u", "(view)", "w", "x", "Policy", "(prog)"};
  // clang-format on
}

void FieldRow::SetItems(std::vector<std::string> items) {
  Items = std::move(items);
  // The sign says whether 0 is accepted, so it has to outlive the new size: -3 with five new items
  // becomes -5.
  Count = Count < 0 ? -Length(Items) : Length(Items);
}

void ScreenTables::Define(std::initializer_list<FieldDefinition> fields) {
  for (const FieldDefinition& field : fields) {
    Prompt(field.Number) = field.Prompt;
    // The whole row is replaced, so a field defined twice keeps nothing of its first row.
    FieldRow& row = Row(field.Number) = field.Row;
    // Only 0 is filled in, so a menu that accepts 0 must bring its own negative count.
    if (row.Count == 0) row.Count = Length(row.Items);
  }
}

void ScreenTables::TakeLookFrom(const WorkRecord& work) {
  ScreenColors = work.ScreenColors;
  BoxCharacters = work.BoxCharacters;
}

std::string& ScreenTables::Prompt(FieldNumber field) { return At(PromptTexts, field.Value); }
const std::string& ScreenTables::Prompt(FieldNumber field) const { return At(PromptTexts, field.Value); }

FieldRow& ScreenTables::Row(FieldNumber field) { return At(FieldAttributeTable, field.Value); }
const FieldRow& ScreenTables::Row(FieldNumber field) const { return At(FieldAttributeTable, field.Value); }

std::string& ScreenTables::MarkupText(char letter) { return At(MarkupTexts, MarkupTextIndex(letter)); }
const std::string& ScreenTables::MarkupText(char letter) const { return At(MarkupTexts, MarkupTextIndex(letter)); }

int ScreenTables::ColorOf(Color color) const { return At(ScreenColors, color); }

char ScreenTables::Box(BoxPiece piece) const { return At(BoxCharacters, piece); }

}  // namespace qv
