// The state of one run of the shell. Nothing of it survives the start of another program but the hand-off and the
// policy's files.
//
// A step of the main line takes the whole Shell and reports through the screen's answer: F1 is back, F2 is done, and
// a step that has nothing to do leaves the answer alone. The helpers below a step take only the members they need.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/hand_off.h"
#include "common/installation.h"
#include "common/revision_records.h"
#include "platform/machine.h"
#include "policystore/policy.h"
#include "screen/driver.h"
#include "services/error_box.h"
#include "shell/fields.h"
#include "shell/revisions.h"
#include "shell/transaction.h"

namespace qv::shell {

// For a work drive whose hand-off file, and with it the name, was lost.
inline constexpr std::string_view DefaultDelayedPrintFile = "QV.PRT";

struct UtilityEntry {
  std::string Program;  // A file name, and perhaps a blank and its arguments.
  std::string MenuText;
};

struct LaunchState {
  bool Failed = false;   // The launcher's checks refused the last start.
  UtilityEntry Utility;  // The one chosen last.
};

struct Shell {
  // With the screens defined, and nothing read yet.
  explicit Shell(qv::Machine& machine);
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  bool Has(Mode mode) const { return HandOff.Flags.Has(mode); }
  bool HasAny(std::same_as<Mode> auto... modes) const { return HandOff.Flags.HasAny(modes...); }

  qv::Machine& Machine;
  qv::Screen Screen;
  ErrorBox Errors;
  qv::Random Random;

  qv::Installation Installation;
  RevisionHeaderRecord RevisionHeader;

  qv::HandOff HandOff;
  qv::Policy Policy;
  PolicySession Session;
  shell::Revisions Revisions;
  LaunchState Launch;

  bool ReachedHandOff = false;  // Start-up has got as far as the hand-off file, whether or not it could be read.
};

// The revision list's records of the function programs.
std::vector<RevisionRecord> ReadFunctionRecords(const Shell& shell);

// Writes the full form of the hand-off file.
void WriteHandOff(const Shell& shell);

// Writes the fresh form, and goes back to the title that was saved for a start.
void WriteFreshHandOff(Shell& shell);

}  // namespace qv::shell
