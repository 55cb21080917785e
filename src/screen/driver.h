// The screen driver: shows a numbered field and reads its answer.
//
//   screen.ShowScreenTitle("Policy Information");
//   screen.DriveScreen(Field::Term, policy.Term, {.KeyLabel2 = Field::WhenDone});
//   if (screen.Back()) return;
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/flag_word.h"
#include "platform/machine.h"
#include "screen/line_input.h"
#include "screen/tables.h"

namespace qv {

enum class Edition {
  Newest,  // The general liability programs: plain input, and the escape menu on F4.
  Older,   // The shell, experience rating and the property coordinator: a line editor, and a fourth key label.
  Oldest,  // The selection utility: as Older, but with plain input.
};

template <class Type>
concept WholeNumber = !std::is_const_v<Type> && (std::is_integral_v<Type> || std::is_enum_v<Type>);

// The variable that a field shows as its current value. A number field stores its answer there too; a text field only
// shows it. It is referred to, so it must outlive the call.
class Variable {
 public:
  Variable() = default;
  Variable(std::string_view text) : text_(text) {}
  Variable(const std::string& text) : text_(text) {}
  Variable(const char* text) : text_(text) {}
  Variable(float& number) : number_(number), store_([&number](float value) { number = value; }) {}
  template <WholeNumber Whole>
  Variable(Whole& number)
      : number_(static_cast<float>(static_cast<int>(number))),
        store_([&number](float value) { number = static_cast<Whole>(static_cast<int>(value)); }) {}

  std::string_view Text() const { return text_; }
  bool IsNumber() const { return store_ != nullptr; }
  float Number() const { return number_; }
  void Store(float value) const { store_(value); }

 private:
  std::string_view text_;
  float number_ = 0;
  std::function<void(float)> store_;
};

// What holds for one call only.
struct Question {
  // Prompts shown as hints after the field's own. F1 always ends a field; F2, F3 and the fourth key only with a label.
  FieldNumber KeyLabel1;
  FieldNumber KeyLabel2;
  FieldNumber KeyLabel3;
  FieldNumber KeyLabel4;
  float LowerLimit = 0;
  float UpperLimit = 0;
  FlagWord FlaggedItems;  // Bit i - 1 marks item i.
  bool Secret = false;    // A password: no echo and no current value.
};

// What lasts from call to call.
struct ScreenState {
  std::string ScreenTitle;
  std::string AnswerPrefix = "? ";
  std::string KeyToken4;
  int WorkAreaRow = 6;

  // The cleaned answer or a token. A show-only field leaves it alone, which is how F1 travels through silent steps.
  std::string Answer;
  bool AnswerChanged = false;
  int AnswerRow = 0;
  int TitleWidth = 0;
};

class Screen {
 public:
  // Programs F1 to F3. The Older edition needs an editor; the others take none.
  Screen(Machine& machine, Edition edition, LineEditor editor = {});

  // Clears the screen, draws the boxed title and leaves the cursor on WorkAreaRow.
  void ShowScreenTitle();
  void ShowScreenTitle(std::string_view title);  // Which becomes ScreenTitle.
  // Blanks rows 5 to 24 and leaves the cursor on row 6.
  void ClearWorkArea();

  // Shows the field at the cursor, with its labels, menu and current value, and asks until it has an answer it can
  // accept. A refused answer is blanked and asked for again, in silence.
  void DriveScreen(FieldNumber field, const Variable& variable = {}, const Question& question = {});

  const std::string& Answer() const { return State.Answer; }
  bool Changed() const { return State.AnswerChanged; }
  bool Back() const { return State.Answer == KeyToken1; }   // F1
  bool Done() const { return State.Answer == KeyToken2; }   // F2
  bool Other() const { return State.Answer == KeyToken3; }  // F3
  void SetAnswer(std::string_view answer) { State.Answer = answer; }

  // For what a program paints itself.
  qv::Console& Console() const { return machine_.Console; }
  void Select(Color color) const { Console().SetColor(Tables.ColorOf(color)); }
  void Print(Color color, std::string_view text) const;
  void PrintMarkup(std::string_view text) const;

  ScreenTables Tables;
  ScreenState State;

 private:
  class Asking;

  Machine& machine_;
  Edition edition_;
  LineEditor editor_;
};

// The key recorder, when one of the right signature and version is loaded.
KeyRecorder* FindKeyRecorder(const Residents& residents);
void CallKeyRecorder(const Residents& residents);

}  // namespace qv
