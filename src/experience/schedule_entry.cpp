/*
 * Asks for schedule percentages page by page and keeps their sum in the line's items. A form
 * describes the pages: the texts to show, and for each answer its row, range and characteristic.
 * EnterScheduleRating picks the general liability or the vehicle form, and EnterIndianaSchedule
 * brings its own; both end in EnterScheduleCharacteristics, which runs each page as a step, and
 * each percentage as a step within its page. RateState later turns the stored total into the
 * schedule modification.
 */
#include "experience/schedule_entry.h"

#include <string>
#include <vector>

#include "common/picture.h"
#include "common/text.h"
#include "experience/screens.h"
#include "screen/steps.h"

namespace qv::experience {
namespace {

using enum Characteristic;

constexpr int AnswerColumn = 59;
constexpr std::string_view PercentPicture = "###";
constexpr std::string_view GlTitle = "Schedule Rating - GL";

struct ScheduleInput {
  // The type is qualified because the member has the same name.
  experience::Characteristic Characteristic;
  int Row;
  // In percent, and repeated by hand in the text beside the answer, where the highest comes first:
  // 5% to -10% is a lowest of -10 and a highest of 5. Change both together.
  float Lowest;
  float Highest;
};

struct SchedulePage {
  std::vector<std::string> Texts;
  std::vector<ScheduleInput> Inputs;
};

struct ScheduleForm {
  Field Heading;
  // One total serves the whole form, so it stands on the same row on each page.
  int TotalRow;
  std::vector<SchedulePage> Pages;
};

// Each \r starts a new row. An added row pushes down the texts below it, and their inputs' rows
// must then move too.
const std::string LocationText =
    "Location\r"
    "  exposure inside premises........ 5%  to -5%\r"
    "  exposure outside premises....... 5%  to -5%";
const std::string PremisesText = "Premises - condition, care........ 10% to -10%";
const std::string ClassificationText = "Classification peculiarities...... 10% to -10%";

ScheduleForm GlForm() {
  const std::string equipment = "Equipment - type, condition, care. 10% to -10%";
  const std::string employees =
      "Employees - selection, training,\r"
      "  supervision, experience......... 6%  to -6%";
  const std::string cooperation =
      "Cooperation\r"
      "  medical facilities.............. 2%  to -2%\r"
      "  safety program.................. 2%  to -2%";
  // The first text starts on row 7 and a blank row parts the texts. Location takes rows 7 to 9, so
  // Premises is answered on row 11; Employees takes 17 and 18 and is answered on its second row.
  const SchedulePage page{{LocationText, PremisesText, equipment, ClassificationText, employees, cooperation},
                          {{LocationInside, 8, -5, 5},
                           {LocationOutside, 9, -5, 5},
                           {Premises, 11, -10, 10},
                           {Equipment, 13, -10, 10},
                           {Classification, 15, -10, 10},
                           {Employees, 18, -6, 6},
                           {MedicalFacilities, 21, -2, 2},
                           {SafetyProgram, 22, -2, 2}}};
  return {Field::GlSchedule, 24, {page}};
}

// Splits equipment into two answers and adds characteristics that GlForm lacks. Rows start again
// at 7 on the second page.
ScheduleForm IndianaForm() {
  const SchedulePage first{{"Management\r"
                            "  selection....................... 5%  to -5%\r"
                            "  training........................ 5%  to -5%\r"
                            "  supervision..................... 5%  to -5%\r"
                            "  labor relations................. 5%  to -5%\r"
                            "  accident investigation.......... 5%  to -5%",
                            LocationText,
                            "Equipment\r"
                            "  type............................ 5%  to -5%\r"
                            "  condition, care................. 5%  to -5%"},
                           {{Employees, 8, -5, 5},
                            {Training, 9, -5, 5},
                            {Supervision, 10, -5, 5},
                            {LaborRelations, 11, -5, 5},
                            {AccidentInvestigation, 12, -5, 5},
                            {LocationInside, 15, -5, 5},
                            {LocationOutside, 16, -5, 5},
                            {Equipment, 19, -5, 5},
                            {EquipmentCondition, 20, -5, 5}}};
  const SchedulePage second{{PremisesText, ClassificationText,
                             "Cooperation\r"
                             "  compliance with recommendations. 5%  to -5%\r"
                             "  medical facilities.............. 5%  to -5%\r"
                             "  safety program.................. 5%  to -5%"},
                            {{Premises, 7, -10, 10},
                             {Classification, 9, -10, 10},
                             {Recommendations, 12, -5, 5},
                             {MedicalFacilities, 13, -5, 5},
                             {SafetyProgram, 14, -5, 5}}};
  return {Field::GlSchedule, 23, {first, second}};
}

void AddInput(SchedulePage& page, std::string text, const ScheduleInput& input) {
  page.Texts.push_back(std::move(text));
  page.Inputs.push_back(input);
}

// Arizona has its own ranges for equipment and safety organization.
void ArizonaScheduleText(std::string_view policy_state, SchedulePage& page) {
  // Items C and D are added in either case and on the same rows; only the ranges differ. Equipment
  // at 8 is accepted for an Arizona policy, but elsewhere the limit is 5. The policy's state
  // decides.
  if (policy_state == "AZ") {
    AddInput(page, "C. Equipment...................... 10% to -10%", {Equipment, 12, -10, 10});
    AddInput(page, "D. Safety Organization............ 5%  to -5%", {SafetyOrganization, 14, -5, 5});
  } else {
    AddInput(page, "C. Equipment...................... 5%  to -10%", {Equipment, 12, -10, 5});
    AddInput(page, "D. Safety Organization............ 10% to -5%", {SafetyOrganization, 14, -5, 10});
  }
}

ScheduleForm VehicleForm(const LineEntry& entry) {
  SchedulePage page;
  AddInput(page, "A. Management..................... 5%  to -5%", {Management, 8, -5, 5});
  AddInput(page, "B. Employees...................... 5%  to -5%", {Employees, 10, -5, 5});
  ArizonaScheduleText(entry.PolicyState, page);
  // Liability ends with item D. Physical damage goes on to item E, whose two-row text puts its
  // answer on row 17.
  if (TraitsOf(entry.Line).IsLiability()) return {Field::LiabilitySchedule, 18, {page}};

  AddInput(page, "E. Dispersion or Concentration of\r     Values Insured............... 10% to -10%",
           {Dispersion, 17, -10, 10});
  return {Field::DamageSchedule, 19, {page}};
}

// Adds up the percentages of every page of the form, not just the page shown. Percentages stored
// for characteristics that the form doesn't ask for are left out.
void UpdateTotal(Screen& screen, const ScheduleForm& form, LineItems& items) {
  int total = 0;
  for (const SchedulePage& page : form.Pages) {
    for (const ScheduleInput& input : page.Inputs) total += items.SchedulePercents[input.Characteristic];
  }
  // The narrowing loses nothing while the percentages keep to their ranges: the widest form,
  // Indiana's, reaches 80 either way.
  items.ScheduleTotal = static_cast<std::int16_t>(total);
  screen.Console().PrintAt(form.TotalRow, AnswerColumn, Picture(PercentPicture, total));
}

void ShowPercent(Screen& screen, const ScheduleInput& input, std::string_view prefix, const LineItems& items) {
  const int percent = items.SchedulePercents[input.Characteristic];
  // The padding to 10 columns wipes what a longer entry left behind.
  screen.Console().PrintAt(input.Row, AnswerColumn,
                           PadRight(std::string(prefix) + Picture(PercentPicture, percent), 10));
}

// Entered with F1, the page starts at its last percentage.
void EnterPage(Screen& screen, const ScheduleForm& form, const SchedulePage& page, LineItems& items) {
  screen.Tables.Row(form.Heading).SetItems(page.Texts);
  ShowTitleAndScreen(screen, form.Heading);
  Steps steps;
  for (const ScheduleInput& input : page.Inputs) {
    ShowPercent(screen, input, "  ", items);
    // The steps run only after this loop. What they capture by reference are the page's own
    // inputs, which outlive RunSteps; a loop variable held by value would be gone by then.
    steps.emplace_back([&] {
      // Clears the old figure before the question is put in its place.
      screen.Console().PrintAt(input.Row, AnswerColumn, Blanks(5));
      // The answer goes straight into the stored percentage, which the next two calls read back.
      AskAt(screen, input.Row, AnswerColumn, Field::Percent, items.SchedulePercents[input.Characteristic],
            {.LowerLimit = input.Lowest, .UpperLimit = input.Highest});
      ShowPercent(screen, input, StandardAnswerPrefix, items);
      UpdateTotal(screen, form, items);
    });
  }
  // Shows the total before the first answer, and brings the stored one into line with this form
  // even if nothing is typed.
  UpdateTotal(screen, form, items);
  RunSteps(screen, steps);
}

void EnterScheduleCharacteristics(Screen& screen, const ScheduleForm& form, LineItems& items) {
  // An experience-only run leaves the percentages and their total as they were.
  if (!RatesSchedule(items.Procedure)) return;
  screen.State.AnswerPrefix = StandardAnswerPrefix;
  Steps steps;
  for (const SchedulePage& page : form.Pages) steps.emplace_back([&] { EnterPage(screen, form, page, items); });
  RunSteps(screen, steps);
}

// Asks only where RateState will use the typed figure: with an expected loss ratio given, or with
// experience rated too, it takes the calculated credibility instead.
void AskCredibilityFactor(Screen& screen, const LineEntry& entry, float& credibility) {
  if (entry.PlanKinds.LossCost && !entry.Data.LossCostElrGiven &&
      entry.Data.Items.Procedure == RatingProcedure::Schedule) {
    ShowTitleAndScreen(screen, Field::Credibility, credibility);
  }
}

}  // namespace

void EnterScheduleRating(Screen& screen, const LineEntry& entry, float& credibility) {
  const bool general = entry.Line == Line::GeneralLiability;
  screen.SetAnswer("");
  screen.State.ScreenTitle = general ? std::string(GlTitle) : "Schedule Rating - " + entry.Name();
  // The form is built anew whenever its step runs, and lives until that step's call has returned.
  RunSteps(screen,
           {[&] { AskCredibilityFactor(screen, entry, credibility); },
            [&] { EnterScheduleCharacteristics(screen, general ? GlForm() : VehicleForm(entry), entry.Data.Items); }});
}

void EnterIndianaSchedule(Screen& screen, LineItems& items) {
  screen.State.ScreenTitle = GlTitle;
  EnterScheduleCharacteristics(screen, IndianaForm(), items);
}

}  // namespace qv::experience
