/*
 * Shows a party's name and address as a column of labelled lines and asks for them one after
 * another. LinesOf pairs each question with a reference to the text it fills, so the same routines
 * serve both parties and the answers land directly in the policy's texts. Phone and fax numbers
 * are typed digit by digit in FormatPhoneNumber, the other lines through an ordinary prompt. Both
 * leave the last key or text in the screen's answer, by which the steps are steered.
 */
#include "shell/name_address.h"

#include <array>
#include <string>
#include <vector>

#include "common/checked.h"
#include "common/text.h"
#include "policystore/policy_print.h"
#include "screen/steps.h"
#include "shell/screens.h"

namespace qv::shell {
namespace {

constexpr int FirstRow = 9;
// Lines are padded to this width, so that a shorter value wipes the rest of a longer one.
constexpr int LastColumn = 71;

// Value refers into the policy's texts, which must outlive the line. Assigning to it stores the
// answer, even through a const FormLine.
struct FormLine {
  Field Question;
  std::string& Value;

  bool IsPhone() const { return Question == Field::ProducerPhone || Question == Field::ProducerFax; }
};

// The order is that of the rows and of the questions. Either party has eight lines, on rows 9 to
// 16.
std::vector<FormLine> LinesOf(PolicyTexts& texts, Party party) {
  if (party == Party::Insured) {
    PostalAddress& address = texts.InsuredAddress;
    return {{Field::InsuredName, texts.InsuredName},  {Field::InsuredStreet1, address.Street1},
            {Field::InsuredStreet2, address.Street2}, {Field::InsuredCity, address.City},
            {Field::InsuredCounty, texts.County},     {Field::InsuredTownship, texts.Township},
            {Field::InsuredState, address.State},     {Field::InsuredZip, address.Zip}};
  }
  PostalAddress& address = texts.ProducerAddress;
  return {{Field::ProducerName, texts.ProducerName},   {Field::ProducerStreet1, address.Street1},
          {Field::ProducerStreet2, address.Street2},   {Field::ProducerCity, address.City},
          {Field::ProducerState, address.State},       {Field::ProducerZip, address.Zip},
          {Field::ProducerPhone, texts.ProducerPhone}, {Field::ProducerFax, texts.ProducerFax}};
}

// What a line's prompt shows: the text between its position and colour, and the mark of its answer.
std::string LabelOf(const Screen& screen, Field field) {
  const std::string label = Mid(screen.Tables.Prompt(field), 9);
  // Without a backslash in the prompt the whole rest is the label.
  return label.substr(0, label.find('\\'));
}

void ShowLine(const Screen& screen, int row, const FormLine& line) {
  const std::string value = line.IsPhone() ? PhoneText(line.Value) : line.Value;
  screen.Select(Color::Normal);
  screen.Console().PrintAt(row, 1, PadRight(LabelOf(screen, line.Question) + "  " + value, LastColumn));
}

// Edits a number digit by digit within its picture. The key that ends the entry is the answer.
void FormatPhoneNumber(Screen& screen, int row, const FormLine& line) {
  // Offsets of the digits within the text that PhoneText makes; the gaps are its punctuation. The
  // fourth digit, index 3, stands at offset 6.
  constexpr std::array<int, 14> PlaceOfDigit{1, 2, 3, 6, 7, 8, 10, 11, 12, 13, 16, 17, 18, 19};
  Console& console = screen.Console();
  const std::string lead = LabelOf(screen, line.Question) + "? ";
  // Filled up with blanks, so that there is a character to replace at each of the 14 places.
  line.Value = PadRight(line.Value, Length(PlaceOfDigit));
  screen.Select(Color::Emphasis);
  console.SetCursor(CursorShape::Underline);

  // Also ends when the index runs off the table: past the last digit typed, or to -1 when F1 or
  // Backspace is pressed on the first.
  for (int digit = 0; InTable(PlaceOfDigit, digit);) {
    console.PrintAt(row, 1, lead + PhoneText(line.Value));
    console.Locate(row, 1 + Length(lead) + At(PlaceOfDigit, digit));
    screen.SetAnswer(ReadKeyOrToken(console));
    const std::string& key = screen.Answer();
    if (key == EditKeys::Return.Text() || screen.Done()) break;
    // A blank is taken like a digit, which lets the operator wipe one.
    if (key == " " || (Length(key) == 1 && Key{key.front()}.IsDigit())) {
      At(line.Value, digit++) = key.front();
    } else if (key == EditKeys::Backspace.Text() || screen.Back() || (key == EditKeys::Left.Text() && digit > 0)) {
      --digit;
    } else if (key == EditKeys::Right.Text() && InTable(PlaceOfDigit, digit + 1)) {
      ++digit;
    }
  }
  console.SetCursor(CursorShape::Hidden);
}

// A phone line keeps the digits typed before F1 or F2, while another line is assigned here only
// when neither was pressed.
void AskLine(Screen& screen, int row, const FormLine& line) {
  if (line.IsPhone()) {
    FormatPhoneNumber(screen, row, line);
  } else {
    AskHere(screen, line.Question, line.Value, {.KeyLabel2 = Field::Unlabelled});
    if (!screen.Back() && !screen.Done()) line.Value = screen.Answer();
  }
  ShowLine(screen, row, line);
}

}  // namespace

void AskNameAddress(Screen& screen, PolicyTexts& texts, Party party) {
  const std::vector<FormLine> lines = LinesOf(texts, party);
  screen.Tables.MarkupText(Insert::Party) = party == Party::Insured ? "Insured's" : "Producer";
  Ask(screen, Field::NameAndAddress, {}, {.KeyLabel1 = Field::WhenDone});
  // A ruler of 50 columns above the values, which begin two blanks after their label. It is placed
  // by the first label alone.
  screen.Console().Locate(FirstRow - 1, Length(LabelOf(screen, lines.front().Question)) + 3);
  for (int tens = 0; tens < 5; ++tens) screen.Console().Print(".........|");

  Steps steps;
  for (int row = FirstRow; const FormLine& line : lines) {
    ShowLine(screen, row, line);
    // The row is copied because it changes with the loop; the line is an element of the vector,
    // which lives until the steps have run.
    steps.emplace_back([&screen, &line, row] { AskLine(screen, row, line); });
    ++row;
  }
  RunStepsFrom(screen, 0, steps, [&] { return screen.Done(); });
}

}  // namespace qv::shell
