#include "standins/stand_in.h"

#include <algorithm>

#include "common/coverage.h"
#include "services/desk.h"
#include "services/error_box.h"

namespace qv::standins {

Screen OfficeScreen(Machine& machine, const WorkRecord& work, std::string_view title) {
  Screen screen(machine, Edition::Newest);
  screen.Tables.TakeLookFrom(work);
  screen.State.ScreenTitle = title;
  return screen;
}

std::optional<Coverage> FirstPending(const CoverageTable& table) {
  // First means first in the order of RatedCoverageRows.
  const auto* row = std::ranges::find_if(RatedCoverageRows, [&](Coverage each) { return table[each].IsPending(); });
  if (row == RatedCoverageRows.end()) return std::nullopt;
  return *row;
}

// Members are initialised in the order the class declares them. Work has to come before HandOff
// and Screen, because its drives locate the hand-off file and it supplies the screen's look.
StandIn::StandIn(qv::Machine& machine, std::string_view title, Desk desk)
    : Machine(machine),
      Work(ReadWorkFile(machine.Files, RequireWorkDrive(machine.Environment))),
      HandOff(ReadParameterFile(machine.Files, Work.Drives.Work)),
      Screen(OfficeScreen(machine, Work, title)) {
  // Reached only from a program of the desk, a stand-in clears nothing; started by itself, it is kept off a desk in
  // use.
  if (desk == Desk::Hold) HoldDesk(Machine, Screen, Work.Drives.Work);
}

void StandIn::Tell(std::string_view text) { Ask(text, "\\0Press \\1Return \\0to continue "); }

bool StandIn::Confirm(std::string_view text) {
  // Any key other than F1 counts as consent.
  return Ask(text, "\\0Press \\1Return \\0to go on, or \\1F1 \\0to go back ") != KeyToken1;
}

std::string StandIn::Ask(std::string_view text, std::string_view hint) {
  Screen.ShowScreenTitle();
  Screen.Print(Color::Normal, std::string(text) + "\r\r");
  Screen.PrintMarkup(hint);
  return ReadKeyOrToken(Screen.Console());
}

void StandIn::ClearPendingMark(int row) const {
  // A row that stands for no coverage leaves the policy file untouched.
  if (const std::optional<Coverage> coverage = CoverageOfRow(row)) {
    PolicyFile().Update(PolicyRecordType::Coverages,
                        [&](Policy& policy) { policy.Coverages[*coverage].Pending = RatingKind::None; });
  }
}

void StandIn::StartReturnProgram() const { Machine.StartProgram(Work.Drives.Program + HandOff.ReturnProgram); }

}  // namespace qv::standins
