#include "experience/rating_run.h"

#include <optional>

#include "common/picture.h"
#include "experience/modification.h"
#include "experience/screens.h"
#include "experience/statement_line.h"

namespace qv::experience {
namespace {

// The state's plan record, and the companion that its plan may need. Without its companion a plan keeps its own
// maximum.
struct PlanRecords {
  std::optional<PlanFileRecord> First;
  std::optional<PlanFileRecord> Companion;

  int MaximumSchedulePercent() const {
    if (Companion) return Companion->MaximumSchedulePercent;
    return First ? First->MaximumSchedulePercent : 0;
  }
};

void ReportMissingPlan(Screen& screen, const StateRating& rating) {
  ShowMessage(screen, Field::NoPlanRecord, rating.StateCode);
  ShowStandby(screen);
}

void ReportUnknownPlan(Console& console, const StateRating& rating) {
  console.Clear();
  console.Print("PROGRAM DOES NOT CONTAIN RATING PLAN " + rating.PlanId);
  ReadPlainLine(console);
}

std::optional<PlanFileRecord> ReadPlanDetails(Session& session, const std::string& key, StateRating& rating) {
  rating.PlanKey = key;
  std::optional<PlanFileRecord> record = session.Lookup().ReadPlanRecord(key);
  if (record) {
    rating.PlanName = record->Name;
  } else {
    ReportMissingPlan(session.Screen, rating);
  }
  return record;
}

void RateExperience(Session& session, PlanRecords& plans, StateRating& rating) {
  if (const std::optional<std::string> key = CompanionKey(rating.PlanId, rating.PlanKey, rating.Line)) {
    // A missing companion is reported, and rates nothing: from empty data its part would divide by a ratio of 0.
    plans.Companion = ReadPlanDetails(session, *key, rating);
  }
  const std::optional<RatingResults> results = AtStep(StatementLine::RateByPlan, [&] {
    return RateByPlan(rating.PlanId, {rating.Line, session.ChosenLine(), rating.StateCode}, plans.First->Data,
                      plans.Companion ? &plans.Companion->Data : nullptr);
  });
  if (results) {
    rating.Results = *results;
  } else {
    ReportUnknownPlan(session.Screen.Console(), rating);
  }
}

void TotalSchedule(const LineItems& items, int maximum_percent, float credibility, StateRating& rating) {
  rating.Results.ScheduleMod =
      ComputeScheduleMod(items.ScheduleTotal, {rating.PlanId, rating.StateCode, maximum_percent, credibility});
}

void ShowModification(Console& console, int row, std::string_view kind, const ShownModification& mod) {
  console.PrintAt(row, 1, std::string(kind) + " Modification " + (mod.Debit ? "Debit" : "Credit"));
  console.PrintAt(row, 50, Picture("##.###   (##.###)", mod.Value, mod.Factor));
}

void ShowPart(Screen& screen, int row, std::string_view heading, const StateRating& rating, RatedPart part) {
  screen.Console().Locate(row, 1);
  screen.Print(Color::Emphasis, heading);
  screen.Select(Color::Normal);
  ShowModification(screen.Console(), row + 1, "Experience", rating.Experience(part));
  ShowModification(screen.Console(), row + 2, "Schedule", rating.Schedule());
}

void ShowModifications(Screen& screen, const StateRating& rating) {
  const bool by_parts =
      rating.Line == Line::AutoLiability && rating.Results[RatedPart::PublicAndZone].ExperienceMod != 0.0F;
  ShowTitle(screen);
  screen.Console().PrintAt(9, 1, rating.StateName);
  ShowPart(screen, 11, by_parts ? "All Other " : "", rating, RatedPart::AllOther);
  if (by_parts) ShowPart(screen, 15, rating.InNewYork() ? "ZONE " : "Public & Zone ", rating, RatedPart::PublicAndZone);
  if (by_parts && rating.InNewYork()) ShowPart(screen, 19, "Public ", rating, RatedPart::Public);
  screen.Console().Locate(6, 1);
  RunScreen(screen, Field::PressReturn);
}

}  // namespace

StateRating RateState(Session& session, const PolicyState& state) {
  const MenuChoices& menu = session.Menu;
  const ExperienceLine& line = session.ChosenLine();
  // Every state starts from empty results, so that no figure of the state rated before shows in this one's.
  StateRating rating{.Line = menu.ExperienceLineChoice, .StateName = state.Name, .StateCode = state.Code};
  PlanRecords plans;
  if (const std::optional<RatingPlanIndexRecord> revision = PlanInEffect(session, state.Code)) {
    rating.PlanId = revision->PlanId;
    plans.First = ReadPlanDetails(session, revision->PlanKey, rating);
  } else {
    ReportMissingPlan(session.Screen, rating);
  }
  if (!plans.First) {
    for (PartResults& part : rating.Results.Parts) part.ExpectedRatio = 1;
  }

  // An expected loss ratio on file lets even a schedule-only run work out the credibility that it needs.
  const bool calculates = RatesExperience(menu.Procedure) || line.LossCostElrGiven;
  if (calculates && plans.First) RateExperience(session, plans, rating);
  if (RatesSchedule(menu.Procedure)) {
    // The typed credibility stays for every state of the run: a state without a plan does not wipe it for the next.
    const float credibility = calculates ? rating.Results[RatedPart::AllOther].Credibility : menu.ScheduleCredibility;
    TotalSchedule(line.Items, plans.MaximumSchedulePercent(), credibility, rating);
  }
  return rating;
}

void RateStates(Session& session, const PolicyStateList& states) {
  for (const PolicyState& state : states) {
    const StateRating rating = RateState(session, state);
    AtStep(StatementLine::ShowModifications, [&] { ShowModifications(session.Screen, rating); });
  }
}

}  // namespace qv::experience
