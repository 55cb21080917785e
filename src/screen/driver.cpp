/*
 * Shows one numbered field at a time and reads its answer from the keyboard. DriveScreen hands the
 * field to an Asking, which paints the prompt, labels and menu once, then reads and judges answers
 * until one is accepted. An answer is first tried as a token, then laid over the value shown, and
 * last checked as a number or a text. Numbers go back through the variable's store function, while
 * the answer itself and the changed flag stay in State, where the caller finds them.
 */
#include "screen/driver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/checked.h"
#include "common/number_text.h"
#include "common/text.h"
#include "screen/markup.h"
#include "screen/menu.h"

namespace qv {
namespace {

// A current value this near 0 is not shown, and an answer this near the current value counts as
// unchanged.
constexpr float Negligible = 0.0001F;
// Widens both ends of a range, so that a limit such as 0.1, which a float cannot hold exactly,
// still admits an answer typed equal to it.
constexpr float LimitTolerance = 0.00002F;
constexpr float WordRange = 65536;
constexpr int LargestDigit = 9;
// The box is 12 columns wider than the title and starts half a title left of column 34. At 66
// characters it fills columns 1 to 78; a title of 68 would start it at column 0.
constexpr int LongestTitle = 66;
constexpr int FirstWorkRow = 5;
constexpr int LastWorkRow = 24;

bool IsNumber(FieldKind kind) {
  return kind == FieldKind::Integer || kind == FieldKind::ZeroBased || kind == FieldKind::Single;
}

bool WithinLimits(float value, const Question& question) {
  return value + LimitTolerance >= question.LowerLimit && value - LimitTolerance <= question.UpperLimit;
}

// The number that a field shows as its current value; 0, which shows as nothing, when the field could not accept it.
float CurrentValue(const FieldRow& field, const Variable& variable, const Question& question) {
  if (!IsNumber(field.Kind) || !variable.IsNumber() || field.Flags.Has(FieldFlag::HideValue)) return 0;
  const bool range_checked = field.Flags.Has(FieldFlag::RangeCheck);
  float value = std::isfinite(variable.Number()) ? variable.Number() : 0;
  // A word is read unsigned, but a range field keeps its sign: a negative value within the limits would otherwise show
  // as nothing, and an answer of 0 would leave it standing.
  if (field.Kind != FieldKind::Single && !range_checked && value < 0) value += WordRange;
  // The stored value counts from 0 and the answer from 1, so a stored 2 shows as 3. Without a
  // range check a stored -1 has become 65535 and is now 65536, which a count of 5 turns into 0
  // below.
  if (field.Kind == FieldKind::ZeroBased) value += 1;
  if (range_checked) return WithinLimits(value, question) ? value : 0;
  return field.Count != 0 && value > static_cast<float>(std::abs(field.Count)) ? 0 : value;
}

// A number is read as one key when every answer that it could accept is one digit.
bool TakesLine(const FieldRow& field, const Question& question) {
  if (!IsNumber(field.Kind)) return field.Kind == FieldKind::Text;
  // No key is read for a display-only number, but counting it as a line is what makes ShownValue
  // return its text.
  if (field.Flags.Has(FieldFlag::DisplayOnly) || (field.Kind == FieldKind::Single && field.Items.empty())) return true;
  if (field.Flags.Has(FieldFlag::RangeCheck)) return question.UpperLimit > LargestDigit || question.LowerLimit < 0;
  // A count of 9 is answered with one key and a count of 10 with a line. The sign says whether 0
  // is allowed and does not matter here.
  return std::abs(field.Count) > LargestDigit;
}

// A single refuses what it cannot hold, which would be stored as infinity.
bool IsAcceptable(double number, const FieldRow& field, const Question& question) {
  const double largest = field.Kind == FieldKind::Single ? static_cast<double>(std::numeric_limits<float>::max())
                                                         : std::numeric_limits<std::int16_t>::max();
  // A whole number must fit a signed 16-bit word, so 32767 passes and 32768 is refused, whatever
  // limits the field has.
  if (std::abs(number) > largest) return false;
  if (field.Flags.Has(FieldFlag::RangeCheck)) return WithinLimits(static_cast<float>(number), question);
  // A count of 5 accepts 1 to 5, a count of -5 accepts 0 to 5, and a count of 0 adds no bound of
  // its own.
  return field.Count == 0 || (number >= (field.Count < 0 ? 0 : 1) && number <= std::abs(field.Count));
}

// Whatever the screen is lent to, it comes back whole: a field is often one part of a screen painted around it.
void LendScreen(Screen& screen, const std::function<void()>& lend) {
  Console& console = screen.Console();
  // A copy, taken before the screen is painted over. If the borrower throws, as the escape menu
  // does to end the program, nothing is put back.
  const Frame shown = console.Saved().Screen;
  lend();
  // The typed-ahead keys are taken afresh after the loan, so that keys used up meanwhile do not
  // come back.
  console.Restore({shown, console.Saved().TypedAhead});
  screen.Select(Color::Normal);
}

// Key 1 runs the command interpreter and then returns, 2 or Esc leaves by throwing ProgramEnd, and
// another key just returns to the question.
void EscapeMenu(Screen& screen, Machine& machine) {
  constexpr int White = 15;
  constexpr int Grey = 7;
  Console& console = screen.Console();
  const auto print = [&](std::string_view bright, std::string_view rest) {
    console.SetColor(White, 0);
    console.Print(bright);
    console.SetColor(Grey);
    console.PrintLine(rest);
  };
  screen.ClearWorkArea();
  print("Press", "\r");
  print("   1", " - Shell to DOS;");
  print("   2", " - Exit program or ESC;\r");
  print("", "   Any Other Key to Continue.");

  // Keys typed before the menu appeared must not choose from it: a waiting 2 would end the
  // program.
  console.DiscardKeys();
  const std::string key = ReadKeyOrToken(console);
  if (key == "1") machine.RunCommandInterpreter();
  if (key == "2" || key == EditKeys::Escape.Text()) throw ProgramEnd{};
}

}  // namespace

// One showing of a field, and the answers given to it.
class Screen::Asking {
 public:
  // Reject makes Run blank the answer and ask again. Accept ends the showing, also for a token or
  // an unchanged value.
  enum class Verdict { Accept, Reject };

