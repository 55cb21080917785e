// The policy in memory: its way from and to its file, and the figures that follow from what the rating programs store.
#pragma once

#include <string_view>

#include "common/hand_off.h"
#include "common/installation.h"
#include "policystore/policy.h"

namespace qv::shell {

struct Shell;

// Reads a policy into memory, with nothing pending. When its file is missing or invalid the operator is told, the
// answer becomes F1 and the result is false; its lock is the caller's to free. Copy All is not stopped by either.
bool LoadPolicyFile(Shell& shell, std::string_view directory, std::string_view storage_id);
// The open policy, from the policy work drive.
bool LoadPolicyFile(Shell& shell);

// Writes the open policy to the policy work drive.
void SavePolicyFile(Shell& shell);

// Names a package policy after its rating plan, and tells the key recorder that plan.
void SetPackageDesignation(Shell& shell);

// Looks the policy's type and rating plan up in the installation's plan table.
void SetPlanCode(PolicyTexts& texts, const InstallationRecord& installation);

// Takes the minimum premiums afresh for a new policy or a renewal.
void LoadRevisionRecord(Shell& shell);
void ComputeCoveragePremiumChange(Policy& policy, const ModeFlags& flags);
void SetCoverageChangeStatus(Shell& shell);

}  // namespace qv::shell
