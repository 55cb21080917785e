/*
 * Leads from one menu to the worksheet, the memo and the miscellaneous coverages, and works out
 * the policy totals before the first choice and after each one. A print choice first goes through
 * ChoosePrintSections, which keeps the sections as flags in the hand-off block, so they are still
 * chosen on the next visit. A run that is not interactive asks nothing and prints with the flags
 * as it finds them.
 */
#include "glrating/output_menu.h"

#include <string>
#include <utility>

#include "common/text.h"
#include "glrating/library/fields.h"
#include "glrating/misc_coverages.h"
#include "glrating/totals.h"
#include "glrating/worksheet.h"

namespace qv::gl {
namespace {

// Asks for one section to choose or, while `deleting`, to take back. Returns its number, or 0 for any other answer.
int AskSection(Session& session, FlagWord chosen, bool deleting) {
  ScreenTables& tables = session.Screen.Tables;
  Question question{.KeyLabel1 = Field::SecondRunTimeHint, .FlaggedItems = chosen};
  // The blanks at the end clear whatever longer hint stood there before.
  std::string hint = R"(  \1\S \0Type)" + Blanks(30);
  if (deleting) {
    hint = R"(  \5\Q \0Type)" + Blanks(11) + tables.Prompt(Field::Done) + Blanks(23);
    question.KeyLabel2 = Field::RunTimeHint;
  } else if (chosen.Any()) {
    // The 24 characters kept are the 13 of the hint, markup included, and 11 blanks, the same gap
    // as in the hint for deleting.
    hint = Left(hint, 24) + R"(To \1Print\0 \J \1F2     \0To \1\Q \0\J \1F3)";
    question.KeyLabel2 = question.KeyLabel3 = Field::RunTimeHint;
  }
  // Must be stored before the question is asked, since the question's first label is this table
  // entry.
  tables.Prompt(Field::SecondRunTimeHint) = hint;

  int section = 0;
  session.AskAfresh(Field::PrintSections, section, question);
  return section;
}

// Returns false when the operator backed out.
bool ChoosePrintSections(Session& session) {
  FlagWord& chosen = session.State.HandOffIntegers.PrintSections;
  for (bool deleting = false;;) {
    // Taking back the last section ends the deleting by itself.
    deleting = deleting && chosen.Any();
    if (const int section = AskSection(session, chosen, deleting); section != 0) {
      // Sections count from 1 and flags from 0: section 3 is flag 2.
      chosen.Set(section - 1, !deleting);
    } else if (session.Screen.Other() || deleting) {
      // While deleting, backing out only returns to choosing.
      deleting = session.Screen.Other();
    } else if (session.Screen.Back() || chosen.Any()) {
      // With nothing chosen, only backing out ends the loop; otherwise it asks again.
      return !session.Screen.Back();
    }
  }
}

void EnterMemo(Session& session) {
  Screen& screen = session.Screen;
  session.ShowTitleLine();
  screen.Select(Color::Highlight);
  screen.Console().PrintAt(7, 1, "?");
  screen.Console().Locate(5, 1);

  // The memo fills three rows from edge to edge, as it will on the worksheet.
  const std::string prefix = std::exchange(screen.State.AnswerPrefix, "");
  session.Ask(Field::Memo, session.State.MemoText.View());
  // Put back before the test below, so that it also returns when the operator backs out.
  screen.State.AnswerPrefix = prefix;
  if (!screen.Back()) session.State.MemoText = screen.Answer();
}

void Print(RatingRun& run, PrintDestination destination) {
  run.Attempt(RatingStep::Worksheet, [&] { PrintWorksheet(run, destination); });
}

void CarryOut(RatingRun& run, OutputChoice choice) {
  if (choice == OutputChoice::Memo) return EnterMemo(run);
  if (choice == OutputChoice::Miscellaneous) return EditMiscCoverages(run);
  // In restricted mode a print to anywhere but the screen is dropped without a message, while the
  // memo and the miscellaneous coverages, handled above, stay open.
  if (choice != OutputChoice::Screen && run.State.IsRestrictedMode()) return;
  if (ChoosePrintSections(run)) Print(run, static_cast<PrintDestination>(choice));
}

}  // namespace

void OutputMenu(RatingRun& run) {
  HandOffIntegers& hand_off = run.State.HandOffIntegers;
  PolicyTotals(run.State, run.Build);
  if (hand_off.RunMode != RunMode::Interactive) {
    hand_off.OutputChoice = static_cast<OutputChoice>(hand_off.PrintDestination);
    return Print(run, hand_off.PrintDestination);
  }

  if (hand_off.OutputChoice == OutputChoice::None) hand_off.OutputChoice = OutputChoice::Screen;
  for (;;) {
    run.AskAfresh(Field::OutputMenu, hand_off.OutputChoice, {.KeyLabel2 = Field::Done});
    if (run.Screen.Back() || run.Screen.Done()) return;
    CarryOut(run, hand_off.OutputChoice);
    // The choice may have changed the miscellaneous amounts.
    PolicyTotals(run.State, run.Build);
  }
}

}  // namespace qv::gl
