// The state of one run of the multi-state property coordinator. Every program that it starts starts it again, and
// between its runs nothing survives but the hand-off, the policy file and the fire line file.
#pragma once

#include <string>

#include "common/hand_off.h"
#include "common/installation.h"
#include "common/revision_records.h"
#include "platform/machine.h"
#include "policystore/policy.h"
#include "property/fire_file.h"
#include "property/state_table.h"
#include "screen/driver.h"
#include "services/error_box.h"

namespace qv::property {

// The manually rated coverages belong to no state, so their premiums are kept out of every sum.
struct ManualPremiums {
  float Annual = 0;
  float RpAp = 0;
};

struct Coordinator {
  // With the screens defined, and nothing read yet.
  explicit Coordinator(qv::Machine& machine);
  Coordinator(const Coordinator&) = delete;
  Coordinator& operator=(const Coordinator&) = delete;

  bool Has(Mode mode) const { return HandOff.Flags.Has(mode); }
  bool HasAny(std::same_as<Mode> auto... modes) const { return HandOff.Flags.HasAny(modes...); }
  bool PrintsOnly() const { return HandOff.RunMode == RunMode::PrintOnly; }

  // The line being worked on; the policy level while there is none.
  Coverage Line() const { return CoverageOfRow(HandOff.CoverageRow).value_or(Coverage::PolicyLevel); }
  void SetLine(Coverage line) { HandOff.CoverageRow = static_cast<std::int16_t>(line); }

  qv::Machine& Machine;
  qv::Screen Screen;
  ErrorBox Errors;

  qv::Installation Installation;
  RevisionHeaderRecord RevisionHeader;
  std::string LossCostStatus;

  qv::HandOff HandOff;

  // While the states of a line are being run, the state, the amounts and the coverage rows are those of one state. The
  // policy's own are then in the fire line file's totals.
  qv::Policy Policy;
  ManualPremiums Manual;

  FireLineFile Fire;
  StateCoverageTable States;
};

// Reads the header of the revision list afresh.
void RefreshRevisionHeader(Coordinator& coordinator);

}  // namespace qv::property