  Asking(Screen& screen, FieldNumber field, const Variable& variable, const Question& question)
      : screen_(screen),
        console_(screen.Console()),
        answer_(screen.State.Answer),
        changed_(screen.State.AnswerChanged),
        prompt_(screen.Tables.Prompt(field)),
        field_(screen.Tables.Row(field)),
        variable_(variable),
        question_(question),
        current_(CurrentValue(field_, variable, question)),
        shown_(ShownValue()) {}

  void Run() {
    Show();
    // Cleared here because a field that is accepted without reading a key leaves Ask before the
    // flag is set there.
    changed_ = false;
    while (Ask() == Verdict::Reject) {  // All that was typed goes, even where the answer was cut or trimmed shorter.
      // The 2 extra blanks cover the default prefix "? ": after 6 typed characters, 8 columns are
      // blanked from the prefix on.
      console_.Overwrite(place_.Row, place_.Column, Blanks(std::max(Length(answer_), typed_width_) + 2));
    }
  }

 private:
  bool Is(Edition edition) const { return screen_.edition_ == edition; }
  int TextColumn() const { return place_.Column + Length(screen_.State.AnswerPrefix); }

  std::string ShownValue() const {
    if (question_.Secret || field_.Flags.Has(FieldFlag::HideValue) || !TakesLine(field_, question_)) return {};
    if (field_.Kind == FieldKind::Text) return std::string(variable_.Text());
    // A number with a menu shows no text, since the menu highlights its current item.
    return field_.Items.empty() && std::abs(current_) > Negligible ? DecimalText(current_) : "";
  }

  // One MarkupPlace runs through the prompt and its labels, so a start column or answer mark set
  // by one text still holds for the next. The answer goes where these texts end, unless a menu
  // follows and returns a place of its own.
  void Show() {
    screen_.Select(Color::Normal);
    MarkupPlace markup{.StartColumn = console_.Column()};
    ShowText(prompt_, markup);
    const FieldNumber fourth = Is(Edition::Newest) ? FieldNumber() : question_.KeyLabel4;
    for (const FieldNumber label : {question_.KeyLabel1, question_.KeyLabel2, question_.KeyLabel3, fourth}) {
      if (IsShown(label)) ShowText(screen_.Tables.Prompt(label), markup);
    }
    place_ = {console_.Row(), markup.StartColumn};
    if (!field_.Items.empty() && field_.Kind != FieldKind::Text) {
      const bool single_spaced = Is(Edition::Newest) && field_.Flags.Has(FieldFlag::SingleSpaced);
      place_ =
          ShowMenu(console_, screen_.Tables, field_, markup.StartColumn,
                   {.Current = current_, .FlaggedItems = question_.FlaggedItems, .MayDoubleSpace = !single_spaced});
    }
    screen_.State.AnswerRow = place_.Row;
    screen_.Select(Color::Normal);
  }

