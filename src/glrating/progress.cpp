/*
 * Prints the heading, then two rows for each line handled, with the description broken across
 * them. The tab stops of the heading and the rows are set separately and have to be kept in step
 * by hand.
 */
#include "glrating/progress.h"

#include <string>

#include "common/number_text.h"
#include "common/text.h"

namespace qv::gl {
namespace {

constexpr int DescriptionColumn = 22;

// Up to the first blank among characters 30 to 44.
int FirstLineLength(std::string_view description) {
  // A blank at 35 gives a first row of 35 characters, blank included, and the second starts at 36.
  // With no blank in the range, the text is cut after 29.
  for (int position = 30; position <= 44; ++position) {
    if (CharAt(description, position) == ' ') return position;
  }
  return 29;
}

}  // namespace

void ShowActionHeading(Session& session) {
  Console& console = session.Machine.Console;
  session.ShowStandBy();
  console.Locate(8, 1);
  session.Screen.Print(Color::Emphasis, "Action");
  console.Tab(9);
  console.Print(session.Screen.Tables.MarkupText(Insert::Code));
  console.Tab(15);
  console.PrintLine(session.Screen.Tables.MarkupText(Insert::Number));
  console.PrintLine();
}

void ShowLineAction(const Screen& screen, LineAction action, const ClassLine& line) {
  Console& console = screen.Console();
  screen.Print(Color::Highlight, screen.Tables.MarkupText(action));
  console.Tab(10);
  screen.Print(Color::Emphasis, SignedText(line.BatchIntegers.LineNumber));
  console.Tab(14);
  console.Print(SignedText(line.BatchSingles.ClassCode));

  const std::string_view description = line.BatchTexts.Description;
  const int first = FirstLineLength(description);
  screen.Select(Color::Highlight);
  // The second part takes at most 40 characters; anything beyond is not shown.
  for (const std::string& part : {Left(description, first), Mid(description, first + 1, 40)}) {
    console.Tab(DescriptionColumn);
    console.PrintLine(part);
  }
}

}  // namespace qv::gl
