#include "polselect/criteria_entry.h"

#include <array>
#include <optional>

#include "common/checked.h"
#include "common/dates.h"
#include "polselect/calendar.h"
#include "polselect/session.h"
#include "screen/steps.h"

namespace qv::polselect {
namespace {

constexpr float LargestPremium = 100E6F;

// Overtypes the digits of `text`. False when the operator backed out of the first one.
bool EditDate(Screen& screen, std::string& text) {
  constexpr int Column = 5;
  constexpr std::array DigitOffsets = {0, 1, 3, 4, 6, 7};
  Console& console = screen.Console();
  const int row = console.Row();
  screen.Select(Color::Highlight);
  console.SetCursor(CursorShape::Underline);
  int digit = 0;
  while (InTable(DigitOffsets, digit)) {
    console.Overwrite(row, Column, text);
    console.Locate(row, Column + At(DigitOffsets, digit));
    const std::string key = ReadKeyOrToken(console);
    if (key == EditKeys::Return.Text() || key == KeyToken2) break;
    if (key == EditKeys::Backspace.Text() || key == KeyToken1) --digit;
    if (Key{key.front()}.IsDigit()) At(text, At(DigitOffsets, digit++)) = key.front();
  }
  console.Overwrite(row, Column, text);
  console.SetCursor(CursorShape::Hidden);
  return digit >= 0;
}

// Asks until the date is valid. Nothing, and the answer F1, when the operator backs out.
std::optional<std::string> AskDate(Screen& screen, std::string_view which, const std::string& offered) {
  screen.Tables.MarkupText(DateWord) = which;
  for (;;) {
    screen.ShowScreenTitle();
    screen.DriveScreen(Field::InceptionDate);
    std::string text = offered;
    const bool entered = EditDate(screen, text);
    screen.SetAnswer(entered ? text : KeyToken1);
    if (!entered) return std::nullopt;
    if (IsValidDate(ParseDate(text))) return text;
    screen.DriveScreen(Field::InvalidDate, {}, {.KeyLabel1 = Field::AnyKey});
  }
}

void AskInceptionDates(Screen& screen, const Clock& clock, SelectionCriteria& criteria) {
  std::string& beginning = criteria.BeginningDate;
  std::string cutoff = TodayDayNumber(clock, criteria.CutoffAge).ShortText();
  RunSteps(screen, {[&] { beginning = AskDate(screen, "Beginning", beginning).value_or(beginning); },
                    [&] { cutoff = AskDate(screen, "Cutoff", cutoff).value_or(cutoff); }});
  criteria.BeginningAge = AgeOf(clock, CalendarDate::Of(beginning));
  criteria.CutoffAge = AgeOf(clock, CalendarDate::Of(cutoff));
}

void AskPremium(Screen& screen, std::string_view which, float& bound) {
  screen.Tables.MarkupText(BoundWord) = which;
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
  if (status < 1 || status > screen.Tables.Row(Field::Status).Count) status = 1;
  AskChoice(screen, Field::Status, status);
}

void AskText(Screen& screen, Field field, std::string& text) {
  screen.ShowScreenTitle();
  screen.DriveScreen(field, text);
  if (!screen.Back()) text = screen.Answer();
}

}  // namespace

void ChooseCriteria(Screen& screen, Flags<Criterion>& in_force) {
  for (;;) {
    Criterion chosen{};
    screen.ShowScreenTitle();
    screen.DriveScreen(Field::CriteriaMenu, chosen,
                       {.KeyLabel2 = Field::WhenDone, .FlaggedItems = FlagWord::FromStored(in_force.Stored() >> 1)});
    if (screen.Back() || screen.Done()) return;
    in_force.Set(chosen, !in_force.Has(chosen));
  }
}

void EnterSelectionCriteria(Screen& screen, const Clock& clock, SelectionCriteria& criteria) {
  const auto StepIfSelected = [&](Criterion criterion, auto ask) {
    return [&, criterion, ask] {
      if (criteria.InForce.Has(criterion)) ask();
    };
  };
  using enum Criterion;
  RunSteps(screen,
           {StepIfSelected(InceptionDate, [&] { AskInceptionDates(screen, clock, criteria); }),
            StepIfSelected(Premium, [&] { AskPremiums(screen, criteria); }),
            StepIfSelected(Status, [&] { AskStatus(screen, criteria.Status); }),
            StepIfSelected(Producer, [&] { AskText(screen, Field::Producer, criteria.Producer); }),
            StepIfSelected(RatingState, [&] { AskChoice(screen, Field::RatingState, criteria.RatingState); }),
            StepIfSelected(ZipCode, [&] { AskText(screen, Field::ZipCode, criteria.ZipCode); }),
            StepIfSelected(PolicyNumber, [&] { AskText(screen, Field::PolicyNumber, criteria.PolicyNumber); })});
}

}  // namespace qv::polselect
