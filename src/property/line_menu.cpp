#include "property/line_menu.h"

#include "common/picture.h"
#include "policystore/premium_rules.h"
#include "policystore/revision_choice.h"
#include "property/launcher.h"
#include "property/lines.h"
#include "property/print_menus.h"
#include "property/screens.h"
#include "property/section_premiums.h"
#include "property/state_menu.h"

namespace qv::property {
namespace {

constexpr int RowBeforeLines = 9;

bool IsAudit(const Coordinator& coordinator) {
  return coordinator.HasAny(Mode::Audit, Mode::CancellationAudit, Mode::RetrospectiveAdjustment);
}

// Workers' compensation and experience rating have one program for all states.
bool IsRunByState(Coverage line) {
  return line != Coverage::PolicyLevel && line != Coverage::WorkersCompensation && line != ExperienceRating;
}

// One program rates the property lines, and marks only the one that it was started for.
bool ShowsPremium(const Policy& policy, Coverage line) {
  const CoverageTable& table = policy.Coverages;
  if (table.Has(line)) return true;
  if (!IsPropertyFamily(line) || line == Coverage::Property || policy.Annual[SlotOf(line)] == 0) return false;
  return table.Has(Coverage::Property) || table.Has(Coverage::BuildersRisk);
}

void ShowPremiumTable(const Coordinator& coordinator) {
  const Policy& policy = coordinator.Policy;
  Console& console = coordinator.Screen.Console();
  console.PrintAt(8, 34, "Total");
  if (policy.RpAp[Slot::Total] != 0 || coordinator.HasAny(Mode::Endorse, Mode::Cancel) || IsAudit(coordinator)) {
    console.PrintAt(8, 49, "RP/AP");
  }
  for (const Coverage line : EnumRange<Coverage::Property, Coverage::Garage>) {
    if (!ShowsPremium(policy, line)) continue;
    // As on the shell's screens, garage leaves the automobile group's addition to a commercial auto premium, so that
    // it is not shown twice.
    const PremiumLine premium = AdjustedPremiums(policy, line, Coverage::CommercialAuto);
    console.PrintAt(RowBeforeLines + RowNumber(line), 28,
                    Picture(MoneyPicture, premium.Annual) + (premium.AtMinimum ? 'M' : ' '));
    if (policy.Texts.HasRpAp()) console.Print(Picture(MoneyPicture, premium.RpAp));
  }
}

// Gives the item, which for a line is its row.
int AskLineItem(Coordinator& coordinator) {
  std::vector<std::string> items;
  for (const Coverage line : RatedCoverageRows) items.emplace_back(LineName(line));
  if (coordinator.Has(Mode::Endorse)) {
    items.push_back("Using " + std::string(RateDateName(coordinator.HandOff.RateDateBasis)) + " Rates");
  }
  FieldRow& menu = coordinator.Screen.Tables.Row(Field::LineMenu);
  menu.Positions.assign(items.size(), {});
  menu.Positions.front() = {RowBeforeLines + 1, 1};
  menu.Positions.push_back({23, 1});
  menu.SetItems(std::move(items));

  ComputePremiumChange(coordinator.Policy, coordinator.HandOff.Flags);
  coordinator.Screen.ShowScreenTitle(ProgramTitle);
  ShowPremiumTable(coordinator);
  int item = RowNumber(coordinator.Line());
  coordinator.Screen.DriveScreen(Field::LineMenu, item, {.KeyLabel2 = Field::WhenDone});
  return item;
}

[[noreturn]] void LeaveLineMenu(Coordinator& coordinator) {
  SetLineChangeStatus(coordinator.Policy, coordinator.HandOff.Flags);
  if (coordinator.Screen.Back()) coordinator.HandOff.CoverageScope = CoverageScope::None;
  ExitToShell(coordinator);
}

// False after it has told the operator why not.
bool MayRun(Coordinator& coordinator, Coverage line) {
  Screen& screen = coordinator.Screen;
  if (IsAudit(coordinator)) {
    screen.Console().Clear();
    screen.DriveScreen(Field::AuditNotAvailable);
    return false;
  }
  if (coordinator.Has(Mode::PrintCoverage) && !coordinator.Policy.Coverages.Has(line)) {
    screen.Tables.MarkupText(Insert::UnratedLine) = LineName(line);
    Tell(screen, Field::NotRatedYet);
    return false;
  }
  return true;
}

// Until a line that is run state by state has been chosen.
void ChooseLine(Coordinator& coordinator) {
  for (;;) {
    const std::optional<Coverage> item = CoverageOfRow(AskLineItem(coordinator));
    if (Declined(coordinator.Screen)) LeaveLineMenu(coordinator);
    if (!item) {
      coordinator.HandOff.RateDateBasis = OtherRateDate(coordinator.HandOff.RateDateBasis);
      coordinator.HandOff.RepickRevisions = true;
      continue;
    }

    const Coverage line = coordinator.Policy.Coverages.RowToRate(*item);
    coordinator.SetLine(line);
    if (!IsRunByState(line)) {
      StartProgram(coordinator, line == ExperienceRating ? ActionCode::MultiState : ActionCode::MultiStateReturn);
    } else if (MayRun(coordinator, line)) {
      MakeOnlyPending(coordinator.Policy.Coverages, line);
      coordinator.HandOff.ActionCode = ActionCode::StateReturn;
      return;
    }
  }
}

}  // namespace

void ChooseLinesAndStates(Coordinator& coordinator) {
  // An audit always starts at the line menu, which turns away the lines that it cannot take.
  if (IsRunByState(coordinator.Line()) && !IsAudit(coordinator) && SelectStates(coordinator)) return;
  do {
    ChooseLine(coordinator);
    if (const StateRunList states = EntireCoverage(coordinator);
        coordinator.Has(Mode::PrintCoverage) && !states.empty()) {
      return StartPrintRun(coordinator, states);
    }
  } while (!SelectStates(coordinator));
}

}  // namespace qv::property
