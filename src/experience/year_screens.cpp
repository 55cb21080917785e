/*
 * Takes a line through its experience years: the operator picks a year from a list, and a chain of
 * screens then fills in that year. The chain is built first and run afterwards, with the line, its
 * plan and rating method, and the year's slot deciding which steps it has. The steps write into
 * the entry's data through references. A year counts through its bit in YearsInUse, settled after
 * its screens.
 */
#include "experience/year_screens.h"

#include <optional>
#include <vector>

#include "common/dates.h"
#include "common/number_text.h"
#include "common/picture.h"
#include "common/text.h"
#include "experience/date_editor.h"
#include "experience/loss_entry.h"
#include "experience/screens.h"
#include "screen/steps.h"

namespace qv::experience {
namespace {

constexpr Question PremiumLimits{.LowerLimit = 0, .UpperLimit = LargestAmount};

// Where the premiums of one kind of risk stand on the premium page.
struct PremiumColumn {
  experience::Risk Risk;
  int Column;
};
constexpr PremiumColumn AutoColumns[] = {{Risk::Public, 25}, {Risk::Zone, 44}, {Risk::AllOther, 65}};
constexpr PremiumColumn GarageColumns[] = {{Risk::AllOther, 29}};

// A place on the page together with the amount shown there. Premium is a reference, so a copy of
// the cell still reads and writes the same amount.
struct PremiumCell {
  int Row;
  int Column;
  float& Premium;
};

void ShowPremium(Screen& screen, const PremiumCell& cell) {
  // Twelve columns cover the ten that AskPremium blanks and still stop short of the next premium:
  // from column 25 they reach 36, and the next starts at 44.
  screen.Console().PrintAt(cell.Row, cell.Column, PadRight(Picture("########", cell.Premium), 12));
}

void AskPremium(Screen& screen, const PremiumCell& cell) {
  screen.Console().PrintAt(cell.Row, cell.Column, Blanks(10));
  AskAt(screen, cell.Row, cell.Column, Field::Amount, cell.Premium, PremiumLimits);
  ShowPremium(screen, cell);
}

// Entered with F1, the page starts at its last premium.
void EnterPremiums(Screen& screen, Field page, std::span<const PremiumColumn> columns, LineAmounts& amounts) {
  ShowTitleAndScreen(screen, page);
  Steps steps;
  for (const PremiumRow row : AllPremiumRows) {
    for (const PremiumColumn& column : columns) {
      const PremiumCell cell{10 + 2 * Index(row), column.Column, amounts.Premiums[column.Risk][row]};
      ShowPremium(screen, cell);
      // The step runs after this loop has moved on, so it holds the cell by value; a reference to
      // the loop's own cell would dangle.
      steps.emplace_back([&screen, cell] { AskPremium(screen, cell); });
    }
  }
  RunSteps(screen, steps);
}

// The screens of one experience year.
class YearScreens {
 public:
  YearScreens(Screen& screen, const LineEntry& entry, Year slot)
      : screen_(screen), entry_(entry), slot_(slot), year_(entry.Data.Years[slot]) {}

  void Run() {
    if (entry_.Line == Line::GeneralLiability) {
      AddGlPolicy();
    } else {
      steps_.emplace_back([this] { EnterInceptionDate(entry_.Name()); });
      if (!entry_.PlanKinds.OnlyLossCost()) AddPremiums();
    }
    if (TraitsOf(entry_.Line).IsLiability()) AddQuestion(Field::BasicLimitsCap, year_.AdjustedToBasicLimits);
    AddQuestion(Field::MaxSingleLossCap, year_.AdjustedToMaxSingleLoss);
    AddLosses();
    RunStepsFrom(screen_, 0, steps_);
  }

 private:
  void AddQuestion(Field field, auto& value, const Question& question = {}) {
    // The question is copied because callers pass temporaries. The value is held by reference, so
    // it must be something that lives until Run has finished, not a local of the caller.
    steps_.emplace_back([this, field, &value, question] { ShowTitleAndScreen(screen_, field, value, question); });
  }

  void AddGlPolicy() {
    const bool average = entry_.Data.Items.Method == RatingMethod::PresentAverageRate;
    // The current exposure and its unit belong to the line and not to one year, so they are asked
    // with the latest year alone.
    if (average && slot_ == Year::Latest) {
      steps_.emplace_back([this] {
        screen_.State.ScreenTitle = "Experience Rating - General Liability - Average";
        ShowTitleAndScreen(screen_, Field::CurrentExposure, entry_.Data.Current.Amounts.Exposure,
                           {.LowerLimit = 1, .UpperLimit = LargestAmount});
      });
      AddQuestion(Field::ExposureUnit, entry_.Data.ExposureUnit);
    }
    steps_.emplace_back([this, average] { EnterInceptionDate(average ? "GL - Average" : "GL - Standard"); });
    AddQuestion(Field::PolicyType, year_.Policy.Type);
    steps_.emplace_back([this] {
      // Tested when the step runs, since the type is answered one step earlier. For another type
      // the step shows no screen.
      if (year_.Policy.Type == PolicyType::ClaimsMade)
        ShowTitleAndScreen(screen_, Field::ClaimsMadeYear, year_.Policy.ClaimsMadeYear);
    });
    if (average) AddQuestion(Field::YearExposure, year_.Policy.Amounts.Exposure);
  }

