// Which program file goes with an action.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "common/hand_off.h"
#include "common/revision_records.h"

namespace qv::shell {

struct ProgramToStart {
  std::string Text;  // A file name on the program drive; for a utility, perhaps followed by a blank and arguments.
  std::array<std::string, 2> DataFileNames;
};

bool IsUtility(ActionCode action);

// The actions that rate: a coverage's own program, the workers' compensation interface and experience rating.
bool ResumesAtCoverageStep(ActionCode action);

// The title under which a function program is started. Empty for utilities and coverages, which bring their own.
std::string_view ActionLabel(ActionCode action);

// The program that the revision list's function records name for the action, or else the one it was shipped with.
ProgramToStart FindFunctionProgram(std::span<const RevisionRecord> functions, ActionCode action);

}  // namespace qv::shell
