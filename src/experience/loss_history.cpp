/*
 * Prints the loss history section, with a row for each of the three years and the year's limited
 * losses. PrintLossHistory chooses the layout by line and, for the auto lines, by whether the
 * state is New York; the vehicle layouts print their own headings and share PrintYears for the
 * rows. Unlike the development section, this one keeps years that are not in use and marks them as
 * unavailable.
 */
#include <vector>

#include "common/number_text.h"
#include "common/picture.h"
#include "common/rounding.h"
#include "common/text.h"
#include "experience/report_lines.h"
#include "experience/worksheet.h"

namespace qv::experience {
namespace {

std::string LossesText(const StateRating& rating, RatedPart part, Year year) {
  // Rounded to a whole amount first, so the Money picture never shows a fraction of it.
  return Picture(NumberPictures::Money, RoundWhole(rating.Results[part].YearLossTotals[year]));
}

std::string TypeText(const Stage& policy) {
  // Any type other than Occurrence is printed as claims made, together with its year.
  return policy.Type == PolicyType::Occurrence ? "Occurrence" : "Claims Made " + PrintedNumber(policy.ClaimsMadeYear);
}

void PrintGlHistory(ReportPager& report, const ExperienceLine& line, const StateRating& rating) {
  report.CheckPageSpace(4);
  PrintColumns(report, {{1, "Inception"}, {15, "Experience"}, {55, "Basic Limit Losses"}});
  PrintColumns(report, {{1, "  Date"}, {15, "   Year"}, {35, "Type of Policy"}, {55, "  Limited By MSL"}});
  PrintColumns(report, {{1, "---------"}, {15, "-------------"}, {35, "--------------"}, {55, "------------------"}});
  // The current policy is listed for its date and type alone; it has no losses column, because the
  // results hold losses for the three past years.
  PrintColumns(report, {{1, line.Current.Date}, {15, "Current"}, {35, TypeText(line.Current)}});
  report.CheckPageSpace(4);
  for (const Year year : AllYears) {
    const Stage& policy = line.Years[year].Policy;
    PrintColumns(report, {{1, policy.Date},
                          {15, std::string(YearLabel(year))},
                          {35, line.InUse(year) ? TypeText(policy) : "Not Available"},
                          {60, LossesText(rating, RatedPart::AllOther, year)}});
  }
  report.PrintLine();
}

// One row a year, with the losses of as many parts as there are columns for.
void PrintYears(ReportPager& report, const ExperienceLine& line, const StateRating& rating, int label_column,
                const std::vector<int>& loss_columns) {
  // The mark is added to the year's label, so it shares the label's column and has to fit before
  // the first losses column.
  const std::string unavailable = rating.Line == Line::AutoLiability ? "  (N/A)" : "  N/A";
  report.CheckPageSpace(4);
  for (const Year year : AllYears) {
    std::vector<Column> row{{1, line.Years[year].Policy.Date},
                            {label_column, std::string(YearLabel(year)) + (line.InUse(year) ? "" : unavailable)}};
    for (std::size_t part = 0; part < loss_columns.size(); ++part) {
      // The position in loss_columns picks the part, so the headings printed by the caller must
      // name the parts in the order of AllParts. With {32, 53} the first two parts are printed.
      // More columns than parts would make at() throw.
      row.push_back({loss_columns[part], LossesText(rating, AllParts.at(part), year)});
    }
    PrintColumns(report, row);
  }
  report.PrintLine();
}

void PrintPartNames(ReportPager& report, const std::string& names) {
  report.CheckPageSpace(4);
  // The names go out as a single column starting at 1, with the control string in front, so their
  // places on the page are set by the blanks inside the text. Highlighting is switched off right
  // after, or the headings that follow would be printed in it too.
  PrintEmphasized(report, {{1, report.Control(PrinterString::HighlightOn) + names}});
  report.Print(report.Control(PrinterString::HighlightOff));
}

void PrintTwoPartHistory(ReportPager& report, const ExperienceLine& line, const StateRating& rating) {
  PrintPartNames(report, Blanks(32) + (rating.Line == Line::AutoLiability ? "ALL OTHER         PUBLIC AND ZONE"
                                                                          : "ALL OTHER             PUBLIC"));
  report.PrintLine("Inception    Experience     Basic Limit Losses   Basic Limit Losses");
  report.PrintLine("  Date          Year          Limited By MSL       Limited By MSL");
  report.PrintLine("---------    -------------  ------------------   ------------------");
  PrintYears(report, line, rating, 14, {32, 53});
}

void PrintThreePartHistory(ReportPager& report, const ExperienceLine& line, const StateRating& rating) {
  PrintPartNames(report, Blanks(30) + "ALL OTHER            ZONE             PUBLIC");
  report.PrintLine("Inception  Experience        Basic Losses      Basic Losses      Basic Losses");
  report.PrintLine("  Date        Year          Limited By MSL    Limited By MSL    Limited By MSL");
  report.PrintLine("---------  -------------   ----------------  ----------------  ----------------");
  PrintYears(report, line, rating, 12, {31, 49, 67});
}

void PrintOnePartHistory(ReportPager& report, const ExperienceLine& line, const StateRating& rating) {
  report.CheckPageSpace(3);
  // The heading starts at 35 and is 18 characters wide, while the losses themselves start at 40,
  // to stand beneath its middle.
  PrintColumns(report, {{1, "Inception"},
                        {15, "Experience"},
                        {35, TraitsOf(rating.Line).IsLiability() ? "Basic Limit Losses" : "     Losses"}});
  PrintColumns(report, {{1, "  Date"}, {15, "   Year"}, {35, "  Limited By MSL"}});
  PrintColumns(report, {{1, "---------"}, {15, "-------------"}, {35, "------------------"}});
  PrintYears(report, line, rating, 15, {40});
}

}  // namespace

void PrintLossHistory(ReportPager& report, const ExperienceLine& line, const StateRating& rating) {
  report.CheckPageSpace(2, 10);
  PrintSectionTitle(report, "Loss History");
  if (rating.Line == Line::GeneralLiability) {
    PrintGlHistory(report, line, rating);
  } else if (rating.Line == Line::AutoLiability && rating.InNewYork()) {
    PrintThreePartHistory(report, line, rating);
  } else if (rating.Line == Line::AutoLiability || (rating.Line == Line::AutoPd && rating.InNewYork())) {
    PrintTwoPartHistory(report, line, rating);
  } else {
    PrintOnePartHistory(report, line, rating);
  }
}

}  // namespace qv::experience
