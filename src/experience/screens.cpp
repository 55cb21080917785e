/*
 * Defines the texts, menus and questions of the program's screens, and offers the calls that show
 * them. SetUpScreens loads the definitions into the tables, and must run before a screen that
 * relies on them is shown. After that, callers name a Field, and the driver takes its prompt,
 * items and limits from the tables or from the question passed along. Some entries are only
 * frames, which callers complete just before use: items for the schedule pages and the revision
 * list, a position for the percentages, and a subject for messages.
 */
#include "experience/screens.h"

#include <utility>
#include <vector>

#include "common/number_text.h"
#include "experience/lines.h"
#include "experience/plan_files.h"
#include "experience/statement_line.h"

namespace qv::experience {
namespace {

using enum FieldKind;
using enum FieldFlag;

// Those that differ from the suite's standard texts.
constexpr std::pair<Insert, std::string_view> MarkupTexts[] = {{Insert::ClaimsMade, "Claims Made"},
                                                               {Insert::Date, "Date"},
                                                               {Insert::ExperienceWord, "Experience"},
                                                               {Insert::ExperienceRating, "Experience Rating"},
                                                               {Insert::Line, "Line"},
                                                               {Insert::Policy, "Policy"},
                                                               {Insert::Type, "Type"}};

const std::vector<std::string> YesNoItems{"Yes", "No"};

// The menu follows the order of AllLines, so reordering the lines reorders the menu.
std::vector<std::string> LineNames() {
  std::vector<std::string> names;
  for (const Line line : AllLines) names.emplace_back(TraitsOf(line).Name);
  return names;
}

std::vector<std::string> YearNames() {
  std::vector<std::string> names;
  for (const Year year : AllYears) names.push_back(std::string(YearLabel(year)) + " Experience Year");
  return names;
}

// The place of an item in its list is what an answer stands for, so a new option in the middle
// shifts the ones after it. State and Revision count from 0 because their answers index other
// lists directly: StateCodes, StateNames and the plan header for the one, the record numbers for
// the other. Revision has no items here; EditRevisions sets them for the state at hand.
void DefineMenus(ScreenTables& tables) {
  tables.Define({
      {Field::Line, R"(\0\S \1\l\0)", {.Flags = {FlagMarks}, .Items = LineNames()}},
      {Field::Action,
       R"(\0\S \1Action\0)",
       {.Items = {"Enter Experience/Schedule Rating Information", "Print Experience/Schedule Worksheets",
                  "Renew Experience Information", "Calculate Experience/Schedule Factor",
                  "Change Revision Effective Date"}}},
      {Field::Procedure,
       R"(\0\S \1Rating Procedure\0)",
       {.Count = -3, .Items = {"Experience Rating", "Schedule Rating", "Both"}}},
      {Field::PrintDestination,
       R"(\S \1Print \0\O)",
       {.Items = {"Print to Screen", "Print to Printer", "Delay Printout"}}},
      {Field::PrintoutType,
       R"(\@0501  Printout \1Type)",
       {.Count = -3,
        .Flags = {HideValue, FlagMarks},
        .Items = {"Detailed Printout", "Condensed Printout", "Summary Printout"}}},
      {Field::State, R"(\S \1State\0 )", {.Kind = ZeroBased, .Items = StateNames()}},
      {Field::Revision, R"(\S \1Revision \0to Change )", {.Kind = ZeroBased}},
      {Field::RevisionDate, R"(\0\E \1\e \0Revision \1Inception \d\0 \.)", {ShowOnly}},
  });
}

// RateFirst and NoPlanRecord have a place for the subject that ShowMessage sets. Inaccessible
// names a function and a program instead, so its caller must fill in BusyFunction and BusyProgram
// before showing it.
void DefineHintsAndMessages(ScreenTables& tables) {
  tables.Define({
      {Field::PressReturn, R"(\0\J \1Return \0to continue \.)", {AnyKey}},
      {Field::PauseHint, R"(\0\J \1Return \0to pause and resume)", {ShowOnly}},
      {Field::IfNone, R"(\0If \1None \0\J \1F2\0  )", {ShowOnly}},
      {Field::WhenDone, R"(\0When \1Done \0\J \1F2\0)", {ShowOnly}},
      // Every label takes two rows; this one gives them back.
      {Field::SilentLabel, R"(\^\^)", {ShowOnly}},
      {Field::PreviousLoss, R"(\@0740For \1Previous Loss \0\J \1F3)", {ShowOnly}},
      {Field::DeleteYearHint, R"(Press \1F3\0 to \1Delete\0 an Experience Year)", {ShowOnly}},
      {Field::RateFirst, R"(You Must Rate \z Before Calculating an \e Rate.)", {AnyKey}},
      {Field::NoPlanRecord, R"(\2Experience Rating data record not found for \z.\0)", {AnyKey}},
      {Field::Inaccessible,
       R"(\2The \3\Y \2function is \3inaccessible\2 right now\ \2Someone else is using \3\Z\ \ Try again later.)",
       {AnyKey}},
  });
}

// Percent has no prompt of its own, since AskAt writes one for each position, and its limits come
// with each question. The Credibility text is an ordinary literal because it needs real \r
// characters, which a raw string can't hold; that is why its backslashes are doubled.
void DefineLineFields(ScreenTables& tables) {
  // The argument places the Total label and then the start of the list. The list's first text
  // lands two rows below that start, so \@0501 gives row 7 and \@0601 row 8. The answer rows in
  // the schedule forms count on this.
  const auto schedule_heading = [](std::string_view total_and_list) {
    return R"(\@0501Risk Characteristic\@0544Range\@0639Credit   Debit     Factor)" + std::string(total_and_list);
  };
  tables.Define({
      {Field::LossCostElr, R"(\E \1Expected Loss Ratio \0(ELR) for Loss Cost States )", {Single, -2}},
      {Field::DevelopmentTable,
       "",
       {.Kind = ZeroBased, .Items = {"18/30/42 MONTHS", "21/33/45 MONTHS", "24/36/48 MONTHS", "27/39/51 MONTHS"}}},
      {Field::Method,
       R"(\0\S General Liability \1\f Method\0)",
       {.Items = {"Standard Rating Method", "Present Average Rate Method"}}},
      {Field::Year, "", {.Flags = {HideValue, FlagMarks}, .Items = YearNames()}},
      {Field::ConfirmRenewal,
       R"(\1Are You Sure \0you want to renew this experience rating line?)",
       {.Items = YesNoItems}},
      {Field::RenewalDates,
       R"(\@1201  CURRENT YEAR EFFECTIVE DATE: \1\W\ \ \0  LATEST YEAR EFFECTIVE DATE:  \1\X\ \ )"
       R"(\0  SECOND LATEST EFFECTIVE DATE:\1\Y\ \ \0  THIRD LATEST EFFECTIVE DATE: \1\Z\0\@0501)",
       {ShowOnly}},
      {Field::Credibility,
       "A \\1Credibility Factor \\0is needed to determine the eligibility of this Risk \r"
       "for \\1Schedule Rating Modification\\0.\r\r"
       "\\0Enter the \\1Credibility Factor\r"
       "\\0(or to have Quorvanta develop one, enter the Experience Rating Information)",
       {Single, -1}},
      {Field::GlSchedule, schedule_heading(R"(\@2352Total\@0501)"), {ShowOnly}},
      {Field::LiabilitySchedule, schedule_heading(R"(\@1852Total\@0601)"), {ShowOnly}},
      {Field::DamageSchedule, schedule_heading(R"(\@1952Total\@0601)"), {ShowOnly}},
      {Field::Percent, "", {.Flags = {RangeCheck}}},
  });
}

// The shared pieces are joined in the middle of a sentence, so the spaces at their ends matter.
// Exposure and unit use one wording and differ only in the last word; the two questions on caps
// differ only in the cap's name.
void DefineYearFields(ScreenTables& tables) {
  const std::string current_policy = R"( for the \1Current Policy\0\ \   Special Underwriting Basis \1Exposure )";
  const std::string adjusted = R"(\0Have \1Losses \0Been Adjusted to \1 Reflect\0\ \ \1)";
  // Only the column headings vary. Garage has one premium column, and it stands at column 27,
  // where the automobile page has Public. The rows for PIP, no-fault and other states are 10, 12
  // and 14 on both.
  const auto premium_page = [](std::string_view columns) {
    return R"(\0\E \1Premium Information\0.\@0701Experience Period\@0801Basic Limits Premium)" + std::string(columns) +
           R"(\@1005Total PIP       :\@1205NoFault States  :\@1405All Other States:)"
           R"(\@2101NOTE - If applicable, all premiums should be adjusted to reflect any)"
           R"(\        difference in deductible coverage.\@0501)";
  };
  tables.Define({
      {Field::CurrentExposure, R"(\0\E)" + current_policy + R"(Amount\0)", {Single, 0, {RangeCheck}}},
      {Field::ExposureUnit,
       R"(\0\S)" + current_policy + R"(Unit\0)",
       {.Kind = Single, .Items = {"1", "10", "100", "1,000", "10,000", "100,000", "1,000,000"}}},
      {Field::InceptionDate, R"(\0\E \1\e \0\p \1Inception \d\0 \.)", {ShowOnly}},
      {Field::PolicyType, R"(\S \0\e \1\p \t\0)", {.Items = {"Occurrence", "Claims Made"}}},
      {Field::ClaimsMadeYear, R"(\0\E \1Year in \c \0Program)", {Integer, 5}},
      {Field::YearExposure, R"(\0\E \1Special \0Underwriting Basis \1Exposure\0)", {Single}},
      {Field::BasicLimitsCap, adjusted + R"(Basic Limits \0Cap? )", {.Items = YesNoItems}},
      {Field::MaxSingleLossCap, adjusted + R"(Maximum Single Loss \0Cap? )", {.Items = YesNoItems}},
      {Field::AutoPremiums, premium_page(R"(\@0827Public\@0846Zone\@0865All Other)"), {ShowOnly}},
      {Field::GaragePremiums, premium_page(R"(\@0827All Other)"), {ShowOnly}},
      {Field::PublicSubjectPremium,
       R"(\0\E \1Public Auto Subject Premium \0for This Experience Period )",
       {Single, 0, {RangeCheck}}},
      {Field::OtherSubjectPremium,
       R"(\0\E \1All Other Subject Premium \0for This Experience Period )",
       {Single, 0, {RangeCheck}}},
      {Field::Amount, "", {Single, 0, {RangeCheck}}},
  });
}

// Liability pages have a row each for indemnity and expense, physical damage pages a single
// incurred row whose note excludes claim expense. The variants share their headings and notes, so
// a change to one piece reaches each page built from it.
void DefineLossPages(ScreenTables& tables) {
  const std::string heading = R"(\0\E \1Loss Information\0.)";
  const std::string columns = R"(\@0913Loss\@0929Total\@1014Amount\@1028Losses)";
  // These headings start one row lower than the plain ones, as row 9 holds the kind of risk.
  // Indemnity and expense therefore stand on rows 13 and 15, against 12 and 14 for general
  // liability.
  const std::string risk_columns =
      R"(\0\@1015Loss\@1032Total\@1114 Amount\@1131Losses\@1301Indemnity:\@1501Expense  :)";
  const std::string deductible_note = R"( If applicable, all losses should be adjusted to reflect any difference)"
                                      R"(\        in deductible coverage.\@0501)";
  const std::string note = R"(\@2101NOTE -)" + deductible_note;
  const std::string incurred = columns + R"(\@1201Incurred:\@2101NOTE - Excluding Allocated Claim Expense.\@0501)";
  tables.Define({
      {Field::GlLosses, heading + columns + R"(\@1201Indemnity:\@1401Expense  :)" + note, {ShowOnly}},
      {Field::PublicLosses,
       heading + R"(\@0916\1Public Rated)" + risk_columns + R"(\@2101NOTE )" + deductible_note,
       {ShowOnly}},
      {Field::ZoneLosses, heading + R"(\@0916\1Zone Rated)" + risk_columns + note, {ShowOnly}},
      {Field::AllOtherLosses,
       heading + R"(\@0913\1All Others \0Not Public or Zone Rated)" + risk_columns + note,
       {ShowOnly}},
      {Field::PublicDamageLosses, R"(\0\E \1Public Auto Loss Information\0.)" + incurred, {ShowOnly}},
      {Field::OtherDamageLosses, R"(\0\E \1Loss Information (Excluding Public Auto)\0.)" + incurred, {ShowOnly}},
      {Field::DamageLosses, heading + incurred, {ShowOnly}},
  });
}

void LoadScreenFields(ScreenTables& tables) {
  DefineMenus(tables);
  DefineHintsAndMessages(tables);
  DefineLineFields(tables);
  DefineYearFields(tables);
  DefineLossPages(tables);
}

}  // namespace

// The insert texts set here are only starting values: inserts are filled in when a screen is
// shown, so ShowMessage and others can still change theirs afterwards.
void SetUpScreens(ScreenTables& tables) {
  for (const auto& [insert, text] : MarkupTexts) tables.MarkupText(insert) = text;
  LoadScreenFields(tables);
}

void ShowTitle(Screen& screen) {
  AtStep(StatementLine::ShowTitle, [&] { screen.ShowScreenTitle(); });
}

// The answer is written through variable into the caller's own object, const or not, so that
// object must live until the call returns. What it holds beforehand serves as the starting value.
void RunScreen(Screen& screen, Field field, const Variable& variable, const Question& question) {
  AtStep(StatementLine::RunScreen, [&] { screen.DriveScreen(field, variable, question); });
}

// Draws the title first, for screens that start afresh. Use RunScreen or AskAt to ask something
// within a page that should stay up.
void ShowTitleAndScreen(Screen& screen, Field field, const Variable& variable, const Question& question) {
  ShowTitle(screen);
  RunScreen(screen, field, variable, question);
}

// Puts a question at a given place on the page already shown. Row 8 and column 59 make the prompt
// \@0859\. and both numbers must fit in two digits. The prompt replaces the field's own in the
// tables and stays there, so use this only for fields whose prompt is nothing but a position.
void AskAt(Screen& screen, int row, int column, Field field, const Variable& variable, const Question& question) {
  screen.Tables.Prompt(field) = "\\@" + ZeroPadded(row, 2) + ZeroPadded(column, 2) + "\\.";
  RunScreen(screen, field, variable, question);
}

void ShowMessage(Screen& screen, Field message, std::string_view subject) {
  // Must come before the screen is shown, as the message's text takes the subject from here. The
  // subject stays set afterwards.
  screen.Tables.MarkupText(Insert::Subject) = subject;
  ShowTitleAndScreen(screen, message, {}, {.KeyLabel1 = Field::PressReturn});
}

// Shows a notice and asks for nothing, so the caller goes on with its work. After a message it
// also takes the message off the screen.
void ShowStandby(Screen& screen) {
  ShowTitle(screen);
  screen.Print(Color::NoticeEmphasis, "Please Standby");
  // Puts the color back, so that later output doesn't come out as a notice.
  screen.Select(Color::Normal);
  screen.Console().Show();
}

}  // namespace qv::experience
