/*
 * Prints the closing page of the worksheet from figures that are already in the shared state;
 * nothing is rated or added up here. PrintPolicyTotals calls the sections in page order, and the
 * subline section is the one that starts the new page, so it has to come first. The miscellaneous,
 * combined minimum and memo sections drop out when they have nothing to show. A section asks
 * PrintReportLine for room before it prints, so that count has to follow any change in the number
 * of lines.
 */
#include "glrating/totals_print.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/picture.h"
#include "common/text.h"
#include "glrating/library/fields.h"
#include "glrating/library/rules.h"

namespace qv::gl {
namespace {

void PrintSublineTotals(Report& report, const GlSharedState& state) {
  constexpr BySubline<std::string_view> SublineNames{
      {"Premises/Ops (334)", "Prod/Com Ops (336)", "Own/Con/Prot (335)"}};
  // Fresh rates mean there is no return or additional premium, so both the heading and the column
  // are left out.
  const bool pro_rated = !state.HasFreshRates();
  report.NewPage(2);
  report.PrintTitle("Subline Totals");
  report.PrintHeading(std::string("Subline              Premium   MinPrem       Total               ") +
                      (pro_rated ? "   RP/AP" : ""));
  for (const Subline subline : Sublines) {
    if (!IsLineInUse(state.PolicyIntegers.SublineStatus[subline])) continue;
    const SublinePremium& premium = state.PremiumSummary.Sublines[subline];
    report.PrintReportLine(2);
    report.Print(SublineNames[subline]);
    // Line premiums and minimum premium fill two columns of ten characters each, followed by the
    // premium that was charged.
    report.Print(Picture("##########", premium.LinePremiums, premium.Minimum) +
                 Picture("$$##,###,###", premium.Premium));
    // The mark shows that the minimum set the premium. It is padded to 12 even when empty, so that
    // the next column stays in place.
    report.Print(PadRight(state.SublineMinimumTable[subline].Source == PremiumSource::Minimum ? " MP" : "", 12));
    report.PrintLine(pro_rated ? Picture("$$#,###,###", premium.ProRated) : "");
    report.PrintLine();
  }
}

// A line counts as used if it has an amount, a coding or just a text. A waived surcharge, with
// zero amounts but its N/A text, is therefore still listed.
std::vector<int> MiscLinesInUse(const GlCoverage& coverage) {
  std::vector<int> lines;
  for (int line = 0; line < MiscCoverageCount; ++line) {
    const MiscAmounts& amounts = coverage.MiscAmounts[line];
    const bool has_amount = amounts.Premium != 0 || amounts.ProRated != 0 || amounts.Coding != 0;
    if (has_amount || !IsBlank(coverage.MiscTexts[line])) lines.push_back(line);
  }
  return lines;
}

void PrintMiscSection(Report& report, const Session& session, const RatingBuild& build) {
  constexpr int AmountColumn = 46;
  const GlSharedState& state = session.State;
  const std::vector<int> lines = MiscLinesInUse(state);
  if (lines.empty()) return;

  // One line with a coding is enough to give the whole table that heading.
  const bool any_coding =
      std::ranges::any_of(state.MiscAmounts, [](const MiscAmounts& line) { return line.Coding != 0; });
  const bool shows_pro_rata = state.PolicyIntegers.ShowsProRata;
  // Without return premiums, what the set-up put after the heading's sixth character still heads the column.
  const std::string pro_rata_heading = Mid(Blanks(5) + state.ProRataHeading.Text(), shows_pro_rata ? 1 : 12);
  report.PrintReportLine(4, 5);
  report.PrintLine();
  report.PrintTitle(Mid(state.MiscSectionTitle, 5));
  // Amounts in cents have a wider picture, so two more blanks move the heading to the right.
  report.PrintHeading(session.Screen.Tables.MarkupText(Insert::Coverage) + " Name" +
                      Blanks(build.PrintsCents() ? 34 : 32) + "  Premium" + pro_rata_heading +
                      (any_coding ? "   Coding" : ""));

  const std::string_view picture = build.PrintsCents() ? "$$######.##" : state.PrintPictures.Premium.View();
  for (const int line : lines) {
    const MiscAmounts& amounts = state.MiscAmounts[line];
    report.PrintReportLine(1);
    report.Print(state.MiscTexts[line]);
    report.Tab(AmountColumn);
    report.Print(Picture(picture, amounts.Premium));
    if (shows_pro_rata) report.Print(Picture(picture, amounts.ProRated));
    // The coding is printed as a state code, and a zero leaves the column empty.
    report.PrintLine(amounts.Coding != 0 ? PadLeft(StateCodeText(ToInt32(amounts.Coding)), ColumnWidth) : "");
  }
  report.PrintLine();
}

// PolicyTotals sets this switch when the listed minimum for Premises is above zero, which is the
// same figure printed below.
void PrintCombinedMinimum(Report& report, const GlSharedState& state) {
  if (state.PolicyIntegers.HasCombinedMinimum != YesNo::Yes) return;
  const std::string rule = Repeat('-', 80);
  const std::string minimum = "Special Combined Minimum   " +
                              Picture("$$#,###,###", state.PremiumSummary.TableListedMinimum[Subline::Premises]);
  report.PrintReportLine(7);
  // Seven texts, blank ones included, match the seven lines asked for above.
  for (const std::string_view text : std::initializer_list<std::string_view>{rule, "", minimum, "", rule, "", ""}) {
    report.PrintLine(text);
  }
}

void PrintTotal(Report& report, const GlSharedState& state, const RatingBuild& build) {
  const std::string_view picture = build.PrintsCents() ? "$$##,###,###.##" : "$$##,###,###";
  report.PrintReportLine(4, 5);
  report.Select(Color::Emphasis);
  report.PrintLine(report.Control(PrinterString::TitleOn) + "Total Premium" +
                   Picture(picture, state.PremiumSummary.Annual.Total) + " ");
  // The second total appears under the same condition as the RP/AP column of the subline table.
  if (!state.HasFreshRates()) {
    report.PrintLine();
    // Padding to 7 makes this label 13 characters long, the same as "Total Premium", so the two
    // amounts line up.
    report.PrintLine("Total " + PadRight(Mid(state.ProRataHeading, 2), 7) +
                     Picture(picture, state.PremiumSummary.ProRated.Total));
  }
  report.PrintLine(report.Control(PrinterString::TitleOff));
  report.Select(Color::Normal);
}

void PrintMemoSection(Report& report, const GlCoverage& coverage) {
  constexpr int LineWidth = 80;
  if (IsBlank(coverage.MemoText)) return;
  // Room for all six lines, so that the page's count stays true and the memo is never split.
  report.PrintReportLine(6);
  report.PrintLine();
  report.PrintHeading("** Memo **");
  // The three lines start at characters 1, 81 and 161, which makes 240 characters the most that is
  // printed.
  for (int line = 0; line < 3; ++line) report.PrintLine(Mid(coverage.MemoText, 1 + line * LineWidth, LineWidth));
  // A delayed report ends without the last blank line.
  if (!report.IsDelayed()) report.PrintLine();
}

}  // namespace

void PrintPolicyTotals(Report& report, const Session& session, const RatingBuild& build) {
  PrintSublineTotals(report, session.State);
  PrintMiscSection(report, session, build);
  PrintCombinedMinimum(report, session.State);
  PrintTotal(report, session.State, build);
  PrintMemoSection(report, session.State);
}

}  // namespace qv::gl
