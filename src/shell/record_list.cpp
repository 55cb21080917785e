/*
 * Pages through records that a caller's source reads on demand, either on the screen to pick one
 * or on the printer in full. page_starts_ works as a stack whose last entry is the start of the
 * current page and whose length is the page number: going on pushes, going back pops. Both uses
 * share it, so printing moves the place where the screen list resumes.
 */
#include "shell/record_list.h"

#include <utility>

#include "common/checked.h"
#include "common/number_text.h"
#include "common/picture.h"
#include "common/text.h"
#include "shell/screens.h"

namespace qv::shell {
namespace {

constexpr int ScreenPageSize = 10;
constexpr int PrintedPageSize = 50;
constexpr int ListWidth = 79;
constexpr char ScreenRule = '\xC4';

}  // namespace

RecordList::RecordList(ListStyle style, PageSource source) : style_(std::move(style)), source_(std::move(source)) {}

std::optional<std::string> RecordList::ShowPolicyList(Screen& screen) {
  while (true) {
    const RecordPage page = FetchListPage(ScreenPageSize);
    const int line = AskLine(screen, page);
    if (screen.Done()) return std::nullopt;
    if (screen.Back()) {
      // The first start is never popped, because FetchListPage reads the last entry.
      if (page_starts_.size() == 1) return std::nullopt;
      page_starts_.pop_back();
    } else if (line == 0) {
      page_starts_.push_back(page.Next);
    } else {
      return At(page.Records, line - 1);
    }
  }
}

int RecordList::AskLine(Screen& screen, const RecordPage& page) const {
  // Stays 0 when Return is pressed without a number, which ShowPolicyList takes as a call for the
  // next page.
  int line = 0;
  if (page.Records.empty()) {
    Ask(screen, style_.WhenEmpty, {}, {.KeyLabel1 = Field::Continue, .KeyLabel2 = Field::Unlabelled});
    // Any key but F2 counts as F1 here. Past the end of the list that leads back to the last page;
    // on the first page it ends the question.
    if (!screen.Done()) screen.SetAnswer(KeyToken1);
  } else {
    ClearShellWindow(screen);
    ShowPage(screen, page);
    screen.Tables.Row(style_.Prompt).Count = -Length(page.Records);
    AskHere(screen, style_.Prompt, line, {.KeyLabel2 = Field::Unlabelled});
  }
  return line;
}

void RecordList::ShowPage(const Screen& screen, const RecordPage& page) const {
  Console& console = screen.Console();
  console.Locate(4, 37);
  screen.Print(Color::Highlight, "Page" + PrintedNumber(Length(page_starts_)));
  console.PrintLine();
  console.PrintLine();
  screen.Select(Color::Normal);
  console.PrintLine(style_.Heading);
  console.PrintLine(Repeat(ScreenRule, ListWidth));
  int number = 0;
  for (const std::string& record : page.Records) {
    screen.Print(Color::Emphasis, Picture("### ", ++number));
    screen.Select(Color::Normal);
    console.PrintLine(style_.Line(record));
  }
  console.PrintLine(Repeat(ScreenRule, ListWidth));
}

void RecordList::Print(Machine& machine, std::string_view title) {
  TextOutput printer = machine.OpenOutput(PrinterDevice);
  // Starts at the first record, wherever the screen list stood.
  page_starts_ = {1};
  for (RecordPage page; !(page = FetchListPage(PrintedPageSize)).Records.empty(); page_starts_.push_back(page.Next)) {
    printer.PrintLine(std::string(title) + " " + machine.Clock.DateText() + "  Page" +
                      SignedText(Length(page_starts_)));
    printer.PrintLine();
    printer.PrintLine();
    printer.PrintLine(style_.Heading);
    printer.PrintLine(Repeat('=', ListWidth));
    for (const std::string& record : page.Records) printer.PrintLine(Blanks(4) + style_.Line(record));
    printer.PrintLine(Repeat('=', ListWidth));
    // Fills the page to 51 lines between the rules: 20 records get 31 blank lines, and a full 50
    // get one.
    for (int line = Length(page.Records); line <= PrintedPageSize; ++line) printer.PrintLine(Blanks(ListWidth));
    printer.PrintLine("\f");
  }
  printer.Close();
}

}  // namespace qv::shell
