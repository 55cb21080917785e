/*
 * Prints the totals report of the current line from the policy, which must already be turned to
 * the totals of all states. PrintReport opens the pager, PrintPremiums writes title, sublines and
 * totals, and a blanket summary may follow in the same report. The blocks ask for page space
 * before they print, so that a heading or total is not parted from its lines.
 */
#include "property/totals_report.h"

#include <array>

#include "common/picture.h"
#include "common/text.h"
#include "policystore/report_pager.h"
#include "property/blanket_report.h"
#include "property/lines.h"
#include "property/print_menus.h"
#include "property/screens.h"
#include "property/step_numbers.h"

namespace qv::property {
namespace {

struct Subline {
  std::string_view Caption;
  Slot Amount;
};

std::vector<Subline> CauseOfLossSublines(const std::array<Slot, 6>& slots, Slot earthquake) {
  // The binding needs exactly six slots, in this order. The fourth is taken out only to be left
  // off the report. Captions within a table are padded to one width, because PrintSublines puts
  // the amount right behind them.
  const auto [group_1, group_2, broad, unprinted, special, other] = slots;
  return {{"Basic Group I            ", group_1}, {"Basic Group II           ", group_2},
          {"Broad Form               ", broad},   {"Special Form             ", special},
          {"Other                    ", other},   {"Earthquake               ", earthquake}};
}

std::vector<Subline> SublinesOf(Coverage line) {
  switch (line) {
    case Coverage::Property:
      return CauseOfLossSublines(PropertySublines, Slot::PropertyEarthquake);
    case Coverage::TimeElement:
      return CauseOfLossSublines(TimeElementSublines, Slot::TimeElementEarthquake);
    case Coverage::GeneralLiability:
      return {{"Premises/Oper      ", Slot::PremisesOperations},
              {"Products/Comp Oper ", Slot::Products},
              {"Owner/Cont Prot    ", Slot::OwnersContractors},
              {"Other              ", Slot::LiabilityOther}};
    default:
      // With no sublines, PrintSublines prints neither heading nor rows, and the line shows only
      // its totals.
      return {};
  }
}

std::string_view ChangeHeading(TransactionCode code) {
  // All three headings are six characters wide, so that they end in the same column.
  if (code == TransactionCode::Cancellation) return "Return";
  return code == TransactionCode::Reinstatement ? "    AP" : " RP/AP";
}

std::string Money(float amount) { return Picture(MoneyPicture, amount); }

// Either amount is enough: a subline whose annual premium has gone down to 0 but which has an
// RP/AP of -50 still has to appear.
bool HasAmounts(const Policy& policy, Slot slot) { return policy.Annual[slot] != 0 || policy.RpAp[slot] != 0; }

void PrintTitle(ReportPager& report, Coverage line) {
  // The four lines are the blank one, the title, the one that carries the code to end title
  // printing, and the blank one after it.
  report.CheckPageSpace(4);
  report.Select(Color::Emphasis);
  report.PrintLine();
  report.PrintLine(report.Control(PrinterString::TitleOn) + std::string(LineName(line)) + " Coverage Totals");
  report.PrintLine(report.Control(PrinterString::TitleOff));
  report.PrintLine();
  report.Select(Color::Normal);
}

void PrintSublines(ReportPager& report, const Policy& policy, Coverage line) {
  const std::vector<Subline> sublines = SublinesOf(line);
  const bool with_change = policy.Texts.HasRpAp();
  // PrintPremiums asks for time element whether or not there is any, so its heading waits for an
  // amount in its slot. Other lines with sublines get the heading even when each subline turns out
  // empty.
  if (with_change && !sublines.empty() && (line != Coverage::TimeElement || HasAmounts(policy, Slot::TimeElement))) {
    report.CheckPageSpace(2);
    report.PrintLine(Blanks(26) + "Annual          RP/AP");
    report.PrintLine(Blanks(2));
  }
  for (const auto& [caption, slot] : sublines) {
    if (!HasAmounts(policy, slot)) continue;
    report.CheckPageSpace(1);
    report.PrintLine(std::string(caption) + Money(policy.Annual[slot]) +
                     (with_change ? Blanks(5) + Money(policy.RpAp[slot]) : ""));
  }
}

void PrintTotals(ReportPager& report, const Policy& policy, Coverage line) {
  const auto print = [&](std::string_view what, float amount) {
    // Room for the blank line and the total. The total is printed in two parts on one line, with
    // the amount from column 33 on.
    report.CheckPageSpace(2);
    report.PrintLine();
    report.Print("Total " + std::string(LineName(line)) + ' ' + std::string(what));
    report.Tab(33);
    report.PrintLine(Money(amount));
  };
  // Experience rating has its premium in the slot for all sections and not in one of its own.
  const Slot slot = line == ExperienceRating ? Slot::AllSections : SlotOf(line);
  print("Premium", policy.Annual[slot]);
  if (policy.Texts.HasRpAp()) print(ChangeHeading(policy.Texts.TransactionCode), policy.RpAp[slot]);
}

void PrintPremiums(ReportPager& report, const Policy& policy, Coverage line) {
  PrintTitle(report, line);
  PrintSublines(report, policy, line);
  PrintTotals(report, policy, line);
  // Time element leaves here as well, or its block would be printed a second time below.
  if (!IsPropertyFamily(line) || line == Coverage::TimeElement) return;

  // The same program has rated time element along with the line.
  report.CheckPageSpace(1);
  report.PrintLine();
  PrintSublines(report, policy, Coverage::TimeElement);
  if (HasAmounts(policy, Slot::TimeElement)) PrintTotals(report, policy, Coverage::TimeElement);
}

bool WantsBlanketSummary(const Coordinator& coordinator) {
  const FireHeaderRecord& header = coordinator.Fire.Header;
  const bool asked =
      IsMarked(coordinator.HandOff.PrintSections, Printout::BlanketValues) || coordinator.Has(Mode::PrintEntirePolicy);
  // Asking is not enough: the line must be one that can have blankets, and the header must hold
  // both a blanket and the states it covers.
  return asked && HasBlankets(coordinator.Line()) && header.Blankets.Any() && !IsBlank(header.BlanketStates);
}

void PrintReport(Coordinator& coordinator) {
  HandOff& hand_off = coordinator.HandOff;
  const PolicyTexts& texts = coordinator.Policy.Texts;
  // The destination has to be settled first, because the page style is chosen by it.
  hand_off.ReportDestination = hand_off.PrintDestination;
  const PageStyle style = PageStyleFor(coordinator.Installation, hand_off.ReportDestination);
  const PageHeading heading{.ReportCode = "CT",
                            .InsuredName = texts.InsuredName,
                            .PolicyNumber = texts.PolicyNumber,
                            .OperatorId = hand_off.OperatorId};
  coordinator.Screen.ShowScreenTitle(ProgramTitle);
  // A disk that is not ready makes this step run again, so the pager is built inside the step and
  // handed out only once it has opened.
  ReportPager report = coordinator.Errors.WithRetry(Step::OpenReport, [&] {
    return ReportPager(coordinator.Machine, coordinator.Screen, style, heading,
                       coordinator.Installation.Drives.Work + hand_off.DelayedPrintFile);
  });

  PrintPremiums(report, coordinator.Policy, coordinator.Line());
  if (WantsBlanketSummary(coordinator)) PrintBlanketSummary(coordinator, report);
  PauseIfKeyPressed(coordinator.Screen);
  // The last page is completed before the wait, so that on the screen the operator can read it
  // before the report is closed.
  report.EndPage();
  if (report.OnScreen()) coordinator.Screen.DriveScreen(Field::Continue);
  report.Close();
}

}  // namespace

void PrintCoverageTotals(Coordinator& coordinator) {
  coordinator.Errors.GuardPrint([&] { PrintReport(coordinator); });
}

}  // namespace qv::property
