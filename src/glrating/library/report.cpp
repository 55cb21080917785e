/*
 * Sends the same printing calls either to the screen at the cursor or to a paged destination. The
 * constructor decides: with a destination it builds a pager from the session's printer strings,
 * options and heading texts; without one the paging calls do nothing and control strings are
 * empty. A paged report has to end with Finish.
 */
#include "glrating/library/report.h"

#include <algorithm>

namespace qv::gl {
namespace {

PageStyle StyleOf(const Session& session, PrintDestination destination) {
  WorkRecord work{.Options = session.State.Options, .BoxCharacters = session.Screen.Tables.BoxCharacters};
  std::ranges::copy(session.State.PrinterStrings, work.PrinterStrings.begin());
  return PageStyleFor(work, destination);
}

PageHeading HeadingOf(const GlSharedState& state) {
  return {.ReportCode = "GL",
          .InsuredName = state.HeadingInsured.Text(),
          .PolicyNumber = state.HeadingPolicyNumber.Text(),
          .StateCode = state.StateCode.Text(),
          .OperatorId = state.HandOffTexts.OperatorId.Text()};
}

}  // namespace

// The report keeps a reference to the session's screen, so the session must outlive it.
Report::Report(Session& session) : screen_(session.Screen), unpaged_(TextOutput::ToScreen(session.Machine.Console)) {}

Report::Report(Session& session, PrintDestination destination) : screen_(session.Screen), destination_(destination) {
  const GlSharedState& state = session.State;
  pager_.emplace(session.Machine, session.Screen, StyleOf(session, destination), HeadingOf(state),
                 state.Paths.DelayedPrint.Text() + state.HandOffTexts.DelayedPrintFile.Text());
}

void Report::PrintReportLine(int lines, int extra) {
  if (pager_) pager_->CheckPageSpace(lines, extra);
}

void Report::NewPage(int lines) {
  if (pager_) pager_->NewPage(lines);
}

std::string Report::Control(PrinterString which) const { return pager_ ? pager_->Control(which) : std::string(); }

void Report::PrintTitle(std::string_view text) { PrintSetOff(PrinterString::TitleOn, text, PrinterString::TitleOff); }

void Report::PrintHeading(std::string_view text) {
  PrintSetOff(PrinterString::HighlightOn, text, PrinterString::HighlightOff);
}

void Report::PrintSetOff(PrinterString on, std::string_view text, PrinterString off) {
  Select(Color::Emphasis);
  // On the screen both control strings are empty, and the colour alone sets the line off.
  PrintLine(Control(on) + std::string(text) + Control(off));
  Select(Color::Normal);
}

void Report::Finish() {
  if (!pager_) return;
  // The last page is ended while the destination is still open.
  pager_->EndPage();
  pager_->Close();
}

}  // namespace qv::gl
