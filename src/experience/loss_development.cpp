/*
 * Prints the development section of the worksheet from figures already worked out in the
 * StateRating. PrintLossDevelopment picks a layout by line and kind of plan, and the layouts build
 * their rows as strings of fixed-width figures, so that rows, captions and totals line up by
 * column number alone. Years not in use are left out, while totals come from the part results and
 * are not added up from the printed rows. A change to a picture's width or to the order of figures
 * has to be followed in the captions and total columns.
 */
#include <initializer_list>
#include <vector>

#include "common/picture.h"
#include "experience/report_lines.h"
#include "experience/worksheet.h"

namespace qv::experience {
namespace {

constexpr std::string_view LossCostTitle = "Company Subject Loss Cost Development";
constexpr std::string_view PremiumTitle = "Adjusted Loss Development";
const std::string PartCaption = "Premium  *AELR   *LDF =Ultimate";

std::string Whole(float amount) { return Picture(NumberPictures::Whole, amount); }

std::string Factors(std::initializer_list<float> factors) {
  std::string text;
  for (const float factor : factors) text += Picture(NumberPictures::Factor, factor);
  return text;
}

std::string UltimateColumns(const DevelopmentRow& row) {
  return Factors({row.ExpectedRatio, row.Ldf}) + Whole(row.Ultimate);
}

struct Total {
  int Start;
  float Amount;
};

// Three lines.
void PrintTotals(ReportPager& report, const std::vector<Total>& totals) {
  // Rules and amounts are gathered apart because they go on separate lines. The blank line after
  // them is the last of the three that PrintParts reserves.
  std::vector<Column> rules;
  std::vector<Column> amounts;
  for (const Total& total : totals) {
    rules.push_back({total.Start, "---------"});
    amounts.push_back({total.Start, Whole(total.Amount)});
  }
  PrintColumns(report, rules);
  PrintColumns(report, amounts);
  report.PrintLine();
}

// The order of the figures has to match the captions in PrintGlDevelopment, where the loss cost
// caption has one more column, *ELR, after the premium.
std::string GlRow(const DevelopmentRow& row, bool loss_cost) {
  return Whole(row.Premium) + (loss_cost ? Factors({row.Elr}) : "") + Factors({row.Paf1, row.Paf2, row.Detrend}) +
         Whole(row.Subject) + UltimateColumns(row);
}

void PrintGlDevelopment(ReportPager& report, const ExperienceLine& line, const StateRating& rating) {
  constexpr BySubline<const char*> Labels{{"Prem/Ops", "Products"}};
  const bool loss_cost = rating.LossCostPlan();
  report.CheckPageSpace(2, 16);
  PrintSectionTitle(report, loss_cost ? LossCostTitle : PremiumTitle);
  report.PrintLine();
  report.CheckPageSpace(14);
  PrintColumns(report, {{13, loss_cost ? "Premium   *ELR  *PAF1  *PAF2   *Detr   =SLC    *EER  *LDF =Ultimate"
                                       : "Premium  *PAF1  *PAF2  *Detr   =SPrem  *AELR   *LDF =Ultimate"}});
  for (const Year year : AllYears) {
    if (!line.InUse(year)) continue;
    report.PrintLine();
    report.PrintLine(YearLabel(year));
    for (const Subline subline : AllSublines) {
      PrintColumns(report,
                   {{1, Labels[subline]}, {11, GlRow(rating.Results.YearDevelopmentTable[year][subline], loss_cost)}});
    }
  }
  const PartResults& part = rating.Results[RatedPart::AllOther];
  // The columns follow from GlRow, which starts at 11. A whole amount takes 9 columns and a factor
  // 7, so the subject figure starts at 11 + 9 + 3 * 7 = 41 and the ultimate at 41 + 9 + 2 * 7 =
  // 64. The extra factor of a loss cost plan moves both by 7, to 48 and 71.
  PrintTotals(report, {{loss_cost ? 48 : 41, part.SubjectTotal}, {loss_cost ? 71 : 64, part.UltimateTotal}});
}

// Physical damage stops at the subject loss cost.
void PrintVehicleLossCosts(ReportPager& report, const ExperienceLine& line, const StateRating& rating) {
  const bool liability = TraitsOf(rating.Line).IsLiability();
  report.CheckPageSpace(2, 8);
  PrintSectionTitle(report, LossCostTitle);
  report.CheckPageSpace(6);
  PrintColumns(report,
               {{16, std::string("Premium   *ELR   *Detr    =SLC") + (liability ? "   *EER   *LDF =Ultimate" : "")}});
  report.PrintLine();
  for (const Year year : AllYears) {
    if (!line.InUse(year)) continue;
    const DevelopmentRow& row = rating.Results.YearRow(year);
    report.Print(YearLabel(year));
    // The label is printed without ending its line. Liability ends it here and puts the figures on
    // the next line; physical damage has them beside the label, whose longest text of 13
    // characters stops short of column 15.
    if (liability) report.PrintLine();
    PrintColumns(report, {{15, Whole(row.Premium) + Factors({row.Elr, row.Detrend}) + Whole(row.Subject) +
                                   (liability ? UltimateColumns(row) : "")}});
  }
  const PartResults& part = rating.Results[RatedPart::AllOther];
  // Counted from column 15, the subject figure starts at 15 + 9 + 2 * 7 = 38, and the ultimate at
  // 38 + 9 + 2 * 7 = 61.
  std::vector<Total> totals{{38, part.SubjectTotal}};
  if (liability) totals.push_back({61, part.UltimateTotal});
  PrintTotals(report, totals);
}

// One part, or two side by side.
void PrintParts(ReportPager& report, const ExperienceLine& line, const RatingResults& results,
                std::initializer_list<RatedPart> parts) {
  constexpr ByPremiumRow<const char*> Labels{{"PIP", "No fault", "All Other"}};
  // The first part listed starts at 11 and any other at 46, so a third would print over the
  // second. The list must not be empty, since its first element is read.
  const auto start_of = [&](RatedPart part) { return part == *parts.begin() ? 11 : 46; };
  for (const Year year : AllYears) {
    if (!line.InUse(year)) continue;
    report.CheckPageSpace(2);
    report.PrintLine();
    report.PrintLine(YearLabel(year));
    for (const PremiumRow premium_row : AllPremiumRows) {
      std::vector<Column> columns{{1, Labels[premium_row]}};
      for (const RatedPart part : parts) {
        const DevelopmentRow& row = results[part].PartDevelopmentTable[year][premium_row];
        columns.push_back({start_of(part), Whole(row.Premium) + UltimateColumns(row)});
      }
      report.CheckPageSpace(1);
      PrintColumns(report, columns);
    }
  }
  std::vector<Total> totals;
  for (const RatedPart part : parts) {
    // These rows have no subject column, so the subject total stands under the premiums. The
    // ultimate total starts 9 + 2 * 7 = 23 columns further on, for instance at 34 for the first
    // part.
    totals.push_back({start_of(part), results[part].SubjectTotal});
    totals.push_back({start_of(part) + 23, results[part].UltimateTotal});
  }
  report.CheckPageSpace(3);
  PrintTotals(report, totals);
}

void PrintAutoLiabPremiums(ReportPager& report, const ExperienceLine& line, const StateRating& rating) {
  report.CheckPageSpace(6, 19);
  PrintSectionTitle(report, PremiumTitle);
  report.PrintLine();
  PrintEmphasized(report, {{22, "ALL OTHER"}, {56, rating.InNewYork() ? "    ZONE" : "PUBLIC & ZONE"}});
  PrintColumns(report, {{12, PartCaption}, {47, PartCaption}});
  // In New York the second part is headed as zone alone, and public risks follow as a block of
  // their own, which starts at column 11 because it is the first in its list.
  PrintParts(report, line, rating.Results, {RatedPart::AllOther, RatedPart::PublicAndZone});
  if (!rating.InNewYork()) return;

  report.CheckPageSpace(3);
  report.PrintLine();
  PrintEmphasized(report, {{22, "  PUBLIC"}});
  PrintColumns(report, {{12, PartCaption}});
  PrintParts(report, line, rating.Results, {RatedPart::Public});
}

void PrintGarageLiabPremiums(ReportPager& report, const ExperienceLine& line, const StateRating& rating) {
  report.CheckPageSpace(4, 19);
  PrintSectionTitle(report, PremiumTitle);
  report.PrintLine();
  PrintColumns(report, {{12, PartCaption}});
  PrintParts(report, line, rating.Results, {RatedPart::AllOther});
}

}  // namespace

void PrintLossDevelopment(ReportPager& report, const ExperienceLine& line, const StateRating& rating) {
  // General liability is tested first because its layout serves both kinds of plan. Physical
  // damage on a premium plan matches no branch and prints nothing.
  if (rating.Line == Line::GeneralLiability) {
    PrintGlDevelopment(report, line, rating);
  } else if (rating.LossCostPlan()) {
    PrintVehicleLossCosts(report, line, rating);
  } else if (rating.Line == Line::AutoLiability) {
    PrintAutoLiabPremiums(report, line, rating);
  } else if (rating.Line == Line::GarageLiability) {
    PrintGarageLiabPremiums(report, line, rating);
  }
}

}  // namespace qv::experience
