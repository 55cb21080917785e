/*
 * Prints a policy's report through a pager, block by block, from the letterhead to the memo and an
 * optional closing page. PrintPolicyWorksheet fixes the order of the blocks. They share the
 * pager's state: a block asks for room with CheckPageSpace, so a line added to it may need a
 * larger count, and a color or printer string that is switched on must be switched off before the
 * next block. State pages work on copies of the policy, while the dates block can change the
 * caller's own.
 */
#include "policystore/policy_print.h"

#include <vector>

#include "common/banner.h"
#include "common/checked.h"
#include "common/number_text.h"
#include "common/text.h"
#include "policystore/fire_line_file.h"
#include "policystore/premium_rules.h"
#include "policystore/section_lines.h"

namespace qv {
namespace {

// Padding a left text to RightColumn - 1, or 40, characters brings the right text to the same
// column as Tab does; both ways are used below.
constexpr int RightColumn = 41;

// Ends the line. With an empty left text it completes a line that an earlier Print has left open.
void PrintBeside(ReportPager& report, std::string_view left, std::string_view right) {
  report.Print(left);
  report.Tab(RightColumn);
  report.PrintLine(right);
}

// "City                ST   ZIP", from the column that the line has reached.
void PrintCityLine(ReportPager& report, const PostalAddress& address) {
  // After a city of up to 20 characters the zip code lies 25 characters from where the line was
  // taken up: begun at column 41, it prints at column 66. The line stays open for the caller to
  // end.
  report.Print(PadRight(address.City, 20) + PadRight(address.State, 2) + "   " + address.Zip);
}

// A line between two printer strings; the second is on a line of its own.
void PrintStyled(ReportPager& report, Color color, PrinterString on, std::string_view text, PrinterString off) {
  // Takes two lines, the second for the closing printer string alone, and callers count both in
  // the room they ask for.
  report.Select(color);
  report.PrintLine(report.Control(on) + std::string(text));
  report.PrintLine(report.Control(off));
  report.Select(Color::Normal);
}

void PrintFirm(ReportPager& report, const Firm& firm) {
  report.CheckPageSpace(1);
  report.Select(Color::Highlight);
  report.PrintLine(report.Control(PrinterString::LargeOn) + firm.Name);
  if (!IsBlank(firm.Address1)) {
    report.CheckPageSpace(1);
    report.PrintLine(firm.Address1);
  }
  report.CheckPageSpace(3);
  report.PrintLine(firm.Address2);
  PrintCityLine(report, {.Street1 = {}, .Street2 = {}, .City = firm.City, .State = firm.State, .Zip = firm.Zip});
  // Ends the city line, which PrintCityLine leaves open, so no empty line comes of it.
  report.PrintLine();
  report.PrintLine(report.Control(PrinterString::LargeOff));
  report.Select(Color::Normal);
}

void PrintPolicyIdentity(ReportPager& report, const PolicyTexts& texts, const std::string& storage_id) {
  // The storage ID shares the policy number's line and is left out with it.
  if (!IsBlank(texts.PolicyNumber)) {
    report.CheckPageSpace(2);
    PrintBeside(report, "Policy Number: " + texts.PolicyNumber, "Storage ID: " + storage_id);
    report.PrintLine();
  }
  if (texts.HasRpAp()) {
    report.CheckPageSpace(2);
    PrintStyled(report, Color::Highlight, PrinterString::HighlightOn, EndorsementStateName(texts.TransactionCode),
                PrinterString::HighlightOff);
  }
}

void PrintOperator(ReportPager& report, const std::string& operator_id, const Firm& firm) {
  // With nothing to show, the empty line that closes the block is dropped too.
  if (IsBlank(operator_id) && IsBlank(firm.ZoneBranch) && IsBlank(firm.Workstation)) return;
  report.CheckPageSpace(2);
  if (!IsBlank(operator_id)) report.Print("Operator: " + operator_id);
  if (!IsBlank(firm.Workstation)) PrintBeside(report, "", "Workstation: " + firm.Workstation);
  if (!IsBlank(firm.ZoneBranch)) {
    PrintBeside(report, "", "Zone/Branch: " + firm.ZoneBranch);
  } else {
    // Ends the operator's line when no workstation has done so. After a workstation the line is
    // already ended, and this gives an empty one.
    report.PrintLine();
  }
  report.PrintLine();
}

std::string LabelledPhone(std::string_view label, std::string_view digits) {
  // Without digits the label goes too, so that no bare "Phone #" is printed. The padding to 14
  // lines up the numbers of both labels.
  return IsBlank(digits) ? "" : PadRight(label, 14) + PhoneText(digits);
}

// The insured on the left and the producer on the right.
void PrintParties(ReportPager& report, const PolicyTexts& texts) {
  const PostalAddress& insured = texts.InsuredAddress;
  const PostalAddress& producer = texts.ProducerAddress;
  report.CheckPageSpace(2);
  PrintBeside(report, "Insured:", "Producer: " + texts.ProducerCode);
  report.Select(Color::Highlight);
  // A name of 39 characters and a blank bring the producer to column 41, and the 38 characters
  // left of its name end the line at column 78.
  report.PrintLine(report.Control(PrinterString::HighlightOn) + PadRight(texts.InsuredName, 39) + " " +
                   Left(texts.ProducerName, 38));
  // Printed without ending the line, so the string that ends the highlight leads the next line
  // instead of costing one of its own.
  report.Print(report.Control(PrinterString::HighlightOff));
  report.Select(Color::Normal);

  // The line is dropped only when both sides are blank; with one street it still prints, so that
  // the other side keeps its column.
  if (!IsBlank(insured.Street1) || !IsBlank(producer.Street1)) {
    report.CheckPageSpace(1);
    report.PrintLine(PadRight(insured.Street1, RightColumn - 1) + producer.Street1);
  }
  report.CheckPageSpace(6);
  report.PrintLine(PadRight(insured.Street2, RightColumn - 1) + producer.Street2);
  // The two sides are not in step: the insured's county and township come before the city, so the
  // producer's city stands beside the county and the fax number beside the insured's city.
  report.Print(texts.County);
  report.Tab(RightColumn);
  PrintCityLine(report, producer);
  report.PrintLine();
  PrintBeside(report, texts.Township, LabelledPhone("Phone #", texts.ProducerPhone));
  PrintCityLine(report, insured);
  PrintBeside(report, "", LabelledPhone("FAX #", texts.ProducerFax));
  report.PrintLine();
}

void PrintLetterhead(ReportPager& report, const Installation& installation, const HandOff& hand_off,
                     const PolicyTexts& texts) {
  PrintFirm(report, installation.Firm);
  PrintPolicyIdentity(report, texts, hand_off.StorageId);
  PrintOperator(report, hand_off.OperatorId, installation.Firm);
  PrintParties(report, texts);

  const std::string company = installation.Record.Company(texts.Company).Name;
  // Trailing blanks are no difference between the names. A rating company that is the firm itself
  // has already been named at the head of the page.
  if (TrimRight(company) == TrimRight(installation.Firm.Name)) return;
  report.CheckPageSpace(2);
  report.PrintLine("Rating Company: " + company);
  report.PrintLine();
}

void PrintDates(ReportPager& report, bool uses_lookup_date, PolicyTexts& texts) {
  report.CheckPageSpace(1);
  PrintBeside(report, "Inception Date: " + texts.InceptionDate, "Expiration Date: " + texts.ExpirationDate);
  if (texts.HasRpAp()) {
    report.CheckPageSpace(2);
    report.PrintLine("Effective Date of " + std::string(TransactionName(texts.TransactionCode)) + ": " +
                     texts.EffectiveDate);
    report.PrintLine(std::string(MethodName(texts.Method)) + " Factor: " + PrintedNumber(texts.TermFactor));
  }

  const std::string type = "Policy Type: " + std::string(PlanName(texts.RatingPlan)) + " " + texts.PolicyTypeText;
  report.CheckPageSpace(1);
  if (uses_lookup_date) {
    PrintBeside(report, "Revision Lookup Date: " + texts.RevisionLookupDate, type);
  } else {
    // This clears the caller's policy, not a copy, so whatever reads the policy after the print
    // finds no lookup date.
    texts.RevisionLookupDate.clear();
    report.PrintLine(type);
  }
}

void PrintTotalsHeading(ReportPager& report, const PolicyTexts& texts) {
  report.CheckPageSpace(3, 6);
  report.PrintLine();
  PrintStyled(report, Color::Emphasis, PrinterString::HeadingOn,
              "Policy Totals" + (texts.IsMultiState() ? " - " + texts.StateDescription : ""),
              PrinterString::HeadingOff);
  report.CheckPageSpace(1);
  report.PrintLine();
  // The column heading is needed only where a second column of amounts stands beside the annual
  // premiums.
  if (!texts.HasRpAp()) return;
  report.CheckPageSpace(1);
  report.Select(Color::Frame);
  report.Tab(30);
  report.PrintLine(PremiumColumnHeading(texts.TransactionCode));
  report.Select(Color::Normal);
}

void PrintSectionLines(ReportPager& report, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    // Room is asked for line by line, so a long list may break across pages between any two of its
    // lines.
    report.CheckPageSpace(1);
    report.PrintLine(line);
  }
}

void PrintTotalPremium(ReportPager& report, const PolicyTexts& texts, float annual, float rpap) {
  // Four lines: the one with the large type string, an empty one, the amounts, and the one that
  // ends the large type.
  report.CheckPageSpace(4);
  report.PrintLine(report.Control(PrinterString::LargeOn));
  report.Select(Color::Emphasis);
  report.PrintLine();
  // The printer's large type takes the amounts to their columns by itself.
  report.Print(report.OnScreen() ? PadRight("Total Premium", 25) : "Total Premium ");
  // `rpap` is ignored on a policy without RP/AP, so callers may pass whatever the slot holds.
  report.PrintLine(PremiumText(annual) + (texts.HasRpAp() ? " " + PremiumText(rpap) : ""));
  report.PrintLine(report.Control(PrinterString::LargeOff));
  report.Select(Color::Normal);
}

// `state` is a copy on purpose: each state's description and amounts overwrite it, and the
// policy's own totals must still be intact when they are printed after the last state.
void PrintStatePage(ReportPager& report, Policy state, const StateSummaryRecord& summary) {
  constexpr int LinesWanted = 30;
  state.Texts.StateDescription = summary.StateDescription;
  CopySummaryAmounts(summary.Annual, state.Annual);
  if (state.Texts.HasRpAp()) CopySummaryAmounts(summary.RpAp, state.RpAp);

  // A state starts a new page only when 30 lines or fewer are left; with 31 it goes on below the
  // one before.
  if (report.LinesLeft() <= LinesWanted) report.NewPage();
  PrintTotalsHeading(report, state.Texts);
  PrintSectionLines(report, StateSectionLines(state));
  PrintTotalPremium(report, state.Texts, state.Annual[Slot::Total], state.RpAp[Slot::Total]);
}

void PrintMemo(ReportPager& report, const std::string& memo) {
  constexpr int Width = 80;
  if (IsBlank(memo)) return;
  report.CheckPageSpace(4);
  report.PrintLine();
  PrintStyled(report, Color::Emphasis, PrinterString::TitleOn, "** Memo **", PrinterString::TitleOff);
  // Positions count from 1. A memo of 170 characters is cut at 1, 81 and 161, into two full pieces
  // and one of 10, without regard to words.
  for (int start = 1; start <= Length(memo); start += Width) {
    const std::string line = Mid(memo, start, Width);
    report.Print(line);
    if (Length(line) == Width && !report.OnScreen()) report.Print("\r");  // The screen wraps by itself.
  }
}

void PrintEmptyLines(ReportPager& report, int count) {
  report.CheckPageSpace(count);
  for (int line = 0; line < count; ++line) report.PrintLine();
}

// Tells whoever empties a shared printer whose report this is.
void PrintClosingPage(ReportPager& report, const Clock& clock, const HandOff& hand_off, const PolicyTexts& texts) {
  const auto print_item = [&](std::string_view label, const std::string& value) {
    report.PrintLine(Blanks(17) + PadRight(label, 20) + value);
  };

  report.NewPage();
  PrintEmptyLines(report, 6);
  report.Select(Color::Highlight);
  report.PrintLine();
  for (const std::string& line : BannerLines()) {
    report.CheckPageSpace(1);
    report.PrintLine(Blanks(11) + line);
  }
  report.Select(Color::Emphasis);
  PrintEmptyLines(report, 2);
  report.SetPageNumber(0);
  report.CheckPageSpace(3, 6);
  print_item("Operator:", hand_off.OperatorId);
  print_item("Date:", clock.DateText());
  print_item("Time:", clock.TimeText());
  report.CheckPageSpace(4);
  report.PrintLine();
  // The values start at column 38, after 17 blanks and a label of 20, so 42 characters of the name
  // end at column 79.
  print_item("Insured:", Left(texts.InsuredName, 42));
  print_item("Number:", texts.PolicyNumber);
  print_item("Storage ID:", hand_off.StorageId);
  report.Select(Color::Normal);
}

}  // namespace

