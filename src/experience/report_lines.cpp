/*
 * Writes the worksheet's lines through the pager and sets the color back to normal after each
 * emphasized one.
 */
#include "experience/report_lines.h"

namespace qv::experience {

void PrintColumns(ReportPager& report, const std::vector<Column>& columns) {
  for (const Column& column : columns) {
    report.Tab(column.Start);
    report.Print(column.Text);
  }
  report.PrintLine();
}

void PrintEmphasized(ReportPager& report, const std::vector<Column>& columns) {
  report.Select(Color::Emphasis);
  PrintColumns(report, columns);
  report.Select(Color::Normal);
}

void PrintSectionTitle(ReportPager& report, std::string_view title) {
  report.Select(Color::Emphasis);
  report.PrintLine(report.Control(PrinterString::HighlightOn) + std::string(title));
  // The highlight is switched off by a line of its own, so leaving this out would drop the title's
  // second line too.
  report.PrintLine(report.Control(PrinterString::HighlightOff));
  report.Select(Color::Normal);
}

}  // namespace qv::experience