  // Once a text has marked the answer's place, the cursor stays right behind it and that column
  // becomes the start column. Otherwise the next text or the answer begins further down, and the
  // cursor must be brought back to the start column after the returns.
  void ShowText(std::string_view text, MarkupPlace& markup) {
    qv::PrintMarkup(console_, screen_.Tables, text, markup);
    if (markup.AnswerHere) {
      markup.StartColumn = console_.Column();
    } else {
      console_.Print("\r\r");
      console_.Locate(console_.Row(), markup.StartColumn);
    }
  }

  static bool IsShown(FieldNumber label) { return label.Value > 0; }

  Verdict Ask() {
    console_.Locate(place_.Row, place_.Column);
    if (field_.Kind == FieldKind::ShowOnly) return Verdict::Accept;
    // An AnyKey field waits for its key even when it is display-only. For the others the value is
    // printed with blanks in place of the prefix, and answer_ keeps what it held.
    if (field_.Kind != FieldKind::AnyKey && field_.Flags.Has(FieldFlag::DisplayOnly)) {
      console_.Print(Blanks(Length(screen_.State.AnswerPrefix)) + shown_);
      return Verdict::Accept;
    }
    // Begins as the value shown; a line editor replaces it with the text as edited, and the steps
    // below work with that.
    std::string beneath = shown_;
    answer_ = TakesLine(field_, question_) ? ReadLine(beneath) : ReadOneKey(beneath);
    typed_width_ = question_.Secret ? 0 : std::max(Length(beneath), Length(answer_));
    // A token is no change of value, so the flag is raised only after ObeyToken has declined the
    // answer.
    changed_ = false;
    if (const auto verdict = ObeyToken(beneath)) return *verdict;

    changed_ = true;
    // A function key pressed in the middle of a line leaves its token behind the characters typed,
    // so 12|1 is cut to 12. A secret answer keeps its bars.
    if (!question_.Secret) answer_.resize(std::min(answer_.find(TokenBar), answer_.size()));
    // With 34567 shown, typing 12 gives 12567.
    answer_ += Mid(beneath, Length(answer_) + 1);  // What was typed replaces only the beginning of what was shown.
    if (IsNumber(field_.Kind)) return TakeNumber();
    return field_.Kind == FieldKind::Text ? TakeText() : Verdict::Accept;
  }

  std::string ReadOneKey(std::string& beneath) {
    // With no menu to highlight it, the current value is painted as a digit where the key is
    // awaited.
    if (field_.Items.empty() && current_ != 0) {
      screen_.Print(Color::Highlight, std::string{static_cast<char>('0' + std::lround(current_))});
      screen_.Select(Color::Normal);
    }
    return Is(Edition::Older) ? Edit(beneath, true) : ReadKeyOrToken(console_);
  }

  std::string ReadLine(std::string& beneath) {
    screen_.Select(Color::Highlight);
    console_.Overwrite(place_.Row, place_.Column, screen_.State.AnswerPrefix + shown_);
    screen_.Select(Color::Normal);
    // Back to the first character of the value, so that typing covers it from the left; plain
    // input also reads the covered characters from this position on.
    console_.Locate(place_.Row, TextColumn());
    if (question_.Secret) return ReadSecretLine(console_);
    return Is(Edition::Older) ? Edit(beneath, false) : ReadPlainLine(console_);
  }

  std::string Edit(std::string& text, bool one_key) {
    const bool limited = field_.Kind == FieldKind::Text && field_.Count != 0;  // A number's count is its largest value.
    EditRequest request{.Text = text,
                        .Row = place_.Row,
                        .Column = TextColumn(),
                        .Limit = limited ? std::abs(field_.Count) : LongestAnswer,
                        .OneKey = one_key,
                        .AcceptsF2 = IsShown(question_.KeyLabel2),
                        .AcceptsF3 = IsShown(question_.KeyLabel3)};
    std::string answer = screen_.editor_(console_, request);
    // Handed back because Ask takes the tail of the answer, and the width to blank, from the
    // edited text.
    text = std::move(request.Text);
    return answer;
  }

