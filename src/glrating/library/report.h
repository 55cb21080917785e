// Where the worksheet and its sections are printed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "glrating/library/session.h"
#include "policystore/report_pager.h"

namespace qv::gl {

class Report {
 public:
  // At the cursor, as part of a screen: no pages, no headings.
  explicit Report(Session& session);
  // In pages, beginning with the first heading.
  Report(Session& session, PrintDestination destination);

  // Before each group of lines: makes room for them, and for `extra` lines that belong with them.
  void PrintReportLine(int lines, int extra = 0);
  void NewPage(int lines);
  bool OnFirstPage() const { return !pager_ || pager_->PageNumber() == 1; }
  bool IsDelayed() const { return destination_ == PrintDestination::Delayed; }

  void Print(std::string_view text) { Output().Print(text); }
  void PrintLine(std::string_view text = {}) { Output().PrintLine(text); }
  void Tab(int column) { Output().Tab(column); }
  void Select(Color color) const { screen_.Select(color); }

  // The printer's control string; empty on the screen.
  std::string Control(PrinterString which) const;
  // A line set off in the emphasis colour, and on paper by the printer's strings.
  void PrintTitle(std::string_view text);
  void PrintHeading(std::string_view text);

  // Ends the last page and closes the destination.
  void Finish();

 private:
  TextOutput& Output() { return pager_ ? pager_->Output() : unpaged_; }
  void PrintSetOff(PrinterString on, std::string_view text, PrinterString off);

  const Screen& screen_;
  PrintDestination destination_ = PrintDestination::Screen;
  std::optional<ReportPager> pager_;
  TextOutput unpaged_;
};

// The width of a column of factors.
inline constexpr int ColumnWidth = 9;

}  // namespace qv::gl
