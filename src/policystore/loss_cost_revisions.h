// Which revision of the loss cost multipliers a policy is rated with, and which of them an operator may use.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/hand_off.h"
#include "common/loss_cost_records.h"
#include "screen/driver.h"

namespace qv {

// What every operator has where the office keeps no log-in list.
inline constexpr std::string_view OpenLossCostStatus = "O";

// An operator's status in the log-in list LSTISO00.LOG (`LossCostLoginList`); empty for one whom it does not name.
std::string ReadLossCostStatus(const FileSystem& files, std::string_view program_drive, std::string_view operator_id);

// Tells an operator whom the list does not name. The caller waits for the answer.
void ShowLossCostRefusal(Screen& screen);

// Those of a state's revisions that are for the company and the operator's status and, where one is given, for the
// policy type.
std::vector<LossCostRevisionRecord> EligibleLossCostRevisions(std::vector<LossCostRevisionRecord> revisions,
                                                              int company, std::string_view status,
                                                              std::optional<int> policy_type);

// A new policy and a renewal take the revision in effect at inception. Any other action stays with the name that the
// policy was rated with, for as long as that is installed.
std::optional<LossCostRevisionRecord> ChooseLossCostRevision(std::span<const LossCostRevisionRecord> revisions,
                                                             const ModeFlags& flags, std::string_view rated_name,
                                                             std::string_view inception_date);

}  // namespace qv
