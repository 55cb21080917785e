// What one run of the program knows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/hand_off.h"
#include "common/installation.h"
#include "experience/experience_file.h"
#include "experience/experience_line.h"
#include "experience/line_entry.h"
#include "experience/plan_files.h"
#include "policystore/coverage_table.h"
#include "screen/driver.h"
#include "services/error_box.h"
#include "services/line_editor.h"

namespace qv::experience {

// What is needed of the policy file.
struct PolicyHeaderFields {
  std::string InsuredName;
  std::string PolicyNumber;
  std::string StateCode;
  std::string StateDescription;  // "New York(31)"
  std::string InceptionDate;
  bool MultiState = false;
  qv::CoverageTable CoverageTable;
};

enum class MenuAction : std::int16_t { None = 0, Enter, Print, Renew, Calculate, ChangeRevision };

// The main menu's answers, which it offers again.
struct MenuChoices {
  Line ExperienceLineChoice = Line::None;
  MenuAction Action = MenuAction::None;
  // What to take in, rate and print. The line's own procedure, which only entering changes, says what to ask and save.
  RatingProcedure Procedure = RatingProcedure::None;
  float ScheduleCredibility = 0;  // Typed for a line that is rated by schedule alone.
};

struct Session {
  explicit Session(qv::Machine& machine)
      : Machine(machine), Screen(machine, Edition::Older, ReadKeyLine), Errors(Screen, {.Lead = "EX Error code"}) {}

  qv::Machine& Machine;
  qv::Screen Screen;
  ErrorBox Errors;

  Installation Office;
  qv::HandOff HandOff;
  PolicyHeaderFields Policy;
  PlanFiles Plans;

  ExperienceFile File;
  Experience Lines;
  MenuChoices Menu;

  ExperienceLine& ChosenLine() { return Lines[Menu.ExperienceLineChoice]; }
  const LineTraits& ChosenTraits() const { return TraitsOf(Menu.ExperienceLineChoice); }
  PlanLookup Lookup() const { return {Machine.Files, Office.Drives, Plans}; }
};

}  // namespace qv::experience
