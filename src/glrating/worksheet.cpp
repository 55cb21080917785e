/*
 * Prints the rating worksheet in the chosen forms: header, policy form, codes, factors, sublines,
 * class lines and totals. PrintWorksheet opens one Report for the destination and passes it
 * through all the sections, so page and line counts carry on from one form to the next. Most text
 * comes from the shared state, which the rating steps must have filled beforehand. Printing is not
 * entirely passive: SupplyDefaultCodes fills in missing codes in that state before the sections
 * read them.
 */
#include "glrating/worksheet.h"

#include <string>

#include "common/number_text.h"
#include "common/picture.h"
#include "common/text.h"
#include "glrating/batches.h"
#include "glrating/library/fields.h"
#include "glrating/library/rmf_section.h"
#include "glrating/library/rules.h"
#include "glrating/line_print.h"
#include "glrating/totals_print.h"

namespace qv::gl {
namespace {

void PrintHeader(Report& report, const Session& session) {
  const GlSharedState& state = session.State;
  const std::string on = report.Control(PrinterString::HeadingOn);
  // The first form starts on the page already open. A second one, such as the condensed form after
  // the detailed, needs a new page.
  report.OnFirstPage() ? report.PrintReportLine(5) : report.NewPage(5);
  report.Select(Color::Emphasis);
  // A package skips the first five characters of the description.
  report.PrintLine(on + FirstWord(state.ReportTitles[0]) + Mid(state.ReportDescription, state.IsPackage() ? 6 : 1) +
                   Right(session.Screen.Tables.MarkupText(Insert::WorksheetTitle), 18));
  report.PrintLine(on + FirstWord(state.ReportTitles[1]) + "  Rev. " + state.PolicyTexts.ProgramRevision.Text());
  // The date of the loss cost multipliers is shown only when the policy is rated with them.
  if (state.LossCostMultiplierSwitch) {
    report.PrintLine(on + "LCM Effective date " + session.Multipliers.MultiplierEffectiveDate());
  }
  report.Select(Color::Normal);
  report.PrintLine(report.Control(PrinterString::HeadingOff));
}

std::string TransactionText(const GlSharedState& state) {
  // Reinstatement is tested first because its text carries no effective date, unlike the other
  // three.
  if (state.TransactionKind == TransactionCode::Reinstatement) return "Reinstatement";
  // Whatever is neither full term nor a cancellation is called an endorsement.
  const std::string name = state.IsFullTermTransaction() ? "Full Term Policy"
                           : state.IsCancellation()      ? "Cancellation"
                                                         : "Endorsement";
  return name + " Effective " + state.PolicyDates.EffectiveDate.Text();
}

void PrintPolicyForm(Report& report, const GlSharedState& state) {
  const PolicyIntegers& policy = state.PolicyIntegers;
  const PolicyTexts& texts = state.PolicyTexts;
  report.PrintReportLine(2);
  report.PrintTitle(NameOf(state.RatingBasisNames, policy.RatingBasis) + " Policy");
  report.PrintLine(TransactionText(state));
  // Retro date and maturity year have a meaning for claims-made policies only, so they get their
  // own two lines here.
  if (policy.RatingBasis != RatingBasis::ClaimsMade) return;

  report.PrintReportLine(2);
  report.PrintLine("Retro Date: " + (texts.RetroDate.Empty() ? "None" : texts.RetroDate.Text()));
  report.PrintLine("Maturity Year: " + NameOf(state.MaturityNames, policy.MaturityYear) + " (" +
                   texts.ClaimsMadeSince.Text() + ")");
}

void PrintCodes(Report& report, const GlSharedState& state) {
  const PolicyIntegers& policy = state.PolicyIntegers;
  report.PrintReportLine(1);
  // Only a cancellation names the policy's status in front of the codes.
  if (state.IsCancellation()) report.Print(NameOf(state.StatusNames, policy.Status) + " ");
  report.PrintLine("Limits ID:" + PrintedNumber(policy.LimitsId) + "Coverage Code:" +
                   PrintedNumber(policy.CoverageCode) + "Transition Year:" + PrintedNumber(policy.TransitionYear));
}

void PrintPackageGroup(Report& report, const GlSharedState& state) {
  const PolicyIntegers& policy = state.PolicyIntegers;
  // The first entry alone decides whether the package status names are filled in and can be shown.
  const bool names_status = !state.PackageStatusNames[0].Empty();
  report.PrintReportLine(2);
  report.PrintLine("Package Group: " + NameOf(state.PackageGroupNames, policy.SubOption) + " " +
                   NameOf(state.PackageGroupDescriptions, policy.SubOption) +
                   (names_status ? " " + NameOf(state.PackageStatusNames, policy.RatingOption) : ""));
  report.PrintLine();
}

// The last two items work through a rate deduction on each line, and have no factor.
void PrintFlaggedFactors(Report& report, const GlSharedState& state) {
  // The bits of Exclusions, the factors and their names share the same item numbers, 0 to 8.
  constexpr int ItemCount = 9;
  const FlagWord chosen = state.PolicyIntegers.Exclusions;
  // Without a chosen item even the heading is left out.
  if (chosen.None()) return;

  std::vector<std::string> lines;
  for (int item = 0; item < ItemCount; ++item) {
    if (!chosen.Has(item)) continue;
    // Factors are stored in thousandths: 1250 is printed as 1.250.
    const float factor = static_cast<float>(state.PolicyFactorIntegers.Items[item]) / 1000;
    lines.push_back(NameOf(state.PolicyFactorTexts, item) + "  " +
                    (HasBit7Or8({item}) ? "" : Picture("##.###", factor)));
  }
  // The lines are collected first so that their number is known here; the extra two are the
  // heading and the closing blank line.
  report.PrintReportLine(Length(lines) + 2);
  report.PrintHeading("Exclusions and Endorsements");
  for (const std::string& line : lines) report.PrintLine(line);
  report.PrintLine();
}

// Split limits print two pairs of amounts and two codes, a single limit one of each. All amounts
// come before the codes.
std::string LimitsText(const Session& session, Subline subline) {
  const GlSharedState& state = session.State;
  const bool split = state.PolicyIntegers.LimitForm == LimitForm::Split;
  // Limits are held in thousands, so 500 becomes 500000 dollars. The slash after each amount also
  // separates the last amount from the codes.
  const auto dollars = [](int thousands) { return MoneyText(static_cast<float>(thousands) * 1000) + "/"; };
  std::string amounts;
  std::string codes;
  for (std::size_t group = 0; group < (split ? 2U : 1U); ++group) {
    const LimitPair limits = state.PolicyIntegers.LimitsOf(subline)[group];
    amounts += dollars(limits.First) + dollars(limits.Second);
    codes += StateCodeText(state.LimitsTable[subline][group].Code);
  }
  return session.Screen.Tables.MarkupText(split ? Insert::SplitLimits : Insert::OccurrenceLimits) + ": " + amounts +
         codes;
}

std::string DeductibleText(const GlSharedState& state, Subline subline) {
  constexpr EnumArray<DeductibleKind, std::string_view, 3, 2> Covered{{"BI", "PD", "BI/PD"}};
  const Deductible& deductible = state.LimitTables[subline];
  // Kinds at or below None have no entry in the table above, so they must be dealt with before it
  // is indexed. The code is still printed.
  if (deductible.Kind <= DeductibleKind::None) return "No Deductible " + StateCodeText(deductible.Code);
  // The amount is held in tens of dollars: 25 stands for a deductible of 250.
  return std::string(Covered[deductible.Kind]) +
         " Deduct: " + MoneyText(static_cast<float>(deductible.AmountInTens) * 10) + StateCodeText(deductible.Code) +
         " " + NameOf(state.DeductibleBasisNames, deductible.Basis);
}

void PrintSubline(Report& report, const Session& session, Subline subline) {
  const GlSharedState& state = session.State;
  // Heading, limits, deductible and a blank line make four; the revision and status line, printed
  // for anything but a full-term transaction, is the fifth.
  report.PrintReportLine(state.IsFullTermTransaction() ? 4 : 5);
  report.PrintHeading(state.SublineTitles[subline]);
  if (!state.IsFullTermTransaction()) {
    report.PrintLine("Rev. " + state.PolicyTexts.SublineRevision[subline].Text() + " " +
                     NameOf(state.StatusNames, state.PolicyIntegers.SublineStatus[subline]));
  }
  report.PrintLine(LimitsText(session, subline));
  report.PrintLine(DeductibleText(state, subline));
  report.PrintLine();
}

// Two codes that no entry screen need have set.
void SupplyDefaultCodes(GlSharedState& state) {
  // Zero means that no transition year was entered. The default is written to the shared state, so
  // code that runs later sees it too.
  if (state.PolicyIntegers.TransitionYear == 0) state.PolicyIntegers.TransitionYear = 1;
  Deductible& protective = state.LimitTables[Subline::OwnersContractors];
  const bool in_use = IsLineInUse(state.PolicyIntegers.SublineStatus[Subline::OwnersContractors]);
  // Only a protective subline in use and without a deductible needs the code. ForceRecompute is
  // passed on to KeepOverride along with the code already there.
  if (in_use && protective.Kind == DeductibleKind::None) {
    protective.Code = ToInt16(KeepOverride(protective.Code, NoDeductibleCode, state.ForceRecompute));
  }
}

void PrintLines(RatingRun& run, Report& report, WorksheetForm form) {
  // Lines deleted in an earlier transaction are left out in any case, unchanged ones only when
  // this bit is set. A line with another status is printed, so a changed line shows up either way.
  const bool changed_only = run.State.HandOffIntegers.PrintSections.Has(print_section::ChangedLinesOnly);
  const auto wanted = [&](LineStatus status) {
    return status != LineStatus::DeletedEarlier && !(changed_only && status == LineStatus::Unchanged);
  };
  // Lines are fetched and printed batch by batch, so the whole coverage need not be held at once.
  ForEachBatch(run, wanted, Progress::Quiet, [&](Batch batch) {
    for (const ClassLine& line : batch) PrintClassLine(report, run, line, form);
  });
}

void PrintFullWorksheet(RatingRun& run, Report& report, WorksheetForm form) {
  GlSharedState& state = run.State;
  // This has to run before PrintCodes and PrintSubline, which print the transition year and the
  // protective deductible code.
  SupplyDefaultCodes(state);
  PrintHeader(report, run);
  PrintPolicyForm(report, state);
  PrintCodes(report, state);
  if (!state.IsMonoline()) PrintPackageGroup(report, state);
  PrintRmfSection(report, state, RmfListing::Applied);
  PrintFlaggedFactors(report, state);
  for (const Subline subline : Sublines) {
    // A subline that is not in use gets no block, just as it gets no row in the subline totals.
    if (IsLineInUse(state.PolicyIntegers.SublineStatus[subline])) PrintSubline(report, run, subline);
  }
  PrintLines(run, report, form);
  PrintPolicyTotals(report, run, run.Build);
}

}  // namespace

void PrintWorksheet(RatingRun& run, PrintDestination destination) {
  // Any destination other than the printer or a delayed report counts as the screen.
  const bool on_screen = destination != PrintDestination::Printer && destination != PrintDestination::Delayed;
  on_screen ? run.TellAfresh(Field::PauseHint) : run.ShowStandBy();

  const FlagWord sections = run.State.HandOffIntegers.PrintSections;
  Report report(run, destination);
  // The bits are independent and the forms come out in this order. Both full forms already end
  // with the totals page, so the Totals bit adds another: 5, detailed and totals, prints that page
  // twice.
  if (sections.Has(print_section::Detailed)) PrintFullWorksheet(run, report, WorksheetForm::Detailed);
  if (sections.Has(print_section::Condensed)) PrintFullWorksheet(run, report, WorksheetForm::Condensed);
  if (sections.Has(print_section::Totals)) PrintPolicyTotals(report, run, run.Build);
  // Keys typed while the worksheet was running are thrown away, so that they cannot answer the
  // prompt at the end.
  run.Machine.Console.DiscardKeys();
  report.Finish();

  // Printed and delayed reports return at once, with no prompt for the operator.
  if (!on_screen) return;
  run.Machine.Console.PrintLine();
  run.Tell(Field::PressReturn);
}

}  // namespace qv::gl
