/*
 * Prints the open policy as a report, either in one unattended run or from a menu that comes back
 * after each choice. Both ways meet in PrintToDestination, which takes the destination from the
 * hand-off, so it must be set there first. PrintReport then opens a pager, has the worksheet
 * written into it and closes it. Between reports the menu also lets the operator edit the policy's
 * memo and manual coverages.
 */
#include "shell/policy_output.h"

#include <string>
#include <utility>

#include "common/text.h"
#include "policystore/policy_print.h"
#include "shell/manual_coverages.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/step_numbers.h"

namespace qv::shell {
namespace {

// The print menu lists the three destinations, and then these.
enum class PrintMenuItem { AttachMemo = 4, AddManualCoverages = 5 };

void PrintReport(Shell& shell, const PageStyle& style) {
  shell.Screen.Select(Color::Frame);
  // Only the opening is retried here; the printing that follows is not.
  ReportPager report = shell.Errors.WithRetry(Step::OpenReport, [&] {
    return ReportPager(shell.Machine, shell.Screen, style, PolicyPageHeading(shell.Policy, shell.HandOff),
                       shell.Installation.Drives.Work + shell.HandOff.DelayedPrintFile);
  });
  PrintPolicyWorksheet(shell.Machine, shell.Installation, shell.HandOff, shell.Policy, report);
  // Keys typed while the worksheet was running could otherwise answer the next question before it
  // is read.
  shell.Screen.Console().DiscardKeys();
  report.EndPage();
  report.Close();
}

void PrintToDestination(Shell& shell) {
  const PageStyle style = PageStyleFor(shell.Installation, shell.HandOff.ReportDestination);
  // A destination never chosen shows the report on the screen, with its pause and a key to end, not under "Please
  // Standby".
  const bool on_screen = style.Destination == PrintDestination::Screen;
  on_screen ? Ask(shell.Screen, Field::PauseHint) : ShowStandby(shell.Screen);
  shell.Errors.GuardPrint([&] { PrintReport(shell, style); });
  if (!on_screen) return;
  shell.Screen.Console().PrintLine();
  AskHere(shell.Screen, Field::Continue);
}

// With no prefix before it, the whole memo fits on three rows.
void AttachMemo(Screen& screen, std::string& memo) {
  // The prefix is set aside for this one question and put back at the end, so no early return may
  // come in between.
  const std::string prefix = std::exchange(screen.State.AnswerPrefix, "");
  ClearShellWindow(screen);
  screen.PrintMarkup(R"(\@0701\3?\@0501)");
  AskHere(screen, Field::Memo, TrimRight(memo));
  // F1 keeps the old memo. Any other ending stores the answer, cut to MemoLength, and an empty
  // answer clears the memo.
  if (!screen.Back()) memo = Left(screen.Answer(), Policy::MemoLength);
  screen.State.AnswerPrefix = prefix;
}

// Cancel rules out an unattended run. Totals alone run unattended unless PrintTotalsOnly is set,
// and all coverages need at least one marked section and no PrintCoverage.
bool PrintsUnattended(const HandOff& hand_off) {
  if (hand_off.Flags.Has(Mode::Cancel)) return false;
  if (hand_off.CoverageScope == CoverageScope::TotalsOnly) return !hand_off.Flags.Has(Mode::PrintTotalsOnly);
  return hand_off.CoverageScope == CoverageScope::AllCoverages && hand_off.PrintSections.Any() &&
         !hand_off.Flags.Has(Mode::PrintCoverage);
}

void RunPrintMenu(Shell& shell) {
  Screen& screen = shell.Screen;
  for (;;) {
    Ask(screen, Field::PrintMenu, shell.HandOff.ReportDestination,
        {.KeyLabel1 = shell.HandOff.RatingChanged ? Field::RatingChangedWarning : Field::None,
         .KeyLabel2 = Field::WhenDone});
    if (screen.Back() || screen.Done()) return;
    // The menu answer lands in ReportDestination itself, so after the last two items it holds 4 or
    // 5, which is no destination and must not reach PrintToDestination.
    switch (static_cast<PrintMenuItem>(shell.HandOff.ReportDestination)) {
      case PrintMenuItem::AttachMemo:
        AttachMemo(screen, shell.Policy.Memo);
        break;
      case PrintMenuItem::AddManualCoverages:
        if (!shell.Policy.Texts.IsZozadureDuveza()) EditManualCoverages(screen, shell.Policy);
        break;
      default:
        PrintToDestination(shell);
    }
  }
}

}  // namespace

void PrintPolicyAfterRating(Shell& shell) {
  if (shell.HandOff.CoverageScope == CoverageScope::None) return;
  if (!PrintsUnattended(shell.HandOff)) return RunPrintMenu(shell);
  // PrintToDestination looks at ReportDestination, so the choice made in the print options has to
  // be copied before the call.
  shell.HandOff.ReportDestination = shell.HandOff.PrintDestination;
  PrintToDestination(shell);
}

}  // namespace qv::shell