PageHeading PolicyPageHeading(const Policy& policy, const HandOff& hand_off) {
  return {.ReportCode = "PT",
          .InsuredName = policy.Texts.InsuredName,
          .PolicyNumber = policy.Texts.PolicyNumber,
          .StateCode = std::nullopt,
          .OperatorId = hand_off.OperatorId};
}

std::string PhoneText(std::string_view digits) {
  // Padding first gives a fixed width of 20 even when digits are missing: "5185550142" becomes
  // "(518) 555-0142 x" and four blanks.
  const std::string all = PadRight(digits, 14);
  return "(" + Mid(all, 1, 3) + ") " + Mid(all, 4, 3) + "-" + Mid(all, 7, 4) + " x" + Mid(all, 11, 4);
}

void PrintPolicyWorksheet(const Machine& machine, const Installation& installation, const HandOff& hand_off,
                          Policy& policy, ReportPager& report) {
  PrintLetterhead(report, installation, hand_off, policy.Texts);

  std::vector<StateSummaryRecord> states;
  if (policy.Texts.IsMultiState()) {
    // Read before the dates are printed, because whether there are any states decides if that
    // block appears.
    states = ReadStateSummaries(machine.Files, installation.Drives.PolicyWork, hand_off.StorageId);
  }
  // A multi-state policy for which no summaries were read goes from the letterhead straight to its
  // totals.
  if (!policy.Texts.IsMultiState() || !states.empty()) {
    PrintDates(report, installation.Record.UsesLookupDate(), policy.Texts);
  }
  for (const StateSummaryRecord& state : states) PrintStatePage(report, policy, state);

  PrintTotalsHeading(report, policy.Texts);
  // This call may change the policy, so it stays ahead of the sums in the next statement, which
  // are taken from the policy as it is then.
  PrintSectionLines(report, PolicySectionLines(policy));
  // These totals include the groups' minimum premium adjustments, whereas a state page prints its
  // Total slots as they are.
  PrintTotalPremium(report, policy.Texts, AddSectionPremiums(policy), AddPriorSectionPremiums(policy));
  PrintMemo(report, policy.Memo);
  if (installation.Options.PrintsClosingPage()) PrintClosingPage(report, machine.Clock, hand_off, policy.Texts);
}

}  // namespace qv
