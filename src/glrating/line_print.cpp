/*
 * Prints one classification line of the worksheet: what identifies it, its limits and exposure,
 * its bounds, and then a block for each premium chain. PrintClassLine sets the order, and
 * PrintChain decides how much of a chain the detailed or the condensed form shows. In this code
 * the first argument of PrintReportLine equals the number of lines printed after it, so the two
 * have to be changed together.
 */
#include "glrating/line_print.h"

#include <cmath>

#include "common/number_text.h"
#include "common/picture.h"
#include "common/rounding.h"
#include "common/text.h"
#include "glrating/development_table.h"
#include "glrating/factors.h"
#include "glrating/library/fields.h"

namespace qv::gl {
namespace {

constexpr int TextWidth = 70;
constexpr std::string_view AmountPicture = "#########";

void PrintOneLine(Report& report, std::string_view text) {
  report.PrintReportLine(1);
  report.PrintLine(text);
}

void PrintCodeLine(Report& report, const GlSharedState& state, const ClassLine& line) {
  // Indexed by subline, so the names must keep the order of Subline; their outer blanks separate
  // them from the text on either side.
  constexpr BySubline<std::string_view> SublineNames{{" Prem/Ops (334) ", " Products (336) ", " O.C.P. (335)   "}};
  const LineIntegers& integers = line.BatchIntegers;
  std::string text = "Code Number" + PrintedNumber(integers.LineNumber) + PrintedNumber(line.BatchSingles.ClassCode) +
                     " " + NameOf(state.FormNames, integers.FormCode);
  if (integers.Location != 0) text += " Location" + PrintedNumber(integers.Location);
  text += SublineNames[integers.Subline];
  if (integers.Subline == Subline::Premises && integers.ClassFlags.Has(ClassFlag::IncludesProducts))
    text += "(Inc. Prod) ";
  if (integers.ClassState == Lookup::Missing) text += " Dummy Code";
  report.PrintReportLine(1, 7);
  report.PrintHeading(text);
}

void PrintRevisionLine(Report& report, const GlSharedState& state, const ClassLine& line) {
  // A class that was not found prints no revision or status; its code line says "Dummy Code"
  // instead.
  if (line.BatchIntegers.ClassState == Lookup::Missing) return;
  PrintOneLine(report,
               "Rev. " + line.BatchTexts.Revision.Text() + " " + NameOf(state.StatusNames, line.BatchIntegers.Status));
}

void PrintDescription(Report& report, const ClassLine& line) {
  // DescriptionLines leaves the blank at which it broke a line, hence the trimming.
  for (const std::string& text : DescriptionLines(line.BatchTexts.Description)) PrintOneLine(report, TrimRight(text));
}

void PrintTerritory(Report& report, const ClassLine& line) {
  const std::string name = TrimRight(Left(line.BatchTexts.TerritoryName, TextWidth));
  // The number is filled up to three digits: territory 7 prints as "(007)".
  PrintOneLine(report, "(" + ZeroPadded(line.BatchIntegers.Territory, 3) + ") " + name);
  if (!IsBlank(line.TaxLocationCode)) PrintOneLine(report, "Tax Location Code:  " + line.TaxLocationCode.Text());
}

void PrintLimitsLine(Report& report, const GlSharedState& state, const ClassLine& line) {
  const LineIntegers& integers = line.BatchIntegers;
  // Only products has limit names of its own here; the other sublines use those of premises.
  const Subline tables = integers.Subline == Subline::Products ? Subline::Products : Subline::Premises;
  // The amount covers both chains where the line has a second premium, so it can exceed the
  // exposure of the line itself.
  const float exposure =
      line.BatchSingles.Exposure + (HasSecondPremium(state, line) ? line.PremiumChain.Second.Exposure : 0);
  report.PrintReportLine(2);
  report.Print("Limits Table: " + NameOf(state.LimitLevelNames[tables], integers.LimitLevel()));
  report.Print(" Premium Base: " + NameOf(state.PremiumBaseNames, integers.PremiumBaseKind) + " (" +
               line.BatchTexts.BaseSymbol.Text() + ")");
  report.PrintLine(" Amount:" +
                   (integers.ExposureState == ExposureState::IfAny ? " If Any " : Picture(AmountPicture, exposure)));
  report.PrintLine();
}

void PrintBoundLines(Report& report, const ClassLine& line) {
  if (line.BatchIntegers.BoundSwitch != YesNo::Yes) return;
  const LineSingles& singles = line.BatchSingles;
  report.PrintReportLine(2);
  // A factor of exactly 1 would leave the premium as it is, and is printed as ineligible.
  report.Print(singles.BoundFactor == 1 ? "Trans Ineligible" : "Trans Eligible");
  report.PrintLine(" Old Exp. Base:" + Picture(AmountPicture, singles.OldExposure) +
                   " Min: " + PrintedNumber(std::abs(singles.LowerBound)) +
                   "  Max: " + PrintedNumber(std::abs(singles.UpperBound)));
  report.PrintLine(Blanks(13) + " Ratio: " + PrintedNumber(singles.BoundRatio) +
                   "    Adj: " + PrintedNumber(Round3(singles.BoundFactor)));
}

void PrintRateDevelopment(Report& report, const RateDevelopment& development) {
  std::string lead = "   Rate Development: ";
  const auto print = [&](std::string_view name, const MultipliedValue& pair) {
    // A value of 0 prints nothing and leaves the lead in place, so the label still appears on the
    // first pair that is printed. After that, blanks of the same length keep the next pair aligned
    // beneath it.
    if (pair.Value == 0) return;
    PrintOneLine(report, lead + std::string(name) + DevelopmentNumber(std::abs(pair.Value), 2) + " * " +
                             DevelopmentNumber(std::abs(pair.Multiplier), 3));
    lead = Blanks(Length(lead));
  };
  print("Rate  =", development.Rate);
  print("ILF   =", development.IncreasedLimits);
}

// The condensed form prints a header and a summary line for the first premium chain only. The
// other chains still pass through here in that form, because their rate development is printed in
// both forms when multipliers are in use.
void PrintChain(Report& report, const Session& session, const ClassLine& line, ChainKind chain, WorksheetForm form) {
  const bool detailed = form == WorksheetForm::Detailed;
  if (detailed || chain == ChainKind::Premium) PrintChainHeader(report, session, line, chain);
  if (session.State.LossCostMultiplierSwitch && session.Multipliers.ShowsRateDevelopment()) {
    PrintRateDevelopment(report, line.LineLimitFactors[chain]);
  }
  if (detailed) PrintDevelopmentTable(report, session.State, line, chain, 2);
  if (!detailed && chain == ChainKind::Premium) PrintSummaryLine(report, session.State, line);
}

}  // namespace

void PrintClassLine(Report& report, const Session& session, const ClassLine& line, WorksheetForm form) {
  const GlSharedState& state = session.State;
  PrintCodeLine(report, state, line);
  PrintRevisionLine(report, state, line);
  PrintDescription(report, line);
  PrintTerritory(report, line);
  PrintLimitsLine(report, state, line);
  PrintBoundLines(report, line);
  PrintChain(report, session, line, ChainKind::Premium, form);
  if (ShowsSecondChain(state, line)) PrintChain(report, session, line, ChainKind::Second, form);
  PrintChain(report, session, line, ChainKind::Minimum, form);
}

void PrintLineIdentity(Report& report, const GlSharedState& state, const ClassLine& line) {
  PrintCodeLine(report, state, line);
  PrintDescription(report, line);
  PrintLimitsLine(report, state, line);
}

void PrintChainHeader(Report& report, const Session& session, const ClassLine& line, ChainKind chain) {
  const ScreenTables& tables = session.Screen.Tables;
  const bool minimum = chain == ChainKind::Minimum;
  std::string text = tables.MarkupText(minimum ? Insert::MinimumPremium : Insert::Premium) + " " +
                     tables.MarkupText(Insert::Development);
  // The second chain has no state of its own here and goes by the rate state, as the first one
  // does. A missing rate is labelled according to whether loss cost multipliers are switched on.
  if ((minimum ? line.BatchIntegers.MinimumRateState : line.BatchIntegers.RateState) == Lookup::Missing) {
    text += session.State.LossCostMultiplierSwitch ? " (ELP)" : " (a) Rated";
  }
  report.PrintReportLine(1, 6);
  report.PrintLine(text);
}

bool ShowsSecondChain(const GlSharedState& state, const ClassLine& line) {
  const Chain& second = line.PremiumChain.Second;
  // With no exposure left, a pro-rated premium of either sign still shows the chain, so a return
  // premium is not lost from the worksheet.
  return CanHaveSecondPremium(state, line) && (second.Exposure > 0 || second.ProRatedPremium != 0);
}

std::vector<std::string> DescriptionLines(std::string_view description) {
  constexpr std::size_t MostLines = 5;
  std::vector<std::string> lines;
  while (Length(description) > TextWidth && lines.size() < MostLines) {
    // While more than 70 characters remain, two blanks at the front end the description and the
    // rest is dropped.
    if (description.starts_with("  ")) return lines;
    // The search starts at index 69, so a piece with its blank has at most 70 characters: a last
    // blank at index 66 gives a piece of 67, and the next begins at index 67. Without a blank the
    // text is cut at 70. Each piece has at least one character, so the loop moves on.
    const std::size_t blank = description.rfind(' ', TextWidth - 1);
    lines.emplace_back(description.substr(0, blank == std::string_view::npos ? TextWidth : blank + 1));
    description.remove_prefix(lines.back().size());
  }
  // What remains after five full lines is left out.
  if (!IsBlank(description) && lines.size() < MostLines) lines.push_back(Trim(description));
  return lines;
}

// Expects a value that is not negative, since the leading zero is added only to a text that starts
// with the point. With 2 decimals, 12 becomes "12." and then "12.00"; with 3, .5 becomes "0.500".
std::string DevelopmentNumber(float value, int decimals) {
  std::string text = DecimalText(value);
  if (text.starts_with('.')) text.insert(0, "0");
  if (!Contains(text, ".")) text += '.';
  text += Repeat('0', decimals - Length(text.substr(text.find('.') + 1)));
  // The text must be shorter than the column, so that a blank is left before it. In nine columns
  // 10000 fits with 2 decimals, as "10000.00", but with 3 it takes nine characters and prints as
  // 0.
  return PadLeft(Length(text) < ColumnWidth ? text : "0", ColumnWidth);
}

}  // namespace qv::gl
