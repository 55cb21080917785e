#include "shell/coverage_menu.h"

#include <array>
#include <optional>
#include <string>

#include "common/checked.h"
#include "common/text.h"
#include "policystore/premium_rules.h"
#include "policystore/revision_choice.h"
#include "services/program_start.h"
#include "shell/activity.h"
#include "shell/coverage_choice.h"
#include "shell/coverage_deletion.h"
#include "shell/coverage_step.h"
#include "shell/launcher.h"
#include "shell/policy_memory.h"
#include "shell/policy_storage.h"
#include "shell/premium_screens.h"
#include "shell/revision_menus.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

// What the hand-off names in place of a coverage's row.
constexpr std::int16_t ExperienceRatingRow = 14;
constexpr std::int16_t ZozadureDuvezaRow = 56;

// The items that follow the five coverages on either page.
enum class MenuAction { ChangeRevision = 6, DeleteCoverage = 7, SwitchRateDate = 8, ExperienceRating = 9 };

struct Page {
  Field Menu;
  std::array<Coverage, 5> Coverages;
  int Cursor = 0;  // The item that was chosen last.

  // Item 0, PMF/Deviations, stands above the five coverages.
  std::optional<Coverage> ChosenCoverage() const {
    if (Cursor == 0) return Coverage::PolicyLevel;
    return InTable(Coverages, Cursor - 1) ? std::optional(At(Coverages, Cursor - 1)) : std::nullopt;
  }
};

Page OpenPage(Field menu, const std::array<Coverage, 5>& coverages, const HandOff& hand_off) {
  const int item = hand_off.CoverageRow - RowNumber(coverages.front()) + 1;
  return {menu, coverages, InTable(coverages, item - 1) ? item : 0};
}

std::string& ItemText(Screen& screen, const Page& page, int item) {
  return At(screen.Tables.Row(page.Menu).Items, item - 1);
}

// The outside host rates such a package, and starts the shell again as after a forms program.
[[noreturn]] void HandOverZozadureDuveza(Shell& shell) {
  HandOff& hand_off = shell.HandOff;
  hand_off.ActionCode = ActionCode::FillInForms;
  hand_off.CoverageRow = ZozadureDuvezaRow;
  hand_off.PolicyMenuChoice = 0;
  hand_off.SavedTitle = "ZozadureDuveza";
  SavePolicyAndCatalog(shell);
  WriteHandOff(shell);
  HostCommandFile(shell.Machine.Files, shell.Installation.Drives.Work).Append({BatchCommand("BPLOAD")});
  LogEvent(shell, events::PackageHandedOver());
  throw ProgramEnd{};
}

// False when the coverage needs a revision and has none.
bool ShowRevision(const Shell& shell, int row, Coverage coverage) {
  const RevisionEntry& revision = shell.Revisions.Chosen(shell.Policy.Coverages, coverage);
  if (revision.Record != 0) {
    const bool unmarked =
        IsSimplifiedRevision(revision.Id) && shell.Policy.Texts.RatingPlan == RatingPlan::NonSimplified;
    shell.Screen.Console().PrintAt(row, 60, Mid(revision.Text(), unmarked ? 2 : 1));
  } else if (coverage == Coverage::PolicyLevel || shell.Policy.Coverages.Has(coverage)) {
    shell.Screen.Console().PrintAt(row, 58, "*");
    return false;
  }
  return true;
}

void ShowSidePanel(Shell& shell, const Page& page) {
  constexpr int HeadingRow = 9;
  Console& console = shell.Screen.Console();
  const bool mid_term = IsMidTermAction(shell.HandOff.Flags);
  ClearShellWindow(shell.Screen);
  if (mid_term) console.PrintAt(HeadingRow - 1, 60, RateDateName(shell.HandOff.RateDateBasis));
  console.PrintAt(HeadingRow, 6, "LCM Revision  " + shell.Revisions.MultiplierDate);
  console.PrintAt(HeadingRow, 32, "Total");
  if (mid_term || shell.Policy.RpAp[Slot::Total] != 0) console.PrintAt(HeadingRow, 42, "RP/AP");
  console.PrintAt(HeadingRow, 63, "Revision");
  ShowCoveragePremiumLines(shell.Screen, shell.Policy, page.Coverages);

  console.PrintAt(FirstCoverageMenuRow - 1, 6, CoverageName(Coverage::PolicyLevel));
  bool all_chosen = ShowRevision(shell, FirstCoverageMenuRow - 1, Coverage::PolicyLevel);
  for (int row = FirstCoverageMenuRow; const Coverage coverage : page.Coverages) {
    all_chosen = ShowRevision(shell, row++, coverage) && all_chosen;
  }
  if (!all_chosen) console.PrintAt(21, 1, "* Use Change Revision to select rates and set Inception Date Rates");
}

void AskPage(Shell& shell, Page& page) {
  const std::string other_date(RateDateName(OtherRateDate(shell.HandOff.RateDateBasis)));
  ItemText(shell.Screen, page, static_cast<int>(MenuAction::SwitchRateDate)) =
      shell.Policy.Texts.HasRpAp() ? "Use " + other_date + " Rates" : "Reserved";
  // At every showing, not only when a row of the page is hidden: a group that has left the policy keeps no minimum.
  ClearAbsentGroups(shell.Policy);
  ShowSidePanel(shell, page);
  AskHere(
      shell.Screen, page.Menu, page.Cursor,
      {.KeyLabel2 = Field::WhenDone, .KeyLabel3 = page.Menu == Field::CoveragePageA ? Field::NextPage : Field::None});
}

