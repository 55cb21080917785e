/*
 * Prints the lines that match a subline and a kind, and has the operator pick one by number. Both
 * read the shared line index, and a line's record is loaded just for printing. Choosing repeats
 * its question until the number names a fitting line or the operator goes back, and can show the
 * list in between: deleted lines when reinstating, lines in use otherwise.
 */
#include "glentry/line_choice.h"

#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/text.h"
#include "glentry/asking.h"
#include "glentry/batch.h"
#include "glentry/statuses.h"
#include "platform/text_output.h"
#include "policystore/report_pager.h"

namespace qv::glentry {
namespace {

constexpr int RefusalRow = 10;
constexpr int DescriptionWidth = 70;

void PrintListedLine(Session& session, TextOutput& out, const ClassLine& line) {
  const Screen& screen = session.Screen;
  screen.Select(Color::Highlight);
  out.Print("Code Number" + PrintedNumber(line.BatchIntegers.LineNumber) + "  " +
            PrintedNumber(line.BatchSingles.ClassCode));
  screen.Select(Color::Emphasis);
  out.PrintLine(" Rev. " + line.BatchTexts.Revision.Text() + "  " +
                gl::NameOf(session.State.StatusNames, line.BatchIntegers.Status));
  screen.Select(Color::Normal);
  if (!IsBlank(line.BatchTexts.TerritoryName)) out.PrintLine(Left(line.BatchTexts.Description, DescriptionWidth));
  out.PrintLine();
}

void RefuseLine(Session& session, int number, SublineField field) {
  // Reinstating is refused with its own message while there are no fresh rates; with them, a wrong
  // number gets the same refusal as elsewhere.
  const bool reinstating = field == SublineField::ReinstateLine && !session.State.HasFreshRates();
  SetInserts(session, "Line" + SignedText(number));
  session.Machine.Console.Locate(RefusalRow, 1);
  session.Tell(reinstating ? Field::NoLineToReinstate : Field::NotOfThisSubline, {.KeyLabel1 = Field::PressReturn});
}

}  // namespace

bool IsListed(ListKind kind, LineStatus status) {
  // The comparison leans on the order of LineStatus: whatever stands at Deleted or after it counts
  // as deleted.
  return kind == ListKind::Deleted ? status >= LineStatus::Deleted : IsLineInUse(status);
}

void ListLines(Session& session, std::optional<Subline> subline, ListKind kind) {
  session.TellAfresh(Field::PauseHint);
  TextOutput out = TextOutput::ToScreen(session.Machine.Console);
  int count = 0;
  for (int number = 1; number <= session.State.PolicyIntegers.HighestLine; ++number) {
    const gl::LineIndexRow& row = session.State.LineIndex[number];
    // Without a subline, the last test lets the lines of all sublines through.
    if (row.LineRecord == 0 || !IsListed(kind, row.Status) || (subline && row.Subline != subline)) continue;
    PrintListedLine(session, out, LoadOneLine(session, number));
    ++count;
    PauseIfKeyPressed(session.Screen);
  }

  // This is a reference into the prompt table, so the total is cleared once shown and does not
  // linger in the prompt.
  std::string& total = session.Screen.Tables.Prompt(Field::RunTimeHint);
  total = count > 0 ? "Total Codes" + SignedText(count) : "No Codes Found";
  session.Tell(Field::RunTimeHint, {.KeyLabel1 = Field::PressReturn});
  total.clear();
}

std::optional<int> ChooseLine(Session& session, Subline subline, SublineField field) {
  const GlSharedState& state = session.State;
  const std::vector<int> in_force = LinesInForce(state, subline);
  if (in_force.size() == 1 && field != SublineField::ReinstateLine) return in_force.front();

  session.Screen.Tables.Row(Field::LineNumber).Count = state.PolicyIntegers.HighestLine;
  while (true) {
    int number = 0;
    session.AskAfresh(Field::LineNumber, number, {.KeyLabel3 = Field::ListLinesHint});
    if (session.Screen.Back()) return std::nullopt;
    if (session.Screen.Other()) {
      ListLines(session, subline, field == SublineField::ReinstateLine ? ListKind::Deleted : ListKind::InUse);
      continue;
    }
    const gl::LineIndexRow& row = state.LineIndex[number];
    // Whether the line is in force is not asked, since a deleted line has to be accepted for
    // reinstating.
    if (row.LineRecord != 0 && !IsLineEmpty(row.Status) && row.Subline == subline) return number;
    RefuseLine(session, number, field);
  }
}

}  // namespace qv::glentry
