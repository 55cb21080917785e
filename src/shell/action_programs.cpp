/*
 * Matches an action to its program file, its window label and its data files. A fixed table gives
 * the record ID to look for, the column that holds the program name, and a fallback name. The
 * revision list's records are searched first, so an installation's entry takes precedence over the
 * table.
 */
#include "shell/action_programs.h"

#include <algorithm>

#include "common/text.h"

namespace qv::shell {
namespace {

struct ActionProgram {
  // The defaults double as the answer for an action outside the table, which therefore has an
  // empty label.
  ActionCode Action = ActionCode::None;
  std::string_view Function;
  NameColumn Column = NameColumn::Program;
  std::string_view FallBack;
  std::string_view Label;
};

// The IDs written out here are padded with blanks to six characters, because they are compared
// whole with a record's ID: "KLT" without its blanks would not equal "KLT   ".
constexpr ActionProgram ActionProgramTable[] = {
    {ActionCode::InstallSystem, "INIT  ", NameColumn::Program, "Install", "Installation"},
    {ActionCode::CreateForms, "FO1   ", NameColumn::Program, "PWGE", "Vesform"},
    {ActionCode::Communications, "KLT   ", NameColumn::Program, "KLT", "Veslink"},
    {ActionCode::QueueManager, "DRVX00", NameColumn::Program, "TOGRIM45", "Queue Manager"},
    {ActionCode::ProductionReport, "INIT  ", NameColumn::ProductionReport, "Report", "Installation"},
    {ActionCode::FillInForms, "FO2   ", NameColumn::Program, "PWDE", "Vesform"},
    {ActionCode::Interface, "KLT   ", NameColumn::Program, "KLT", "Veslink"},
    {ActionCode::DravimaxDataEntry, "DRVX00", NameColumn::Program, "TOGRIM45", "Dravimax"},
    {ActionCode::MultiState, "", NameColumn::Program, "MORDAK31", "Multi-State"},
    {ActionCode::WorkersCompensation, WorkersCompensationFunction, NameColumn::Program, "N74WK",
     "Workers Compensation"},
    {ActionCode::ExperienceRating, ExperienceFunction, NameColumn::Program, "BRENTA01", "Experience Rating"},
};

ActionProgram ProgramOf(ActionCode action) {
  const auto* found = std::ranges::find(ActionProgramTable, action, &ActionProgram::Action);
  return found == std::end(ActionProgramTable) ? ActionProgram{} : *found;
}

}  // namespace

bool IsUtility(ActionCode action) {
  return action == ActionCode::CustomerUtility || action == ActionCode::KorvelUtility ||
         action == ActionCode::PolicyCustomerUtility || action == ActionCode::PolicyKorvelUtility;
}

bool ResumesAtCoverageStep(ActionCode action) {
  return action == ActionCode::RateCoverage || action == ActionCode::WorkersCompensation ||
         action == ActionCode::ExperienceRating;
}

std::string_view ActionLabel(ActionCode action) { return ProgramOf(action).Label; }

ProgramToStart FindFunctionProgram(std::span<const RevisionRecord> functions, ActionCode action) {
  const ActionProgram wanted = ProgramOf(action);
  for (const RevisionRecord& record : functions) {
    const std::string name = FirstWord(record.FileName(wanted.Column));
    // A matching record with a blank name is passed over, so a later match or the fallback can
    // still supply the program.
    if (record.Id == wanted.Function && !name.empty()) {
      return {name, {record.Names[NameColumn::DataFile1], record.Names[NameColumn::DataFile2]}};
    }
  }
  // The table's names lack an extension, so "KLT" becomes "KLT.EXE"; a name from a record is
  // passed on as it stands.
  return {std::string(wanted.FallBack) + ".EXE", {}};
}

}  // namespace qv::shell