  // Nothing when the answer is no token.
  std::optional<Verdict> ObeyToken(const std::string& beneath) {
    const auto if_shown = [](FieldNumber label) { return IsShown(label) ? Verdict::Accept : Verdict::Reject; };
    if (!answer_.starts_with(TokenBar)) return std::nullopt;
    if (answer_ == KeyToken1) {
      if (!Is(Edition::Newest)) console_.Overwrite(place_.Row, TextColumn(), beneath + ' ');
      return Verdict::Accept;
    }
    if (answer_ == KeyToken2) return if_shown(question_.KeyLabel2);
    if (answer_ == KeyToken3) return if_shown(question_.KeyLabel3);
    if (answer_ == screen_.State.KeyToken4 && !Is(Edition::Newest)) return if_shown(question_.KeyLabel4);
    // The question is put again after the recorder has run; with no recorder loaded the key has no
    // effect.
    if (answer_ == RecorderToken) {
      CallKeyRecorder(screen_.machine_.Residents);
      return Verdict::Reject;
    }
    // Both give the screen back as it was and ask again in place, where a restart would draw the field alone.
    if (answer_ == EscapeToken && Is(Edition::Newest)) {
      // The menu opens only when DEBUGQV is 1. Otherwise the key is refused and the question asked
      // again.
      if (screen_.machine_.Environment.Get("DEBUGQV") == "1") {
        LendScreen(screen_, [this] { EscapeMenu(screen_, screen_.machine_); });
      }
      return Verdict::Reject;
    }
    // Another token is treated as data. Outside a secret field Ask then cuts it at its bar, so
    // that |9 leaves the value shown as the answer.
    if (answer_ != ShellToken) return std::nullopt;
    LendScreen(screen_, [this] { screen_.machine_.RunCommandInterpreter(); });
    return Verdict::Reject;
  }

  bool IsCurrent(double number) const {
    return std::abs(number - static_cast<double>(current_)) < static_cast<double>(Negligible);
  }

  Verdict TakeNumber() {
    // Return keeps a current value. When that value is 0 or hidden, an empty answer gets no such
    // treatment and must pass the same test as a typed number.
    if (std::abs(current_) > Negligible) {
      // Return on a value shown to seven digits keeps the value, not its rounding.
      const bool as_shown = !shown_.empty() && TrimRight(answer_) == shown_;
      if (answer_.empty() || answer_ == "\r" || as_shown || IsCurrent(NumberValue(answer_))) return Unchanged();
    }
    // An answer of $1,250 is converted as " 1 250". This comes after the comparison with shown_,
    // which needs the answer as it was typed.
    std::ranges::replace(answer_, '$', ' ');
    std::ranges::replace(answer_, ',', ' ');
    const double number = NumberValue(answer_);
    if (!IsAcceptable(number, field_, question_)) return Verdict::Reject;

    const auto value = static_cast<float>(number);
    // A hidden value makes current_ 0, so a typed 0 would pass for unchanged and leave the
    // variable's real value standing.
    const bool always_stored = Is(Edition::Newest) && field_.Flags.Has(FieldFlag::HideValue);
    if (!always_stored && IsCurrent(static_cast<double>(value))) return Unchanged();
    if (variable_.IsNumber()) {
      // Undoes the 1 that CurrentValue added: item 3 is stored as 2. Only a Single keeps its
      // fraction; the other kinds are rounded to a whole number.
      const float offset = field_.Kind == FieldKind::ZeroBased ? 1 : 0;
      variable_.Store(field_.Kind == FieldKind::Single ? value : std::nearbyint(value - offset));
    }
    return Verdict::Accept;
  }

  // The sign of the count chooses the rule for length. A count of 5 refuses ABC, a count of -5
  // pads it with two blanks, and a count of 0 takes it as it is.
  Verdict TakeText() {
    answer_ = TrimRight(answer_);
    if (field_.Count > 0 && Length(answer_) != field_.Count) return Verdict::Reject;
    if (field_.Count < 0) answer_ = PadRight(answer_, -field_.Count);

    // The line editor has consumed the old value, so there only an empty answer counts as unchanged.
    const std::string before = Is(Edition::Older) ? "" : field_.Count == 0 ? TrimRight(shown_) : shown_;
    return answer_ == before ? Unchanged() : Verdict::Accept;
  }

