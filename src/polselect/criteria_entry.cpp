/*
 * Runs the screens on which the operator switches criteria on and fills in their values.
 * ChooseCriteria changes the flags, and EnterSelectionCriteria then asks only for the criteria
 * whose flags are set. Values are written straight into the caller's SelectionCriteria, so they
 * are offered again the next time.
 */
#include "polselect/criteria_entry.h"

#include <functional>
#include <optional>

#include "common/dates.h"
#include "polselect/calendar.h"
#include "polselect/session.h"
#include "screen/steps.h"
#include "services/date_entry.h"

namespace qv::polselect {
namespace {

constexpr float LargestPremium = 100E6F;

// Asks until the date is valid, so that no refused date is kept. Nothing, and the answer F1, when the operator backs
// out; Backspace out of the first digit backs out too, rather than keeping a date that was never checked. F2 keeps it.
std::optional<std::string> AskDate(Screen& screen, std::string_view which, const std::string& offered) {
  // Set once, ahead of the loop, as the same wording serves every retry. Each retry offers the
  // original date again, not the refused one.
  screen.Tables.MarkupText(Insert::DateBound) = which;
  for (;;) {
    screen.ShowScreenTitle();
    screen.DriveScreen(Field::InceptionDate);
    std::string text = OvertypeDate(screen, offered);
    if (screen.Answer() == EditKeys::Backspace.Text()) screen.SetAnswer(KeyToken1);
    if (screen.Back()) return std::nullopt;
    if (IsValidDate(ParseDate(text))) return text;
    screen.DriveScreen(Field::InvalidDate, {}, {.KeyLabel1 = Field::AnyKey});
  }
}

void AskInceptionDates(Screen& screen, const Clock& clock, SelectionCriteria& criteria) {
  std::string& beginning = criteria.BeginningDate;
  // The cutoff is kept only as an age, so its text is worked out anew: age 0 offers today's date,
  // age 10 the date ten days ago.
  std::string cutoff = TodayDayNumber(clock, criteria.CutoffAge).ShortText();
  RunSteps(screen, {[&] { beginning = AskDate(screen, "Beginning", beginning).value_or(beginning); },
                    [&] { cutoff = AskDate(screen, "Cutoff", cutoff).value_or(cutoff); }});
  // Both ages are recomputed even after backing out, from whichever dates then stand. For the
  // beginning date, which is kept as text, this brings the age up to the current day.
  criteria.BeginningAge = AgeOf(clock, CalendarDate::Of(beginning));
  criteria.CutoffAge = AgeOf(clock, CalendarDate::Of(cutoff));
}

void AskPremium(Screen& screen, std::string_view which, float& bound) {
  screen.Tables.MarkupText(Insert::PremiumBound) = which;
  screen.ShowScreenTitle();
  screen.DriveScreen(Field::Premium, bound, {.LowerLimit = 0, .UpperLimit = LargestPremium});
}

void AskPremiums(Screen& screen, SelectionCriteria& criteria) {
  RunSteps(screen, {[&] { AskPremium(screen, "Minimum", criteria.MinimumPremium); },
                    [&] { AskPremium(screen, "Maximum", criteria.MaximumPremium); }});
}

void AskChoice(Screen& screen, Field menu, int& choice) {
  screen.ShowScreenTitle();
  screen.DriveScreen(menu, choice);
}

void AskStatus(Screen& screen, int& status) {
  // Index 0 is "ALL" in the StatusList and no item of this menu, so it starts at the first status,
  // as does an index beyond the menu's rows.
  if (status < 1 || status > screen.Tables.Row(Field::Status).Count) status = 1;
  AskChoice(screen, Field::Status, status);
}

void AskText(Screen& screen, Field field, std::string& text) {
  screen.ShowScreenTitle();
  screen.DriveScreen(field, text);
  // Backing out keeps the earlier text, since the answer is then a key and not an entry.
  if (!screen.Back()) text = screen.Answer();
}

// A criterion that is not in force is passed over, in whichever direction the operator is going.
std::function<void()> StepIfSelected(Flags<Criterion> in_force, Criterion criterion, std::function<void()> ask) {
  if (in_force.Has(criterion)) return ask;
  // The empty step leaves the screen's answer as it was, so the key that led here still tells the
  // direction.
  return [] {};
}

}  // namespace

void ChooseCriteria(Screen& screen, Flags<Criterion>& in_force) {
  for (;;) {
    Criterion chosen{};
    screen.ShowScreenTitle();
    screen.DriveScreen(Field::CriteriaMenu, chosen,
                       {.KeyLabel2 = Field::WhenDone, .FlaggedItems = FlagWord::FromStored(in_force.Stored() >> 1)});
    if (screen.Back() || screen.Done()) return;
    // Takes effect at once, so leaving with F1 does not undo the switches already made.
    in_force.Set(chosen, !in_force.Has(chosen));
  }
}

void EnterSelectionCriteria(Screen& screen, const Clock& clock, SelectionCriteria& criteria) {
  // The steps keep the menu's order. Those not in force still take a place in the list, and their
  // stored values stay untouched.
  const Flags<Criterion> in_force = criteria.InForce;
  using enum Criterion;
  RunSteps(
      screen,
      {StepIfSelected(in_force, InceptionDate, [&] { AskInceptionDates(screen, clock, criteria); }),
       StepIfSelected(in_force, Premium, [&] { AskPremiums(screen, criteria); }),
       StepIfSelected(in_force, Status, [&] { AskStatus(screen, criteria.Status); }),
       StepIfSelected(in_force, Producer, [&] { AskText(screen, Field::Producer, criteria.Producer); }),
       StepIfSelected(in_force, RatingState, [&] { AskChoice(screen, Field::RatingState, criteria.RatingState); }),
       StepIfSelected(in_force, ZipCode, [&] { AskText(screen, Field::ZipCode, criteria.ZipCode); }),
       StepIfSelected(in_force, PolicyNumber, [&] { AskText(screen, Field::PolicyNumber, criteria.PolicyNumber); })});
}

}  // namespace qv::polselect
