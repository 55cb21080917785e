/*
 * Moves the open policy between its file and shell.Policy and keeps the fields that depend on
 * others in step. Loading replaces the policy in memory, brings it into the form the shell expects
 * and starts a new session. Saving first refreshes the names, reference dates and totals, then
 * writes the file. The functions at the end pass the shell's mode flags on to the policy store as
 * plain arguments.
 */
#include "shell/policy_memory.h"

#include <optional>
#include <string>
#include <utility>

#include "common/dates.h"
#include "policystore/policy_file.h"
#include "policystore/premium_rules.h"
#include "policystore/section_factors.h"
#include "services/program_start.h"
#include "services/resident_calls.h"
#include "shell/shell.h"
#include "shell/step_numbers.h"
#include "shell/storage_access.h"

namespace qv::shell {
namespace {

Policy ReadyForShell(Policy policy) {
  for (CoverageEntry& row : policy.Coverages.Rows) {
    row.Pending = RatingKind::None;
    row.RevisionCount = 0;
  }
  // A stored total of 500 with 40 in Further becomes 540. Further keeps its 40, so this must run
  // just once for each policy read.
  policy.RpAp[Slot::Total] += policy.RpAp[Slot::Further];
  if (policy.Texts.PlanCode == 0) policy.Texts.PlanCode = DefaultPlanCode;
  // Any other plan value becomes NonSimplified, so code after loading meets only two plans.
  if (policy.Texts.RatingPlan != RatingPlan::Simplified) policy.Texts.RatingPlan = RatingPlan::NonSimplified;
  return policy;
}

PolicyNames LookUpNames(const InstallationRecord& installation, const PolicyTexts& texts) {
  return {.Status = NameOfStatus(installation, texts.Status).Name,
          .Term = std::string(TermName(texts.Term)),
          .Method = std::string(MethodName(texts.Method)),
          .Transaction = std::string(TransactionName(texts.TransactionCode)),
          .Company = installation.Company(texts.Company).Name};
}

}  // namespace

bool LoadPolicyFile(Shell& shell, std::string_view directory, std::string_view storage_id) {
  const ShellPolicyFile file(shell.Machine.Files, directory, storage_id);
  const bool found = file.Exists();
  // Stays empty both when the file is missing and when it cannot be read as a policy; `found` then
  // only selects the message.
  std::optional<Policy> policy;
  if (found) policy = shell.Errors.WithRetry(Step::OpenPolicyFile, [&] { return file.Read(); });
  // On a refusal the policy and session in memory are left as they were. Copy All goes on instead,
  // with an empty policy.
  if (!policy && !shell.Has(Mode::CopyAll)) {
    Refuse(shell.Screen,
           found ? R"(\3Invalid Policy File.  This Policy Should Be Deleted.)" : R"(\3Policy Not Found on Disk)");
    return false;
  }

  shell.Policy = ReadyForShell(std::move(policy).value_or(Policy{}));
  shell.Session = {};
  if (shell.HandOff.RateDateBasis == RateDateBasis::None) shell.HandOff.RateDateBasis = RateDateBasis::InceptionDate;
  // Has to come after ReadyForShell, because the designation depends on the rating plan settled
  // there.
  SetPackageDesignation(shell);
  return true;
}

bool LoadPolicyFile(Shell& shell) {
  return LoadPolicyFile(shell, shell.Installation.Drives.PolicyWork, shell.HandOff.StorageId);
}

void SavePolicyFile(Shell& shell) {
  Policy& policy = shell.Policy;
  policy.Names = LookUpNames(shell.Installation.Record, policy.Texts);
  // The flag is cleared as it is tested, so saving twice after one reference moves the dates only
  // once. The last reference becomes the previous one, and today takes its place.
  if (std::exchange(policy.Referenced, false)) {
    policy.History.PreviousReference =
        std::exchange(policy.History.LastReference, DateText(Today(shell.Machine.Clock)));
  }
  // The totals are computed again from their parts before writing, so the file does not keep one
  // that an earlier change has outdated.
  RecomputeTotal(policy.Annual);
  RecomputeTotal(policy.RpAp);
  const ShellPolicyFile file(shell.Machine.Files, shell.Installation.Drives.PolicyWork, shell.HandOff.StorageId);
  shell.Errors.WithRetry(Step::OpenPolicyFile, [&] { file.Write(policy, shell.Installation.Firm); });
}

void SetPackageDesignation(Shell& shell) {
  PolicyTexts& texts = shell.Policy.Texts;
  // Other policy types keep their text, but the key recorder is told the plan for every type.
  if (shell.Installation.Record.PolicyTypeName(texts.PolicyType) == PackageTypeName) {
    if (texts.RatingPlan == RatingPlan::NonSimplified) texts.PolicyTypeText = "SMP";
    if (texts.RatingPlan == RatingPlan::Simplified) texts.PolicyTypeText = "CPP";
  }
  SendKeyRecorderCommand(shell.Machine.Residents, PlanLaunchCode(static_cast<char>(texts.RatingPlan)));
}

void SetPlanCode(PolicyTexts& texts, const InstallationRecord& installation) {
  texts.PlanCode = installation.PlanCode(texts.PolicyType, texts.RatingPlan == RatingPlan::Simplified);
}

void LoadRevisionRecord(Shell& shell) {
  // For any other action the policy keeps the figures it already has.
  if (!shell.HasAny(Mode::NewPolicy, Mode::RenewCoverage, Mode::RenewPolicy)) return;
  qv::LoadRevisionRecord(shell.Machine.Files, shell.Installation, shell.Policy);
}

void ComputeCoveragePremiumChange(Policy& policy, const ModeFlags& flags) {
  qv::ComputeCoveragePremiumChange(policy, {.Cancel = flags.Has(Mode::Cancel), .Endorse = flags.Has(Mode::Endorse)});
}

// Groups that are absent are marked only for a new policy; the deleted coverage comes from the
// session, so this must run before the session is reset.
void SetCoverageChangeStatus(Shell& shell) {
  qv::SetCoverageChangeStatus(shell.Policy,
                              {.MarkAbsentGroups = shell.Has(Mode::NewPolicy), .Endorse = shell.Has(Mode::Endorse)},
                              shell.Session.DeletedCoverage);
}

}  // namespace qv::shell
