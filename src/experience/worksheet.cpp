/*
 * Prints one state's worksheet for a line: a heading, the sections that the procedure and the
 * print flags call for, and a closing summary. PrintWorksheet decides which sections appear, and
 * the helpers write them in order to one shared pager. The pager carries printer modes and color
 * from one call to the next, so a helper that switches one on must also switch it off. Credits and
 * debits come from StateRating as a size with a direction, so nothing here handles signs.
 */
#include "experience/worksheet.h"

#include <span>

#include "common/picture.h"
#include "experience/report_lines.h"

namespace qv::experience {
namespace {

using enum Characteristic;

// Pairs a printed label with the index of its percentage in SchedulePercents.
struct Category {
  std::string_view Label;
  experience::Characteristic Characteristic;
};

// Printed in two columns, so the order matters and the count must be even. The first four go on
// the left and the last four on the right, which puts "Classification" beside "Location ( i)" and
// keeps each "(ii)" under its "( i)".
constexpr Category GlCategories[] = {
    {"Location ( i)", LocationInside},
    {"         (ii)", LocationOutside},
    {"Premises", Premises},
    {"Equipment", Equipment},
    {"Classification", Classification},
    {"Employees", Employees},
    {"Cooperation ( i)", MedicalFacilities},
    {"            (ii)", SafetyProgram},
};
// Fourteen entries make seven rows: A.1 to B.2 on the left, C.1 to F.3 on the right. An entry
// added in the middle moves others across to the second column.
constexpr Category IndianaCategories[] = {
    {"A.1. Selection", Employees},
    {"A.2. Training", Training},
    {"A.3. Supervision", Supervision},
    {"A.4. Labor Relations", LaborRelations},
    {"A.5. Accident Investigation", AccidentInvestigation},
    {"B.1. Exposure inside", LocationInside},
    {"B.2. Exposure outside", LocationOutside},
    {"C.1. Equipment type", Equipment},
    {"C.2. Condition", EquipmentCondition},
    {"D. Premises - condition, care", Premises},
    {"E. Class peculiarities", Classification},
    {"F.1. Compliance with recs.", Recommendations},
    {"F.2. Med. Facilities", MedicalFacilities},
    {"F.3. Safety program", SafetyProgram},
};
// The liability lines lack the last.
constexpr Category VehicleCategories[] = {
    {"Management", Management},
    {"Employees", Employees},
    {"Equipment", Equipment},
    {"Safety Organization", SafetyOrganization},
    {"Dispersion or Concentration", Dispersion},
};

// Both texts are eight characters long, so what follows starts in the same place either way.
std::string CreditOrDebit(const ShownModification& mod) { return mod.Debit ? " Debit  " : " Credit "; }

// The braces in int{} refuse a narrowing conversion, so this stops compiling if the stored
// percentages become floating point.
std::string PercentText(const LineItems& items, const Category& category) {
  return Picture("###%", int{items.SchedulePercents[category.Characteristic]});
}

// The first half of the categories on the left, the second on the right.
void PrintTwoColumns(ReportPager& report, const LineItems& items, std::span<const Category> categories,
                     int left_percent, int right_percent) {
  PrintColumns(report, {{1, "Categories"}, {20, "Factor"}, {40, "Categories"}, {60, "Factor"}});
  // An odd count would lose its last category: five entries give two rows, and the fifth is not
  // printed.
  const std::size_t rows = categories.size() / 2;
  for (std::size_t row = 0; row < rows; ++row) {
    const Category& left = categories[row];
    const Category& right = categories[rows + row];
    PrintColumns(report, {{3, std::string(left.Label)},
                          {left_percent, PercentText(items, left)},
                          {43, std::string(right.Label)},
                          {right_percent, PercentText(items, right)}});
  }
}

void PrintOneColumn(ReportPager& report, const LineItems& items, std::span<const Category> categories) {
  PrintColumns(report, {{1, "Categories"}, {35, "Factor"}});
  for (const Category& category : categories)
    PrintColumns(report, {{3, std::string(category.Label)}, {36, PercentText(items, category)}});
}

void PrintSchedulePlan(ReportPager& report, const LineItems& items, const StateRating& rating) {
  const bool liability = TraitsOf(rating.Line).IsLiability();
  // The tenth line goes with the fifth vehicle category, which the liability lines leave out
  // below.
  report.CheckPageSpace(liability ? 9 : 10);
  PrintSectionTitle(report, "Schedule Rating Plan");
  if (rating.Line != Line::GeneralLiability) {
    PrintOneColumn(report, items, std::span(VehicleCategories).first(liability ? 4 : 5));
  } else if (rating.PlanName == plan_id::GlIndiana) {
    // The percentages stand further right than for the other plan because the labels are longer.
    // "A.5. Accident Investigation" has 27 characters and starts at 3, so 30 is the first free
    // column; the 29 characters of "D. Premises - condition, care" start at 43 and end just before
    // 72.
    PrintTwoColumns(report, items, IndianaCategories, 30, 72);
  } else {
    PrintTwoColumns(report, items, GlCategories, 21, 61);
  }
  const ShownModification mod = rating.Schedule();
  // Value is a fraction without a sign: a ScheduleMod of 0.15 prints as a credit of 15, and -0.1
  // as a debit of 10. Zero prints as a credit.
  report.PrintLine("Total" + CreditOrDebit(mod) + Picture("###%", 100.0F * mod.Value));
  report.PrintLine();
}

void PrintStateHeading(ReportPager& report, const ExperienceLine& line, const StateRating& rating, bool with_method) {
  report.CheckPageSpace(4);
  // The large type stays on past the end of this line, and the next line begins by switching it
  // off.
  PrintEmphasized(report, {{1, report.Control(PrinterString::LargeOn) + rating.StateName}});
  report.PrintLine(report.Control(PrinterString::LargeOff) + std::string(TraitsOf(rating.Line).Name));
  report.Print("Experience Rating Plan ");
  report.Select(Color::Emphasis);
  // The highlight and the color last through the rating method, if there is one, and are reset
  // only after the line has ended.
  report.Print(report.Control(PrinterString::HighlightOn) + rating.PlanName);
  if (with_method) {
    report.Tab(35);
    report.Print("Rating Method: ");
    report.Print(line.Items.Method == RatingMethod::PresentAverageRate ? "Present Average Rate Method"
                                                                       : "Standard Rating Method");
  }
  report.PrintLine();
  report.Select(Color::Normal);
  report.PrintLine(report.Control(PrinterString::HighlightOff));
}

void PrintSummaryBlock(ReportPager& report, const StateRating& rating, RatedPart part) {
  // Shows the modification and then its factor on the premium: a credit of 0.1 reads 0.100
  // (0.900), a debit of 0.1 reads 0.100 (1.100).
  const auto figures = [](const ShownModification& mod) { return Picture("##.### (##.###)", mod.Value, mod.Factor); };
  const ShownModification experience = rating.Experience(part);
  const ShownModification schedule = rating.Schedule();
  PrintColumns(
      report,
      {{1, "State"}, {25, "Experience" + CreditOrDebit(experience)}, {46, "Schedule" + CreditOrDebit(schedule)}});
  PrintEmphasized(report, {{1, report.Control(PrinterString::HighlightOn) + rating.StateName},
                           {25, figures(experience)},
                           {45, figures(schedule)}});
  report.PrintLine(report.Control(PrinterString::HighlightOff));
}

void PrintSummary(ReportPager& report, const StateRating& rating) {
  const bool liability_parts =
      !rating.LossCostPlan() && rating.Line == Line::AutoLiability && rating.StateCode != CompanyCode;
  const bool damage_parts = !rating.LossCostPlan() && rating.Line == Line::AutoPd && rating.InNewYork();
  if (liability_parts) {
    report.CheckPageSpace(1);
    PrintEmphasized(report, {{1, "ALL OTHER"}});
  }
  report.CheckPageSpace(3);
  PrintSummaryBlock(report, rating, RatedPart::AllOther);
  // The two flags test different lines, so at most one holds. With neither, the single block
  // printed above is the whole summary and has no part heading.
  if (!liability_parts && !damage_parts) return;

  report.CheckPageSpace(4);
  // The same part goes by three names. New York automobile liability shows zone here and public in
  // a block of its own below, other states show both together, and New York physical damage has
  // only public.
  PrintEmphasized(report, {{1, damage_parts ? "PUBLIC" : rating.InNewYork() ? "ZONE" : "PUBLIC & ZONE"}});
  PrintSummaryBlock(report, rating, RatedPart::PublicAndZone);
  if (liability_parts && rating.InNewYork()) {
    PrintEmphasized(report, {{1, "PUBLIC"}});
    PrintSummaryBlock(report, rating, RatedPart::Public);
  }
}

}  // namespace

void PrintWorksheet(ReportPager& report, const ExperienceLine& line, const StateRating& rating,
                    RatingProcedure procedure, FlagWord print_sections) {
  // Detailed includes all that Condensed prints and adds the loss development and the schedule
  // plan. With neither flag, only the heading and the summary are printed.
  const bool detailed = print_sections.Has(printout::Detailed);
  const bool experience = RatesExperience(procedure);
  PrintStateHeading(report, line, rating, experience && rating.Line == Line::GeneralLiability);
  if (experience && (detailed || print_sections.Has(printout::Condensed))) {
    PrintLossHistory(report, line, rating);
    if (detailed) PrintLossDevelopment(report, line, rating);
    PrintModDevelopment(report, rating);
  }
  if (detailed && RatesSchedule(procedure)) PrintSchedulePlan(report, line.Items, rating);
  PrintSummary(report, rating);
}

}  // namespace qv::experience
