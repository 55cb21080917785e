/*
 * Wraps the session's own questions so that the title line and the key hints are drawn first, and
 * holds the small setters for the titles and inserted words of those screens.
 */
#include "glentry/asking.h"

#include <cstdlib>

namespace qv::glentry {
namespace {

// Without items the field takes a typed value. Count can be negative, as the class code list sets
// it, so its size is what matters: -9 gives the hints of a one-key menu, -10 those of a long one.
Field KeysOf(const FieldRow& row) {
  constexpr int LongestOneKeyMenu = 9;
  if (row.Items.empty()) return Field::ValueKeys;
  return std::abs(row.Count) > LongestOneKeyMenu ? Field::LongMenuKeys : Field::MenuKeys;
}

}  // namespace

void StartQuestion(Session& session, Field field) {
  Screen& screen = session.Screen;
  session.ShowTitleLine();
  screen.PrintMarkup(screen.Tables.Prompt(KeysOf(screen.Tables.Row(field))));
  // Comes after the hints, so that whatever the caller prints next starts at the work area.
  screen.Console().Locate(screen.State.WorkAreaRow, 1);
}

bool Ask(Session& session, Field field, const Variable& variable, const Question& question) {
  StartQuestion(session, field);
  session.Ask(field, variable, question);
  return !session.Screen.Back();
}

bool AskAboutLine(Session& session, Field field, const Variable& variable, const Question& question) {
  StartQuestion(session, field);
  session.PrintCodeHeader(session.State.Current);
  session.Ask(field, variable, question);
  return !session.Screen.Back();
}

void Tell(Session& session, Field message) { session.TellAfresh(message, {.KeyLabel1 = Field::PressReturn}); }

void SetInserts(Session& session, std::string_view w, std::string_view x, std::string_view y) {
  ScreenTables& tables = session.Screen.Tables;
  tables.MarkupText(Insert::FirstWord) = w;
  tables.MarkupText(Insert::SecondWord) = x;
  tables.MarkupText(Insert::ThirdWord) = y;
}

void SetTitle(Session& session, std::string_view title) { session.Screen.State.ScreenTitle = title; }

void SetCoverageTitle(Session& session) {
  const auto& [first, second] = session.State.CoverageTitle;
  SetTitle(session, first.Text() + " " + second.Text());
}

void SetSublineTitle(Session& session, Subline subline) { SetTitle(session, session.State.SublineTitles[subline]); }

}  // namespace qv::glentry
