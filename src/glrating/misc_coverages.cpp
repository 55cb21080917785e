/*
 * Lists the miscellaneous coverages and edits the one picked, writing straight into the shared
 * state. EditMiscCoverages shows the list again after each pick, so it has the new figures. A pick
 * runs a CoverageForm, whose steps ask for the name and the amounts in turn and note whether
 * anything changed. The loop gathers those notes, and the status is set only once the operator
 * leaves the list.
 */
#include "glrating/misc_coverages.h"

#include <string>

#include "common/picture.h"
#include "common/rounding.h"
#include "common/text.h"
#include "glrating/library/fields.h"
#include "screen/steps.h"

namespace qv::gl {
namespace {

constexpr int HeadingRow = 5;
constexpr int FirstListRow = 7;
constexpr int PromptRow = 18;
constexpr int AnswerRow = 20;

// F2 is accepted; the prompts say so themselves.
const Question WithDone{.KeyLabel2 = Field::RunTimeHint};

// Relies on the order of the transaction codes: whatever sorts below FullTerm counts as an
// endorsement.
bool IsEndorsement(const GlSharedState& state) { return state.TransactionKind < TransactionCode::FullTerm; }

void ShowCoverage(RatingRun& run, int line, Color color) {
  const GlSharedState& state = run.State;
  const MiscAmounts& amounts = state.MiscAmounts[line];
  const PrintPictures& pictures = state.PrintPictures;
  const bool in_cents = line == SurchargeLine && run.Build.PrintsCents();

  std::string text = Picture("## - ", line + 1) + PadRight(state.MiscTexts[line], 40) + "  " +
                     Picture(in_cents ? pictures.Surcharge : pictures.Whole, amounts.Premium) + " ";
  // Without the pro-rated figure the coding amount moves left, and ShowList shortens its heading
  // to match.
  if (!state.IsFullTermTransaction()) text += Picture(pictures.Whole, amounts.ProRated);
  run.Machine.Console.Locate(FirstListRow + line, 1);
  run.Screen.Print(color, text + " " + Picture(pictures.Whole, amounts.Coding));
}

void ShowList(RatingRun& run) {
  Console& console = run.Machine.Console;
  run.ShowTitleLine();
  console.Locate(HeadingRow, 1);
  run.Screen.Print(Color::Emphasis, "     Coverage Name");
  console.Tab(50);
  console.Print("Premium    " + (run.State.IsFullTermTransaction() ? "" : run.State.ProRataHeading.Text() + "    ") +
                "Coding");
  for (int line = 0; line < MiscCoverageCount; ++line) ShowCoverage(run, line, Color::Normal);
}

// One coverage's fields, asked one after the other below the list.
class CoverageForm {
 public:
  CoverageForm(RatingRun& run, int line) : run_(run), line_(line), amounts_(run.State.MiscAmounts[line]) {}

  // Returns whether anything was changed.
  bool Edit() {
    RunStepsFrom(run_.Screen, 0,
                 {[&] { AskName(); }, [&] { AskPremium(); },
                  [&] {
                    if (!run_.State.IsFullTermTransaction()) AskAmount(Field::MiscProRated, amounts_.ProRated);
                  },
                  [&] { AskAmount(Field::MiscCoding, amounts_.Coding); }},
                 [&] { return run_.Screen.Done(); });
    return changed_;
  }

 private:
  // Returns whether the field was answered.
  bool Ask(Field field, const Variable& variable) {
    // Drawn again before each question, so the row has what the previous step stored or worked
    // out.
    ShowCoverage(run_, line_, Color::Highlight);
    for (const int row : {PromptRow, AnswerRow}) run_.Machine.Console.Overwrite(row, 1, Blanks(80));
    run_.Ask(field, variable, WithDone);
    // Added to, not replaced, or an untouched later field would hide an earlier change.
    changed_ = changed_ || run_.Screen.Changed();
    return !run_.Screen.Back() && !run_.Screen.Done();
  }

  void AskName() {
    auto& name = run_.State.MiscTexts[line_];
    if (Ask(Field::MiscName, name.View())) name = run_.Screen.Answer();
  }

  void AskAmount(Field field, float& amount) {
    // Rounded only when answered; after F1 or F2 the amount is left unrounded.
    if (Ask(field, amount)) amount = RoundToWhole(amount);
  }

  void AskPremium() {
    // Taken first, because the question overwrites the premium. On an endorsement, a premium
    // raised from 100 to 150 at a factor of 0.5 adds 25 to the pro-rated amount, which the next
    // step may then offer for correction.
    const float before = amounts_.Premium;
    AskAmount(Field::MiscPremium, amounts_.Premium);
    if (IsEndorsement(run_.State))
      amounts_.ProRated += (amounts_.Premium - before) * run_.State.PolicyDates.ProRataFactor;
  }

  RatingRun& run_;
  int line_;
  MiscAmounts& amounts_;
  bool changed_ = false;
};

}  // namespace

void EditMiscCoverages(RatingRun& run) {
  bool changed = false;
  for (;;) {
    ShowList(run);
    int line = 0;
    run.Ask(Field::MiscCoverageList, line, WithDone);
    if (run.Screen.Back() || run.Screen.Done()) break;
    // Edit stands to the left of the "or" on purpose: the other way round, the form would no
    // longer open once something had changed. With a surcharge build, picking the surcharge line
    // just shows the list again.
    if (line != SurchargeLine || !run.Build.Surcharge) changed = CoverageForm(run, line).Edit() || changed;
  }
  if (IsEndorsement(run.State) && changed) run.State.MiscStatus = LineStatus::Rated;
  // Set even when nothing was edited, and last, so it overrides the line above.
  if (run.State.IsFullTermTransaction()) run.State.MiscStatus = LineStatus::FullTerm;
}

}  // namespace qv::gl
