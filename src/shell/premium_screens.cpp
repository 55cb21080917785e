/*
 * Shows premiums at fixed rows and columns, both as cells beside the coverage menu and as a
 * one-page summary of the open policy. AdjustedPremiums supplies the figures for single coverages,
 * while the package total is added up here from the annual premiums and the group adjustments. The
 * summary's parts depend on their order, because ShowPremiums begins in the colour that
 * ShowParticulars selected last.
 */
#include "shell/premium_screens.h"

#include <initializer_list>
#include <string>

#include "common/text.h"
#include "policystore/premium_rules.h"
#include "policystore/section_lines.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

// Property's program rates time element and builders' risk without marking their rows.
bool HasPremiumCells(const Policy& policy, Coverage coverage) {
  const CoverageTable& table = policy.Coverages;
  if (table.Has(coverage)) return true;
  // Time element qualifies as soon as either of these is on the policy, even without a premium,
  // and PremiumCells then returns an empty text. Builders' risk must also have a premium of its
  // own.
  if (coverage == Coverage::TimeElement) return table.Has(Coverage::Property) || table.Has(Coverage::BuildersRisk);
  return coverage == Coverage::BuildersRisk && table.Has(Coverage::Property) && policy.Annual[Slot::BuildersRisk] != 0;
}

std::string PremiumCells(const Policy& policy, Coverage coverage) {
  const bool changed = policy.Texts.HasRpAp() && policy.RpAp[SlotOf(coverage)] != 0;
  // A zero annual premium alone does not empty the cells. On a policy with RpAp, an annual premium
  // of 0 and an RpAp of -120 still give both amounts, while 500 and no RpAp give the annual one
  // alone.
  if (!changed && policy.Annual[SlotOf(coverage)] == 0) return "";
  const PremiumLine line = AdjustedPremiums(policy, coverage, Coverage::CommercialAuto);
  return PremiumText(line.Annual) + (changed ? "  " + PremiumText(line.RpAp) : "");
}

struct ScreenText {
  int Row;
  int Column;
  std::string Text;
};

void ShowTexts(const Screen& screen, Color color, std::initializer_list<ScreenText> texts) {
  screen.Select(color);
  for (const ScreenText& text : texts) screen.Console().PrintAt(text.Row, text.Column, text.Text);
}

void ShowParticulars(const Shell& shell) {
  const PolicyTexts& texts = shell.Policy.Texts;
  const PolicyHistory& history = shell.Policy.History;
  // The values leave room for the labels drawn after them: "Referenced:" fills columns 39 to 49,
  // and its value starts at 51. A label two characters longer would overwrite the start of its
  // value.
  ShowTexts(shell.Screen, Color::Highlight,
            {{5, 13, texts.InsuredName},
             {6, 13, texts.PolicyNumber},
             {6, 51, shell.HandOff.StorageId + "   " + NameOfStatus(shell.Installation.Record, texts.Status).Name},
             {7, 13, texts.InceptionDate},
             {7, 23, texts.ExpirationDate},
             {7, 51, texts.StateDescription},
             {8, 13, std::string(PlanName(texts.RatingPlan))},
             {8, 28, texts.PolicyTypeText},
             {8, 51, std::string(EndorsementStateName(texts.TransactionCode))},
             {9, 13, shell.Installation.Firm.Name},
             {10, 13, texts.ProducerName},
             {11, 51, history.Created},
             {12, 51, history.PreviousReference + "   " + history.LastReference}});
  ShowTexts(shell.Screen, Color::Frame,
            {{5, 1, "Insured:"},
             {6, 1, "Pol Number:"},
             {6, 39, "Storage ID:"},
             {7, 1, "Term:"},
             {7, 39, "State:"},
             {8, 1, "Type:"},
             {8, 39, "Status:"},
             {9, 1, "Company:"},
             {10, 1, "Producer:"},
             {11, 39, "Created:"},
             {12, 39, "Referenced:"}});
}

// The amount starts after 25 characters, provided that the name has no more than 23. That is
// column 26 for a line printed at column 1, and column 68 for one printed at column 43.
std::string AmountLine(std::string_view name, float amount) { return "  " + PadRight(name, 23) + PremiumText(amount); }

// Of a group of several coverages, only one that is on the policy with a premium shows the adjustment.
std::string PrintCoverageLine(const Policy& policy, Coverage coverage) {
  const float annual = policy.Annual[SlotOf(coverage)];
  const bool shares_minimum = GroupOf(coverage) == Group::Property || GroupOf(coverage) == Group::Automobile;
  // Coverages outside these two groups go through AdjustedPremiums even when their annual premium
  // is zero.
  const bool plain = shares_minimum && (annual == 0 || !policy.Coverages.Has(coverage));
  return AmountLine(CoverageName(coverage),
                    plain ? annual : AdjustedPremiums(policy, coverage, Coverage::Garage).Annual);
}

void ShowPremiums(const Screen& screen, const Policy& policy) {
  float package = 0;
  for (int row = 14; const Coverage coverage : EnumRange<Coverage::Property, Coverage::GeneralLiability>) {
    // No colour is selected for these lines. They come out in Frame because ShowParticulars draws
    // its labels last.
    screen.Console().PrintAt(row++, 1, PrintCoverageLine(policy, coverage));
    package += policy.Annual[SlotOf(coverage)];
  }
  // The sum so far holds premiums without adjustments, so each group's adjustment is added once
  // here. Premiums of 300 and 200 with one adjustment of 50 make 550, whether or not a line above
  // shows the 50.
  for (const Group group : EnumRange<Group::Property, Group::GeneralLiability>) {
    package += policy.Groups[group].Adjustment;
  }
  ShowTexts(screen, Color::Frame,
            {{14, 43, AmountLine("Package Total", package)},
             {16, 43, PrintCoverageLine(policy, Coverage::CommercialAuto)},
             {17, 43, PrintCoverageLine(policy, Coverage::WorkersCompensation)},
             {18, 43, PrintCoverageLine(policy, Coverage::Garage)},
             {19, 43, AmountLine("Manually Rated", policy.Annual[Slot::ManuallyRated])}});
  ShowTexts(screen, Color::Highlight, {{20, 43, AmountLine("Total Policy Premium:", AddSectionPremiums(policy))}});
}

}  // namespace

void ShowCoveragePremiumLines(const Screen& screen, const Policy& policy, std::span<const Coverage> coverages) {
  for (int row = FirstCoverageMenuRow; const Coverage coverage : coverages) {
    if (HasPremiumCells(policy, coverage)) screen.Console().PrintAt(row, 28, PremiumCells(policy, coverage));
    // The row advances for a skipped coverage too, which keeps the cells level with the menu. If
    // the second of three is skipped, the third still goes on row 13.
    ++row;
  }
}

void ShowPolicySummary(Shell& shell) {
  if (!shell.Has(Mode::ListToScreen)) return;
  ClearShellWindow(shell.Screen);
  ShowParticulars(shell);
  ShowPremiums(shell.Screen, shell.Policy);
  shell.Screen.Console().Locate(23, 1);
  AskHere(shell.Screen, Field::Continue);
  // Set after the question, so that F1 replaces whatever answer ended the pause.
  shell.Screen.SetAnswer(KeyToken1);
}

}  // namespace qv::shell
