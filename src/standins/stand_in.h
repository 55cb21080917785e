// What every stand-in that the suite starts needs: the desk's files, a screen, and the way back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/hand_off.h"
#include "common/work_record.h"
#include "platform/machine.h"
#include "policystore/policy_file.h"
#include "screen/driver.h"

namespace qv::standins {

// A screen in the office's colours and box characters.
Screen OfficeScreen(Machine& machine, const WorkRecord& work, std::string_view title);

// The coverage whose program a pass over the policy starts next.
std::optional<Coverage> FirstPending(const CoverageTable& table);

class StandIn {
 public:
  enum class Desk {
    Hold,   // As every program of the suite does: refused, it ends.
    Leave,  // For the start command itself, which only stands in for a host between the desk's programs.
  };

  // Reads the work file and the hand-off file of the work drive that QVD names.
  StandIn(qv::Machine& machine, std::string_view title, Desk desk = Desk::Hold);

  // Both show a plain text under the title and wait for a key. Confirm is false for F1.
  void Tell(std::string_view text);
  bool Confirm(std::string_view text);

  ShellPolicyFile PolicyFile() const { return {Machine.Files, Work.Drives.PolicyWork, HandOff.StorageId}; }
  // Takes the pending mark off a coverage that is not going to be rated.
  void ClearPendingMark(int row) const;

  [[noreturn]] void StartReturnProgram() const;

  qv::Machine& Machine;
  WorkRecord Work;
  qv::HandOff HandOff;
  qv::Screen Screen;

 private:
  std::string Ask(std::string_view text, std::string_view hint);
};

}  // namespace qv::standins
