/*
 * Asks where the report goes and which printouts it holds, then prints worksheets for the chosen
 * line, state by state. PrintMenu loops over these steps until the operator is done. The
 * destination and the chosen types live in the session's HandOff, so a second round starts from
 * the last choices. States are rated anew for each report, so it shows the experience as it stands
 * then.
 */
#include "experience/print_menu.h"

#include "common/text.h"
#include "experience/rating_run.h"
#include "experience/screens.h"
#include "experience/statement_line.h"
#include "experience/worksheet.h"
#include "policystore/report_pager.h"

namespace qv::experience {
namespace {

// The screen is not cleared between choices, so each hint is long enough to cover the others.
Question PrintoutQuestion(ScreenTables& tables, FlagWord chosen, bool removing) {
  Question question{.KeyLabel1 = Field::PrintoutHint, .FlaggedItems = chosen};
  // The question names its label by field, so the text must be in the tables before the screen
  // runs.
  std::string& hint = tables.Prompt(Field::PrintoutHint);
  hint = R"(  \1\S \0Type)" + Blanks(11);
  if (removing) {
    hint = R"(  \5\Q \0Type)" + Blanks(11) + tables.Prompt(Field::WhenDone) + Blanks(23);
    question.KeyLabel2 = Field::SilentLabel;
  } else if (chosen.Any()) {
    hint += R"(To \1Print\0 \J \1F2     \0To \1\Q \0\J \1F3)";
    question.KeyLabel2 = question.KeyLabel3 = Field::SilentLabel;
  } else {
    hint += Blanks(42);
  }
  return question;
}

// Ends with F1, or with at least one type chosen.
void ChoosePrintoutTypes(Screen& screen, FlagWord& chosen) {
  ShowTitle(screen);
  for (bool removing = false;;) {
    // Removing the last type falls back to adding, as nothing is left to remove.
    removing = removing && chosen.Any();
    int type = 0;
    RunScreen(screen, Field::PrintoutType, type, PrintoutQuestion(screen.Tables, chosen, removing));
    if (screen.Other()) {
      removing = true;
    } else if (type != 0) {
      // Types count from 1 on the screen and from 0 in the flags: type 3 is flag 2.
      chosen.Set(type - 1, !removing);
    } else if (removing) {
      // An empty entry first leaves removal; another one, back in adding, ends the choice.
      removing = false;
    } else if (chosen.Any() || screen.Back()) {
      return;
    }
  }
}

ReportPager StartReport(Session& session) {
  const HandOff& hand_off = session.HandOff;
  const PolicyHeaderFields& policy = session.Policy;
  PageStyle style = PageStyleFor(session.Office, hand_off.ReportDestination);
  style.UsesLastLine = true;
  return ReportPager(session.Machine, session.Screen, style,
                     {"EX", policy.InsuredName, policy.PolicyNumber, policy.StateCode, hand_off.OperatorId},
                     session.Office.Drives.Work + hand_off.DelayedPrintFile);
}

void PrintWorksheets(Session& session, const PolicyStateList& states, ReportPager& report) {
  for (const PolicyState& state : states) {
    PrintWorksheet(report, session.ChosenLine(), RateState(session, state), session.Menu.Procedure,
                   session.HandOff.PrintSections);
  }
}

void EndReport(Screen& screen, ReportPager& report) {
  // Keys struck during printing would otherwise answer the PressReturn screen at once.
  screen.Console().DiscardKeys();
  report.EndPage();
  if (report.OnScreen()) {
    report.PrintLine();
    RunScreen(screen, Field::PressReturn);
  }
  // The form feed is all that ends this report, also in the delayed-print file.
  report.Output().Close();
}

void PrintReport(Session& session, const PolicyStateList& states) {
  if (session.HandOff.ReportDestination == PrintDestination::Screen) {
    ShowTitleAndScreen(session.Screen, Field::PauseHint);
  } else {
    ShowStandby(session.Screen);
  }
  ReportPager report = AtStep(StatementLine::StartReport, [&] { return StartReport(session); });
  AtStep(StatementLine::PrintWorksheets, [&] { PrintWorksheets(session, states, report); });
  AtStep(StatementLine::EndReport, [&] { EndReport(session.Screen, report); });
}

}  // namespace

void PrintMenu(Session& session, const PolicyStateList& states) {
  Screen& screen = session.Screen;
  for (;;) {
    ShowTitleAndScreen(screen, Field::PrintDestination, session.HandOff.ReportDestination,
                       {.KeyLabel2 = Field::WhenDone});
    if (screen.Done()) return;
    // Going back here asks for the destination again; leaving the menu takes Done.
    if (screen.Back()) continue;
    ChoosePrintoutTypes(screen, session.HandOff.PrintSections);
    // ChoosePrintoutTypes can return on Back with types still chosen, so the key, not the flags,
    // decides whether to print.
    if (!screen.Back()) session.Errors.GuardPrint([&] { PrintReport(session, states); });
  }
}

}  // namespace qv::experience
