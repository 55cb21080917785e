// Page control for every report of the suite: headings, page breaks and the pause on a key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/enum_array.h"
#include "common/hand_off.h"
#include "common/work_record.h"
#include "platform/machine.h"
#include "screen/driver.h"

namespace qv {

// The work file's control strings, by what they do to the type.
enum class PrinterString {
  TitleOn = 0,
  TitleOff = 1,
  HighlightOn = 2,
  HighlightOff = 3,
  LargeOn = 4,
  LargeOff = 5,
  HeadingOn = 6,
  HeadingOff = 7,
  ReportStart = 8,
};

// What depends on where a report goes.
struct PageStyle {
  PrintDestination Destination = PrintDestination::Screen;
  int LinesPerPage = 0;
  std::string PageBreak;  // Printed as a line.
  EnumArray<PrinterString, std::string, 9> PrinterStrings;
  bool UsesLastLine = false;  // A group that just fits stays on the page; otherwise one line is kept free.
};

// A form feed and the printer strings for the printer and the delayed-print file; a rule and none for the screen, which
// is also where an unknown destination goes.
PageStyle PageStyleFor(const WorkRecord& work, PrintDestination destination);

// The line at the top of each page. The date, the time and the page number follow these.
struct PageHeading {
  std::string ReportCode;  // The two letters before the page number.
  std::string InsuredName;
  std::string PolicyNumber;
  std::optional<std::string> StateCode;  // For a report on one state.
  std::string OperatorId;
};

// When a key is waiting, shows "MORE..." on the bottom row until another one is pressed.
void PauseIfKeyPressed(const Screen& screen);

class ReportPager {
 public:
  // Opens the style's destination, appending to `delayed_file` (a path) if that is the one, and starts page 1.
  ReportPager(Machine& machine, const Screen& screen, PageStyle style, PageHeading heading,
              std::string_view delayed_file);

  // Counts `lines` as used, on a new page unless they, and `keep_together` lines, fit on this one. Also pauses for a
  // key, wherever the report goes.
  void CheckPageSpace(int lines, int keep_together = 0);
  // The same on a new page, come what may.
  void NewPage(int lines = 0);

  void Print(std::string_view text) { output_.Print(text); }
  void PrintLine(std::string_view text = {}) { output_.PrintLine(text); }
  void Tab(int column) { output_.Tab(column); }
  void Select(Color color) const { screen_.Select(color); }
  const std::string& Control(PrinterString which) const { return style_.PrinterStrings[which]; }
  TextOutput& Output() { return output_; }

  // Prints the page break that ends the last page.
  void EndPage() { PrintLine(style_.PageBreak); }
  // Closes the destination. In the delayed-print file an end-of-file mark ends the report.
  void Close();

  bool OnScreen() const { return output_.IsScreen(); }
  int LinesLeft() const { return lines_left_; }
  int PageNumber() const { return page_number_; }
  void SetPageNumber(int number) { page_number_ = number; }
  PageHeading& Heading() { return heading_; }  // Of the pages to come.

 private:
  void PrintHeading();
  void TurnPage();

  const Clock& clock_;
  const Screen& screen_;
  PageStyle style_;
  PageHeading heading_;
  TextOutput output_;
  int page_number_ = 1;
  int lines_left_ = 0;
};

}  // namespace qv