  // Accepts without storing, so the variable keeps its exact value and Changed reports false.
  Verdict Unchanged() {
    changed_ = false;
    return Verdict::Accept;
  }

  Screen& screen_;
  qv::Console& console_;
  // This and changed_ refer into the screen's State, so the result outlives the Asking.
  std::string& answer_;
  bool& changed_;
  const std::string& prompt_;
  const FieldRow& field_;
  const Variable& variable_;
  const Question& question_;
  // Must stay after field_ and before shown_: members are initialised in the order declared, and
  // ShownValue reads current_ along with the references above.
  const float current_;
  const std::string shown_;
  ScreenPosition place_;  // Of the answer.
  int typed_width_ = 0;
};

// The machine is held by reference and must outlive the screen.
Screen::Screen(Machine& machine, Edition edition, LineEditor editor)
    : machine_(machine), edition_(edition), editor_(std::move(editor)) {
  SetFunctionKeys(Console());
}

void Screen::ShowScreenTitle(std::string_view title) {
  State.ScreenTitle = title;
  ShowScreenTitle();
}

void Screen::ShowScreenTitle() {
  const std::string title = Left(State.ScreenTitle, LongestTitle);
  State.TitleWidth = Length(title);
  // The box starts 6 columns left of the title, which leaves room for its side and five blanks. A
  // title of 18 characters starts at column 31, in a box from 25 to 54.
  const auto centred_on = [&](float column) { return ToInt16(column - static_cast<float>(Length(title)) / 2); };
  const auto draw = [&](int row, BoxPiece left, char fill, BoxPiece right) {
    Console().PrintAt(row, centred_on(34), Tables.Box(left) + Repeat(fill, Length(title) + 10) + Tables.Box(right));
  };
  Select(Color::Frame);
  Console().Clear();
  draw(1, BoxPiece::TopLeft, Tables.Box(BoxPiece::Horizontal), BoxPiece::TopRight);
  draw(2, BoxPiece::Vertical, ' ', BoxPiece::Vertical);
  draw(3, BoxPiece::BottomLeft, Tables.Box(BoxPiece::Horizontal), BoxPiece::BottomRight);
  Select(Color::Highlight);
  Console().Overwrite(2, centred_on(40), title);
  Select(Color::Normal);
  Console().Locate(State.WorkAreaRow, 1);
}

void Screen::ClearWorkArea() {
  // Twenty rows are blanked by one long text, which counts on Overwrite running on from row to
  // row.
  Console().Overwrite(FirstWorkRow, 1, Blanks((LastWorkRow - FirstWorkRow + 1) * ScreenColumns));
  Console().Locate(FirstWorkRow + 1, 1);
}

void Screen::DriveScreen(FieldNumber field, const Variable& variable, const Question& question) {
  // F4 types its token in this edition alone, the one where ObeyToken opens the escape menu for
  // it.
  if (edition_ == Edition::Newest) Console().ProgramFunctionKey(4, std::string(EscapeToken) + '\r');
  Console().ProgramFunctionKey(10, std::string(RecorderToken) + '\r');

  // The text shown may be the last answer itself, which asking overwrites.
  const std::string text(variable.Text());
  // A copied number still stores into the caller's variable through its store function. A text
  // refers to the local copy, which therefore has to live until Run returns.
  const Variable shown = variable.IsNumber() ? variable : Variable(text);
  Asking(*this, field, shown, question).Run();
  Select(Color::Normal);
}

void Screen::Print(Color color, std::string_view text) const {
  Select(color);
  Console().Print(text);
}

void Screen::PrintMarkup(std::string_view text) const {
  // The place is local, so a start column or answer mark set in this text does not reach a later
  // one.
  MarkupPlace place{.StartColumn = Console().Column()};
  qv::PrintMarkup(Console(), Tables, text, place);
}

KeyRecorder* FindKeyRecorder(const Residents& residents) {
  KeyRecorder* recorder = residents.KeyRecorder;
  return recorder != nullptr && recorder->Signature == KeyRecorderSignature && recorder->Version == KeyRecorderVersion
             ? recorder
             : nullptr;
}

// Does nothing when no matching recorder is loaded.
void CallKeyRecorder(const Residents& residents) {
  if (KeyRecorder* recorder = FindKeyRecorder(residents)) recorder->Serve();
}

}  // namespace qv