  void AddPremiums() {
    LineAmounts& amounts = year_.Policy.Amounts;
    if (entry_.Line == Line::AutoLiability) {
      steps_.emplace_back([this, &amounts] { EnterPremiums(screen_, Field::AutoPremiums, AutoColumns, amounts); });
    } else if (entry_.Line == Line::GarageLiability) {
      steps_.emplace_back([this, &amounts] { EnterPremiums(screen_, Field::GaragePremiums, GarageColumns, amounts); });
    } else {
      if (entry_.Line == Line::AutoPd)
        AddQuestion(Field::PublicSubjectPremium, amounts.SubjectPremiums[Risk::Public], PremiumLimits);
      AddQuestion(Field::OtherSubjectPremium, amounts.SubjectPremiums[Risk::AllOther], PremiumLimits);
    }
  }

  void AddLosses() {
    for (const Risk risk : TraitsOf(entry_.Line).Risks) {
      steps_.emplace_back([this, risk] { EnterLosses(screen_, entry_.Line, risk, year_.LossTables[risk]); });
    }
  }

  // Experience ends a year before the current policy begins, so the latest year began two years back.
  std::string ProposedDate() const {
    if (NumberValue(year_.Policy.Date) != 0) return year_.Policy.Date;
    // The 100 keeps the sum positive across a turn of the century: an inception year of 1 and a
    // slot index of 0 give 1 + 100 - 2 - 0 = 99, where -1 would come out without it.
    const int year = ParseDate(entry_.InceptionDate).Year + 100 - 2 - Index(slot_);
    return PadRight(entry_.InceptionDate, 6) + ZeroPadded(year, 2);
  }

  void EnterInceptionDate(std::string_view subtitle) {
    screen_.State.ScreenTitle = std::string(YearLabel(slot_)) + " Experience Year  - " + std::string(subtitle);
    ShowTitleAndScreen(screen_, Field::InceptionDate);
    // Without a date from the editor the stored one stays as it was; the proposal by itself is not
    // kept.
    if (const std::optional<std::string> date = EditDate(screen_, ProposedDate())) year_.Policy.Date = *date;
  }

  Screen& screen_;
  const LineEntry& entry_;
  Year slot_;
  ExperienceYear& year_;
  Steps steps_;
};

// Backing out of a year's first screen takes the year out of use.
void ExperienceYearScreens(Screen& screen, const LineEntry& entry, Year year) {
  const std::string title = screen.State.ScreenTitle;
  YearScreens(screen, entry, year).Run();
  // Back has to be read before the next line replaces the answer. The replacement keeps the key
  // that ended this year from also ending the list, whose loop tests Back and Done.
  entry.Data.YearsInUse.Set(Index(year), !screen.Back());
  screen.SetAnswer("");
  screen.State.ScreenTitle = title;
}

std::optional<Year> ChooseYear(Screen& screen, std::string_view prompt, FlagWord in_use) {
  Question question{.KeyLabel2 = Field::WhenDone, .FlaggedItems = in_use};
  if (in_use.Any()) question.KeyLabel3 = Field::DeleteYearHint;
  int item = 0;
  screen.Tables.Prompt(Field::Year) = prompt;
  ShowTitleAndScreen(screen, Field::Year, item, question);
  if (item == 0) return std::nullopt;
  return static_cast<Year>(item - 1);
}

}  // namespace

void EnterExperienceYears(Screen& screen, const LineEntry& entry) {
  if (!RatesExperience(entry.Data.Items.Procedure)) return;
  FlagWord& in_use = entry.Data.YearsInUse;
  screen.State.AnswerPrefix.clear();
  while (!screen.Back() && !screen.Done()) {
    if (const auto year = ChooseYear(screen, R"(Select The \1Experience Year\0)", in_use)) {
      ExperienceYearScreens(screen, entry, *year);
    } else if (screen.Other()) {
      const auto unwanted = ChooseYear(screen, R"(Select The Experience Year To \1Delete\0)", in_use);
      // Drops the bit alone. The year's figures remain until ClearYearsNotInUse, so a year chosen
      // again before the list is left still has them.
      if (unwanted) in_use.Clear(Index(*unwanted));
    }
  }
  ClearYearsNotInUse(entry.Data);
}

}  // namespace qv::experience
