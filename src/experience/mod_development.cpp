/*
 * Prints how the experience modification comes about: totals for each part, then the formula with
 * its figures. PrintModDevelopment chooses one of four layouts by plan key and kind of plan, and
 * the layouts share PrintRow for values side by side and PrintFormula for a caption over its
 * figures. Ratios, credibility and modification are taken from the results as they are, so a
 * formula on the page explains the modification but does not calculate it.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "common/picture.h"
#include "experience/report_lines.h"
#include "experience/worksheet.h"

namespace qv::experience {
namespace {

constexpr std::string_view Title = "Experience Modification Development";
constexpr std::array PublicPlanKeys{"121-307-01", "121-407-01", "119-307-01", "119-407-01"};
// One column for each part side by side; PrintRow reads them with at(), so a fourth part would
// throw.
constexpr std::array ValueColumns{31, 48, 62};

// The parts that stand side by side.
using Parts = std::span<const PartResults>;

Parts FirstParts(const StateRating& rating, std::size_t count) {
  // A view into the rating's own parts, not a copy, so the rating has to outlive it. The count
  // must not exceed the number of parts.
  return Parts(rating.Results.Parts.Elements).first(count);
}

void PrintRow(ReportPager& report, std::string label, std::string_view picture, Parts parts,
              const std::function<float(const PartResults&)>& value) {
  std::vector<Column> columns{{1, std::move(label)}};
  // The position in the span alone decides the column, so headings have to name the parts in the
  // same order.
  for (std::size_t i = 0; i < parts.size(); ++i)
    columns.push_back({ValueColumns.at(i), Picture(picture, value(parts[i]))});
  PrintColumns(report, columns);
}

// With limited losses of 40,000 and an ultimate total of 5,000 this gives 45,000.
float AdjustedLosses(const PartResults& part) { return part.LimitedLosses + part.UltimateTotal; }

void PrintTotals(ReportPager& report, const StateRating& rating, Parts parts) {
  constexpr std::string_view Money = NumberPictures::Money;
  constexpr std::string_view Ratio = NumberPictures::Ratio;
  const bool loss_cost = rating.LossCostPlan();
  const bool developed = TraitsOf(rating.Line).IsLiability();

  PrintRow(report, loss_cost ? "Total Subject Loss Cost" : "Total Subject Premium", Money, parts,
           &PartResults::SubjectTotal);
  PrintRow(report, "Credibility", Ratio, parts, &PartResults::Credibility);
  PrintRow(report, loss_cost ? "Expected Experience Ratio" : "Adjusted Expected Loss Ratio", Ratio, parts,
           &PartResults::ExpectedRatio);
  report.CheckPageSpace(5);
  PrintRow(report, "Maximum Single Loss", Money, parts, &PartResults::MaxSingleLoss);
  PrintRow(report, "Total Losses", Money, parts, &PartResults::LimitedLosses);
  if (developed) {
    report.PrintLine("Adjustment to Reflect");
    PrintRow(report, "Ultimate Level of Losses", Money, parts, &PartResults::UltimateTotal);
  }
  // Physical damage on a loss cost plan goes without this row. On a premium plan it gets the row,
  // though the ultimate level above is printed for liability alone.
  if (developed || !loss_cost)
    PrintRow(report, loss_cost ? "Total Includable Losses" : "Total Adjusted Losses", Money, parts, AdjustedLosses);
  report.CheckPageSpace(2);
  PrintRow(report, loss_cost ? "Actual Experience Ratio" : "Actual Loss Ratio", Ratio, parts,
           &PartResults::ActualLossRatio);
  report.PrintLine();
}

void PrintFormula(ReportPager& report, const std::string& heading, const std::string& caption,
                  std::initializer_list<float> values) {
  if (!heading.empty()) PrintEmphasized(report, {{1, heading}});
  PrintColumns(report, {{5, caption}});
  std::string figures;
  for (const float value : values) figures += Picture(NumberPictures::Formula, value);
  PrintColumns(report, {{2, figures}});
  report.PrintLine();
}

void PrintPremiumFormula(ReportPager& report, const std::string& heading, const PartResults& part) {
  // The larger ratio is printed first, so the difference is never negative, and the wording tells
  // debit from credit. With an actual ratio of 0.500, an expected one of 0.650 and a credibility
  // of 0.400, the caption reads as a credit of 0.150 / 0.650 * 0.400 = 0.092. Equal ratios count
  // as a credit.
  const float actual = part.ActualLossRatio;
  const float expected = part.ExpectedRatio;
  PrintFormula(report, heading,
               actual > expected ? "(LRatio   -AELR)   /AELR   *Cred   =Exp Debit"
                                 : "(AELR   -LRatio)   /AELR   *Cred   =Exp Credit",
               {std::max(actual, expected), std::min(actual, expected), expected, part.Credibility,
                std::abs(part.ExperienceMod)});
}

void PrintSplitFormula(ReportPager& report, const std::string& heading, const PartResults& part) {
  // The same figures as in the premium formula give the same result here: 0.500 * 0.400 + 0.650 *
  // 0.600 = 0.590, and 1 - 0.590 / 0.650 = 0.092. The modification keeps its sign, and by this
  // formula a debit is negative.
  PrintFormula(report, heading, " 1.000 -((LRatio   *Cred) +(AELR *(1-Cred))  /AELR)  =EXPMOD",
               {1.0F, part.ActualLossRatio, part.Credibility, part.ExpectedRatio, 1.0F - part.Credibility,
                part.ExpectedRatio, part.ExperienceMod});
}

// Stands in for the formula of a part that has had no losses; false for any other.
bool PrintLossFree(ReportPager& report, const std::string& name, const PartResults& part) {
  // Having no losses is not enough: the modification must also equal the factor exactly, so a part
  // that was given another modification still gets its formula.
  if (part.LimitedLosses != 0.0F || part.ExperienceMod != part.LossFreeFactor) return false;
  report.PrintLine(name + "Loss Free Factor =" + Picture(NumberPictures::Ratio, part.LossFreeFactor));
  report.PrintLine();
  return true;
}

void PrintNewYorkLayout(ReportPager& report, const StateRating& rating) {
  const bool liability = rating.Line == Line::AutoLiability;
  const std::vector<std::string> names = liability ? std::vector<std::string>{"ALL OTHER", "ZONE", "PUBLIC"}
                                                   : std::vector<std::string>{"ALL OTHER", "PUBLIC"};
  // The names fix both the number of parts and their order: the second part is zone for liability
  // but public for physical damage.
  const Parts parts = FirstParts(rating, names.size());
  std::vector<Column> headings;
  for (std::size_t i = 0; i < names.size(); ++i) headings.push_back({ValueColumns.at(i), names[i]});

  report.CheckPageSpace(6, liability ? 13 : 11);
  PrintSectionTitle(report, Title);
  PrintEmphasized(report, headings);
  PrintTotals(report, rating, parts);
  report.CheckPageSpace(liability ? 12 : 8);
  for (std::size_t i = 0; i < names.size(); ++i) PrintPremiumFormula(report, names[i], parts[i]);
}

void PrintCompanyLayout(ReportPager& report, const StateRating& rating) {
  // Works on a copy, so adding the second part does not change the results that other sections
  // print. Subject totals of 60,000 and 20,000 show as 80,000; the maximum single loss, the loss
  // ratio and the modification stay those of the first part and are not worked out again.
  PartResults whole = rating.Results[RatedPart::AllOther];
  whole.SubjectTotal += rating.Results[RatedPart::PublicAndZone].SubjectTotal;
  whole.LimitedLosses += rating.Results[RatedPart::PublicAndZone].LimitedLosses;
  const Parts parts(&whole, 1);

  report.CheckPageSpace(6);
  PrintSectionTitle(report, Title);
  PrintRow(report, "Total Subject Premium", NumberPictures::Money, parts, &PartResults::SubjectTotal);
  PrintRow(report, "Maximum Single Loss", NumberPictures::Money, parts, &PartResults::MaxSingleLoss);
  PrintRow(report, "Total Losses", NumberPictures::Money, parts, &PartResults::LimitedLosses);
  PrintRow(report, "Actual Loss Ratio", NumberPictures::Ratio, parts, &PartResults::ActualLossRatio);
  report.PrintLine();
  report.CheckPageSpace(3);
  // A negative modification is a debit here. The word carries the sign, so the figure is printed
  // without it, and zero counts as a credit.
  PrintFormula(report, "", whole.ExperienceMod < 0 ? "Exp Debit" : "Exp Credit", {std::abs(whole.ExperienceMod)});
}

void PrintLossCostLayout(ReportPager& report, const StateRating& rating) {
  const PartResults& part = rating.Results[RatedPart::AllOther];
  report.CheckPageSpace(5, 12);
  PrintSectionTitle(report, Title);
  PrintTotals(report, rating, FirstParts(rating, 1));
  report.CheckPageSpace(3);
  // The outcome is read from the two ratios and not from the sign of the modification; equal
  // ratios give a credit.
  const std::string outcome = part.ActualLossRatio > part.ExpectedRatio ? "Debit" : "Credit";
  PrintFormula(report, "", "(AER      -EER)    /EER    *Cred   =Exp " + outcome,
               {part.ActualLossRatio, part.ExpectedRatio, part.ExpectedRatio, part.Credibility, part.ExperienceMod});
}

void PrintPremiumLayout(ReportPager& report, const StateRating& rating) {
  const bool two_parts = rating.Line == Line::AutoLiability;
  report.CheckPageSpace(5, 12);
  PrintSectionTitle(report, Title);
  if (two_parts) {
    report.CheckPageSpace(1);
    PrintEmphasized(report, {{ValueColumns[0], "ALL OTHER"}, {ValueColumns[1], "PUBLIC & ZONE"}});
  }
  PrintTotals(report, rating, FirstParts(rating, two_parts ? 2 : 1));
  report.CheckPageSpace(two_parts ? 8 : 3);

  const bool split = rating.PlanKey == plan_id::LiabilitySplit;
  const auto print_formula = split ? PrintSplitFormula : PrintPremiumFormula;
  const PartResults& first = rating.Results[RatedPart::AllOther];
  const PartResults& second = rating.Results[RatedPart::PublicAndZone];
  if (!PrintLossFree(report, split ? "All Other " : "", first))
    print_formula(report, two_parts ? "ALL OTHER" : "", first);
  // The order inside the condition matters, because PrintLossFree prints as it tests. For the
  // second part it is called under the split plan alone, so under other plans that part gets its
  // formula even without losses, while the first part is tested under any plan that reaches this
  // layout.
  if (two_parts && !(split && PrintLossFree(report, "Public & Zone ", second)))
    print_formula(report, "PUBLIC & ZONE", second);
}

}  // namespace

void PrintModDevelopment(ReportPager& report, const StateRating& rating) {
  // Plan keys are tested before the kind of plan, because a listed key calls for its own layout
  // whatever LossCostPlan says. A premium plan with no layout of its own ends up in the last
  // branch.
  if (std::ranges::find(PublicPlanKeys, rating.PlanKey) != PublicPlanKeys.end()) {
    PrintNewYorkLayout(report, rating);
  } else if (rating.PlanKey == plan_id::LiabilityCompany || rating.PlanKey == plan_id::DamageCompany) {
    PrintCompanyLayout(report, rating);
  } else if (rating.LossCostPlan()) {
    PrintLossCostLayout(report, rating);
  } else {
    PrintPremiumLayout(report, rating);
  }
}

}  // namespace qv::experience
