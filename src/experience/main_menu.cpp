/*
 * Leads the operator from line to action to procedure and hands over to the line menu. The choices
 * are kept in session.Menu, which the later steps and the line menu read, and the last key pressed
 * tells each loop whether to go on. F1 at the actions leads back to the list of lines.
 */
#include "experience/main_menu.h"

#include <string>

#include "experience/line_menu.h"
#include "experience/revision_date.h"
#include "experience/screens.h"
#include "experience/statement_line.h"
#include "screen/steps.h"

namespace qv::experience {
namespace {

const std::string MenuTitle = "Experience/Schedule Rating";

bool Left(const Screen& screen) { return screen.Back() || screen.Done(); }

void UseLineTitle(Session& session) {
  session.Screen.State.ScreenTitle = MenuTitle + " - " + std::string(session.ChosenTraits().Name);
}

bool ChooseLine(Session& session) {
  FlagWord entered;
  // Flags count from 0 in the order of session.Lines and mark the lines that have a procedure
  // stored.
  for (int item = 0; const ExperienceLine& line : session.Lines)
    entered.Set(item++, line.Items.Procedure != RatingProcedure::None);

  session.Screen.State.ScreenTitle = MenuTitle;
  ShowTitleAndScreen(session.Screen, Field::Line, session.Menu.ExperienceLineChoice,
                     {.KeyLabel2 = Field::WhenDone, .FlaggedItems = entered});
  // The credibility is held in the menu and not with a line, so one left from another line must
  // not carry over.
  if (session.Screen.Changed()) session.Menu.ScheduleCredibility = 0;
  return !Left(session.Screen);
}

bool ChooseAction(Session& session) {
  UseLineTitle(session);
  ShowTitleAndScreen(session.Screen, Field::Action, session.Menu.Action, {.KeyLabel2 = Field::WhenDone});
  return !Left(session.Screen);
}

void ChangeRevisionStep(Session& session) {
  AtStep(StatementLine::ChangeRevision, [&] {
    ChangeRevisionDate(session.Machine, session.Screen, session.Office, session.Plans, session.ChosenTraits().LineCode);
  });
}

void ChooseProcedure(Session& session) {
  MenuChoices& menu = session.Menu;
  RatingProcedure& stored = session.ChosenLine().Items.Procedure;
  UseLineTitle(session);
  // The stored procedure is the starting point for every action. Renewing takes it without asking,
  // and entering stores the answer with the line; for printing and calculating, a different answer
  // holds for this run alone.
  menu.Procedure = stored;
  if (menu.Action != MenuAction::Renew) ShowTitleAndScreen(session.Screen, Field::Procedure, menu.Procedure);
  if (menu.Action == MenuAction::Enter) stored = menu.Procedure;
}

void EnterLineMenu(Session& session) {
  // A line that has never been given a procedure stops here, for example when it is to be renewed.
  if (session.Menu.Procedure == RatingProcedure::None) return;
  AtStep(StatementLine::EnterLineMenu, [&] { RunLineMenu(session); });
}

void RunActions(Session& session) {
  while (ChooseAction(session)) {
    if (session.Menu.Action == MenuAction::ChangeRevision) {
      ChangeRevisionStep(session);
    } else {
      RunSteps(session.Screen, {[&] { ChooseProcedure(session); }, [&] { EnterLineMenu(session); }});
    }
    // Done anywhere below leaves the actions as well; any other ending shows them again.
    if (session.Screen.Done()) return;
  }
}

}  // namespace

void MainMenu(Session& session) {
  while (ChooseLine(session)) RunActions(session);
}

}  // namespace qv::experience
