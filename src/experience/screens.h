// The program's fields, and the calls through which all of them are shown.
#pragma once

#include <string>
#include <string_view>

#include "screen/driver.h"

namespace qv::experience {

enum class Field {
  Line = 1,
  Action = 2,
  Procedure = 3,
  Method = 4,
  CurrentExposure = 5,
  ExposureUnit = 6,
  PolicyType = 7,
  ClaimsMadeYear = 8,
  YearExposure = 9,
  BasicLimitsCap = 16,
  MaxSingleLossCap = 17,
  State = 18,
  Revision = 19,
  RevisionDate = 20,
  GlSchedule = 30,
  InceptionDate = 39,
  GlLosses = 40,
  PreviousLoss = 41,
  Amount = 42,  // Placed by AskAt.
  AutoPremiums = 48,
  ZoneLosses = 55,
  PrintDestination = 60,
  PublicDamageLosses = 65,
  OtherDamageLosses = 66,
  PressReturn = 67,
  PauseHint = 68,
  DamageLosses = 69,
  IfNone = 70,
  WhenDone = 71,
  SilentLabel = 72,  // Admits a key without showing anything.
  PrintoutHint = 73,
  PrintoutType = 75,
  ConfirmRenewal = 76,
  RenewalDates = 77,
  DevelopmentTable = 78,
  Year = 79,
  Inaccessible = 81,
  DeleteYearHint = 82,
  AllOtherLosses = 93,
  LiabilitySchedule = 101,
  Percent = 102,  // Placed by AskAt.
  OtherSubjectPremium = 106,
  DamageSchedule = 108,
  GaragePremiums = 118,
  RateFirst = 130,
  NoPlanRecord = 131,
  PublicLosses = 135,
  PublicSubjectPremium = 143,
  LossCostElr = 144,
  Credibility = 146,
};

// The markup inserts that the program sets. A renewal is confirmed with the effective dates of the current policy and
// of its experience years.
enum class Insert : char {
  CurrentEffectiveDate = 'W',
  LatestEffectiveDate = 'X',
  SecondLatestEffectiveDate = 'Y',
  ThirdLatestEffectiveDate = 'Z',
  BusyFunction = 'Y',  // What is inaccessible while someone else holds the plans.
  BusyProgram = 'Z',   // What they are using.
  Subject = 'z',       // What a message is about: a coverage or a state.
  // The words in which the program's screens differ from the suite's.
  ClaimsMade = 'c',
  Date = 'd',
  ExperienceWord = 'e',  // Not "Experience", which names the lines' data.
  ExperienceRating = 'f',
  Line = 'l',  // The heading of the menu of lines.
  Policy = 'p',
  Type = 't',
};

inline constexpr std::string_view StandardAnswerPrefix = "? ";
inline constexpr float LargestAmount = 1e8F;  // Of an exposure, a premium or a loss.

// Fills the markup texts and the fields.
void SetUpScreens(ScreenTables& tables);

void ShowTitle(Screen& screen);
void RunScreen(Screen& screen, Field field, const Variable& variable = {}, const Question& question = {});
void ShowTitleAndScreen(Screen& screen, Field field, const Variable& variable = {}, const Question& question = {});

// Asks a field that has no prompt at a place on the screen as it stands.
void AskAt(Screen& screen, int row, int column, Field field, const Variable& variable, const Question& question);

// Shows a message about `subject` under the title, and waits for a key.
void ShowMessage(Screen& screen, Field message, std::string_view subject);

// The title and "Please Standby", at once.
void ShowStandby(Screen& screen);

}  // namespace qv::experience
