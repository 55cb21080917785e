/*
 * Breaks a report into pages by counting down the lines left on each. Callers announce lines
 * through CheckPageSpace or NewPage before printing them, since Print and PrintLine count nothing.
 * A page turn prints the break, raises the page number and prints a heading, which resets the
 * count. Close prints no page break, so EndPage has to come before it.
 */
#include "policystore/report_pager.h"

#include <algorithm>
#include <utility>

#include "common/dates.h"
#include "common/picture.h"
#include "common/text.h"

namespace qv {
namespace {

constexpr int RuleWidth = 78;
constexpr int HeadingLines = 2;
constexpr std::string_view EndOfFileMark = "\x1A";

TextOutput OpenDestination(Machine& machine, PrintDestination destination, std::string_view delayed_file) {
  if (destination == PrintDestination::Delayed) return machine.OpenOutput(delayed_file, OpenMode::Append);
  return machine.OpenOutput(destination == PrintDestination::Printer ? PrinterDevice : ScreenDevice);
}

}  // namespace

PageStyle PageStyleFor(const WorkRecord& work, PrintDestination destination) {
  PageStyle style;
  style.LinesPerPage = work.Options.LinesPerPage;
  if (destination == PrintDestination::Printer || destination == PrintDestination::Delayed) {
    style.Destination = destination;
    style.PageBreak = "\f";
    style.PrinterStrings.Elements = work.PrinterStrings;
  } else {
    style.PageBreak = Repeat(work.BoxCharacters.front(), RuleWidth);
  }
  return style;
}

void PauseIfKeyPressed(const Screen& screen) {
  constexpr int Row = 25;
  constexpr int Column = 60;
  Console& console = screen.Console();
  if (!console.KeyWaiting()) return;

  // The report goes on in its own colour, not in that of the cell under the message: row 25 does not scroll with it.
  const int color = console.Color();
  screen.Select(Color::Frame);
  console.Overwrite(Row, Column - 1, " MORE...");
  console.DiscardKeys();
  console.ReadKey();
  console.DiscardKeys();  // A function key types more than one, which would pause again at once.
  // The seven blanks cover "MORE..." from column 60; column 59 was already written as a space.
  console.Overwrite(Row, Column, Blanks(7));
  console.SetColor(color);
}

// The destination is opened from style_, not from the moved-from parameter, so style_ must stay
// declared before output_.
ReportPager::ReportPager(Machine& machine, const Screen& screen, PageStyle style, PageHeading heading,
                         std::string_view delayed_file)
    : clock_(machine.Clock),
      screen_(screen),
      style_(std::move(style)),
      heading_(std::move(heading)),
      output_(OpenDestination(machine, style_.Destination, delayed_file)) {
  PauseIfKeyPressed(screen_);
  PrintLine(Control(PrinterString::ReportStart));
  PrintHeading();
  // The line printed for ReportStart also counts: at 60 lines a page, page 1 starts with 57 left
  // and later pages with 58.
  --lines_left_;
}

void ReportPager::CheckPageSpace(int lines, int keep_together) {
  PauseIfKeyPressed(screen_);
  // With 10 lines left, 3 to print and 10 to keep together, spare is 0: the page turns unless the
  // style uses its last line. Either way only the 3 are deducted.
  const int spare = lines_left_ - std::max(lines, keep_together);
  if (spare < (style_.UsesLastLine ? 0 : 1)) TurnPage();
  lines_left_ -= lines;
}

void ReportPager::NewPage(int lines) {
  PauseIfKeyPressed(screen_);
  TurnPage();
  lines_left_ -= lines;
}

void ReportPager::Close() {
  if (style_.Destination == PrintDestination::Delayed) Print(EndOfFileMark);
  output_.Close();
}

void ReportPager::TurnPage() {
  EndPage();
  ++page_number_;
  PrintHeading();
}

void ReportPager::PrintHeading() {
  Print(PadRight(heading_.InsuredName, 22));
  if (heading_.StateCode) {
    Print(Picture(R"( \            \ \\)", heading_.PolicyNumber, *heading_.StateCode));
  } else {
    // This form is 18 columns wide like the one with a state code, so the rest of the heading
    // stays in place.
    Print("  " + PadRight(heading_.PolicyNumber, 16));
  }
  PrintLine(Picture(R"( \       \  \      \ \   \  Page \\-##)", heading_.OperatorId, DateText(Today(clock_), '-'),
                    clock_.TimeText(), heading_.ReportCode, page_number_));
  PrintLine();
  lines_left_ = style_.LinesPerPage - HeadingLines;
}

}  // namespace qv