void SwitchRateDate(Shell& shell) {
  shell.HandOff.RateDateBasis = OtherRateDate(shell.HandOff.RateDateBasis);
  shell.HandOff.RepickRevisions = true;
  PickRevisionsByDate(shell);
}

void DeleteUnlessEndorsing(Shell& shell) {
  if (shell.Has(Mode::Endorse)) {
    shell.HandOff.RunMode = RunMode::Interactive;
    return Tell(shell.Screen, Field::CallLineToDelete);
  }
  DeleteCoverage(shell);
}

void StartExperienceRating(Shell& shell) {
  shell.HandOff.CoverageRow = ExperienceRatingRow;
  shell.HandOff.ActionCode = ActionCode::ExperienceRating;
  LaunchCoverageProgram(shell);
}

// Carries out the page's chosen item, and gives the coverage that this leads to, if any.
std::optional<Coverage> RunItem(Shell& shell, const Page& page) {
  if (const std::optional<Coverage> coverage = page.ChosenCoverage()) {
    // F2 there goes on to rate the coverage, and only F1 back to the menu: else it could never be chosen from here.
    const bool declined = NeedsFacilityChoice(shell.Policy.Coverages, shell.Revisions.List, *coverage) &&
                          !AskFacilityKind(shell, *coverage);
    return declined ? std::nullopt : coverage;
  }

  std::optional<Coverage> coverage;
  std::string& title = shell.Screen.State.ScreenTitle;
  const std::string menu_title = title;
  switch (static_cast<MenuAction>(page.Cursor)) {
    case MenuAction::ChangeRevision:
      title = ItemText(shell.Screen, page, page.Cursor);
      coverage = ChangeCoverageRevision(shell);
      break;
    case MenuAction::DeleteCoverage:
      title = ItemText(shell.Screen, page, page.Cursor);
      DeleteUnlessEndorsing(shell);
      break;
    case MenuAction::SwitchRateDate:
      SwitchRateDate(shell);
      break;
    case MenuAction::ExperienceRating:
      StartExperienceRating(shell);
      break;
  }
  title = menu_title;
  return coverage;
}

void RunAuditMenu(Shell& shell, Page page) {
  for (AskPage(shell, page); !shell.Screen.Back() && !shell.Screen.Done(); AskPage(shell, page)) {
    if (page.ChosenCoverage() == Coverage::WorkersCompensation &&
        shell.Policy.Coverages[Coverage::WorkersCompensation].Rated == RatingKind::Ferrowind) {
      MarkFerrowindPending(shell.Policy.Coverages, shell.HandOff);
      LaunchCoverageProgram(shell);
    } else {
      const std::optional<Coverage> coverage = page.ChosenCoverage();
      shell.Screen.Tables.MarkupText(Insert::Coverage) =
          coverage ? CoverageName(*coverage) : ItemText(shell.Screen, page, page.Cursor);
      Tell(shell.Screen, Field::AuditNotAvailable);
    }
  }
}

// The page is kept in the flags, so that the menu opens on it again after a program that it starts itself.
void RunCoverageMenu(Shell& shell, Page first, Page second) {
  Screen& screen = shell.Screen;
  for (;;) {
    const bool on_second = shell.Has(Mode::SecondCoveragePage);
    Page& page = on_second ? second : first;
    AskPage(shell, page);
    if (screen.Back() || screen.Done() || screen.Other()) {
      if (!on_second && !screen.Other()) return SetCoverageChangeStatus(shell);
      shell.HandOff.Flags.Set(Mode::SecondCoveragePage, !on_second);
    } else if (const auto coverage = RunItem(shell, page); coverage && TakeCoverage(shell, *coverage)) {
      return screen.SetAnswer("");
    }
  }
}

}  // namespace

void SelectCoverage(Shell& shell) {
  const PolicyTexts& texts = shell.Policy.Texts;
  // Save Policy only saves, so it hands nothing to the host.
  if (texts.IsZozadureDuveza() && !shell.HasAny(Mode::PrintTotalsOnly, Mode::DelayedInterface, Mode::SavePolicy)) {
    HandOverZozadureDuveza(shell);
  }
  if (!shell.Has(Mode::PrintCoverage) && shell.HandOff.CoverageScope != CoverageScope::OneCoverage) return;
  if (texts.IsMultiState()) LaunchMultiStateProgram(shell);

  const Page first = OpenPage(Field::CoveragePageA, EnumRange<Coverage::Property, Coverage::Crime>, shell.HandOff);
  const Page second = OpenPage(Field::CoveragePageB, EnumRange<Coverage::Glass, Coverage::Garage>, shell.HandOff);
  IsAudit(shell.HandOff.Flags) ? RunAuditMenu(shell, second) : RunCoverageMenu(shell, first, second);
  shell.HandOff.Flags.Clear(Mode::SecondCoveragePage);
}

}  // namespace qv::shell
