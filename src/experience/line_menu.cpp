/*
 * Runs the action chosen in the main menu on the chosen line. RunLineMenu builds the state list
 * first, since classifying the plans needs it, and then a LineEntry that refers into the session,
 * so what the steps change through it is the session's own line. Entering goes through the
 * questions as steps and ends in Calculate, which reads premiums, saves and rates; renewing moves
 * the line's years on and then goes through the same entry. The line, the plan kinds and the
 * procedure decide which questions are left out.
 */
#include "experience/line_menu.h"

#include <string>

#include "experience/modification.h"
#include "experience/premium_intake.h"
#include "experience/print_menu.h"
#include "experience/rating_run.h"
#include "experience/schedule_entry.h"
#include "experience/screens.h"
#include "experience/state_list.h"
#include "experience/year_screens.h"
#include "screen/steps.h"

namespace qv::experience {
namespace {

// What each line does in a way of its own.
struct LineMenu {
  void (*ReadPremiums)(Session&, PolicyStateList&);
  void (*Renew)(ExperienceLine&);
};
constexpr LineMenu GlLineMenu{ReadGlLinePremiums, RenewGlExperience};
constexpr LineMenu AutoLiabLineMenu{ReadAutoLinePremiums, RenewExperience};
constexpr LineMenu AutoPdLineMenu{ReadAutoLinePremiums, RenewExperience};
constexpr LineMenu GarageLiabLineMenu{ReadGarageLinePremiums, RenewExperience};
constexpr LineMenu GaragePdLineMenu{ReadGarageLinePremiums, RenewExperience};
// Entries stand in the order of the Line values, starting with GeneralLiability at 1. Line::None
// has no entry, so a line must have been chosen before this table is indexed.
constexpr ByLine<LineMenu> LineMenus{
    {GlLineMenu, AutoLiabLineMenu, AutoPdLineMenu, GarageLiabLineMenu, GaragePdLineMenu}};

// General liability and every loss cost plan start from the current premium, which only a rated coverage has.
bool LacksCurrentPremium(const Session& session, const LineEntry& entry) {
  // For example, an auto line with nothing but premium plans goes ahead without a rated coverage,
  // while a single loss cost state among them is enough to require one.
  const bool needed = entry.Line == Line::GeneralLiability || entry.PlanKinds.LossCost;
  return needed && RatesExperience(session.Menu.Procedure) &&
         !session.Policy.CoverageTable.Has(session.ChosenTraits().CoverageRow);
}

std::string_view CoverageText(Coverage coverage) { return coverage == Coverage::Garage ? "" : CoverageName(coverage); }

void AskExpectedLossRatio(Screen& screen, const LineEntry& entry) {
  // A mixture of premium and loss cost plans still gets the question, because OnlyPremium is then
  // false.
  if (!RatesExperience(entry.Data.Items.Procedure) || entry.PlanKinds.OnlyPremium()) return;
  screen.State.ScreenTitle = entry.Name();
  ShowTitleAndScreen(screen, Field::LossCostElr, entry.Data.LossCostElr);
}

void AskDevelopmentTable(Screen& screen, const LineEntry& entry) {
  const bool general = entry.Line == Line::GeneralLiability;
  // General liability has a table for loss cost plans alone, and it is A. The other liability
  // lines get A when their plans are all premium plans and B once a loss cost plan is among them;
  // physical damage gets no question.
  const bool has_tables = general ? entry.PlanKinds.LossCost : TraitsOf(entry.Line).IsLiability();
  if (!has_tables || !RatesExperience(entry.Data.Items.Procedure)) return;
  const std::string table = general || entry.PlanKinds.OnlyPremium() ? "A" : "B";
  screen.Tables.Prompt(Field::DevelopmentTable) = R"(SELECT \1TABLE )" + table + R"( \0LOSS DEVELOPMENT \1FACTORS.\0)";
  screen.State.ScreenTitle = entry.Name();
  ShowTitleAndScreen(screen, Field::DevelopmentTable, entry.Data.Items.DevelopmentTable);
}

void AskMethod(Screen& screen, const LineEntry& entry) {
  if (entry.Line != Line::GeneralLiability) return;
  screen.State.ScreenTitle = "Experience Rating - " + entry.Name();
  ShowTitleAndScreen(screen, Field::Method, entry.Data.Items.Method);
}

bool UsesIndianaSchedule(const Session& session) {
  if (session.Menu.ExperienceLineChoice != Line::GeneralLiability || session.Policy.StateCode != Indiana) return false;
  const std::optional<RatingPlanIndexRecord> plan = PlanInEffect(session, Indiana);
  // PlanInEffect can come back empty, so the plan is tested before its id is read. An Indiana
  // policy under another plan gets the ordinary schedule.
  return plan && plan->PlanId == plan_id::GlIndiana;
}

void ScheduleRatingStep(Session& session, const LineEntry& entry) {
  if (UsesIndianaSchedule(session)) {
    EnterIndianaSchedule(session.Screen, entry.Data.Items);
  } else {
    EnterScheduleRating(session.Screen, entry, session.Menu.ScheduleCredibility);
  }
}

void Save(Session& session) { session.File.SaveExperienceFile(session.Menu.ExperienceLineChoice, session.Lines); }

void Calculate(Session& session, PolicyStateList& states) {
  if (RatesExperience(session.Menu.Procedure))
    LineMenus[session.Menu.ExperienceLineChoice].ReadPremiums(session, states);
  // Saving comes before RateStates, so changes that rating might make to the lines are not part of
  // this save.
  Save(session);
  RateStates(session, states);
}

void EnterLine(Session& session, const LineEntry& entry, PolicyStateList& states) {
  Screen& screen = session.Screen;
  RunSteps(screen, {[&] { AskExpectedLossRatio(screen, entry); }, [&] { AskDevelopmentTable(screen, entry); },
                    [&] { AskMethod(screen, entry); }, [&] { EnterExperienceYears(screen, entry); },
                    [&] { ScheduleRatingStep(session, entry); }, [&] { Calculate(session, states); }});
}

bool ConfirmRenewal(Screen& screen, const ExperienceLine& line) {
  ScreenTables& tables = screen.Tables;
  tables.MarkupText(Insert::CurrentEffectiveDate) = line.Current.Date;
  tables.MarkupText(Insert::LatestEffectiveDate) = line.Years[Year::Latest].Policy.Date;
  tables.MarkupText(Insert::SecondLatestEffectiveDate) = line.Years[Year::SecondLatest].Policy.Date;
  tables.MarkupText(Insert::ThirdLatestEffectiveDate) = line.Years[Year::ThirdLatest].Policy.Date;
  // Starts unanswered, so that nothing but an explicit Yes lets the caller renew; otherwise the
  // line stays as it was.
  YesOrNo answer = YesOrNo::Unanswered;
  ShowTitleAndScreen(screen, Field::ConfirmRenewal, answer, {.KeyLabel1 = Field::RenewalDates});
  return answer == YesOrNo::Yes;
}

void Renew(Session& session, const LineEntry& entry) {
  LineMenus[entry.Line].Renew(entry.Data);
  // The years in use have to move together with the data, or they would describe the wrong years.
  // Saving comes last so that the file gets both.
  ShiftYearsInUse(entry.Data.YearsInUse);
  Save(session);
}

}  // namespace

void RunLineMenu(Session& session) {
  PolicyStateList states = BuildStateList(session);
  const LineEntry entry{session.Menu.ExperienceLineChoice, session.ChosenLine(), ClassifyStatePlans(session, states),
                        session.Policy.StateCode, session.Policy.InceptionDate};
  const MenuAction action = session.Menu.Action;
  // Tested before the action is looked at, so it holds back printing and renewing as well as
  // entering.
  if (LacksCurrentPremium(session, entry)) {
    ShowMessage(session.Screen, Field::RateFirst, CoverageText(session.ChosenTraits().CoverageRow));
  } else if (action == MenuAction::Enter) {
    EnterLine(session, entry, states);
  } else if (action == MenuAction::Print) {
    PrintMenu(session, states);
    // The main menu reads the last answer to decide whether to leave the list of actions, so the
    // one left by the print menu is replaced here.
    session.Screen.SetAnswer("");
  } else if (action == MenuAction::Calculate) {
    Calculate(session, states);
  } else if (action == MenuAction::Renew && ConfirmRenewal(session.Screen, entry.Data)) {
    Renew(session, entry);
    EnterLine(session, entry, states);
  }
}

}  // namespace qv::experience
