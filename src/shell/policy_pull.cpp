#include "shell/policy_pull.h"

#include <string>

#include "common/number_text.h"
#include "common/text.h"
#include "services/dos_calls.h"
#include "services/packed_policy.h"
#include "services/policy_files.h"
#include "shell/activity.h"
#include "shell/policy_information.h"
#include "shell/policy_memory.h"
#include "shell/policy_storage.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/storage_access.h"
#include "shell/stored_policy_actions.h"

namespace qv::shell {
namespace {

constexpr int OwnStatusCount = 6;

// A new policy whose session was cut off has never been home: the local drive has the only copy.
bool RecoverFromLocalDrive(Shell& shell, std::string_view home, std::string_view local) {
  const FileSystem& files = shell.Machine.Files;
  const std::string& storage_id = shell.HandOff.StorageId;
  const bool stranded = !HoldsPolicyFile(files, home, storage_id) && HoldsPolicyFile(files, local, storage_id);
  return !stranded || TransferOpenPolicy(shell, local, home);
}

void ReportUnpackError(Screen& screen, PackResult result) {
  Console& console = screen.Console();
  ClearShellWindow(screen);
  if (result == PackResult::NoDirectoryEntries) {
    screen.Select(Color::Normal);
    console.PrintLine("Policy Cannot be Pulled - No Available Directory Entries");
    console.PrintLine("Copy Policy to new Storage Disk");
  } else {
    screen.Select(Color::Highlight);
    console.PrintLine("Recovering Files from Unpacking Error  " + PrintedNumber(static_cast<int>(result)));
  }
  console.PrintLine();
  AskHere(screen, Field::Continue);
}

// Unpacks the policy on the policy work drive.
bool PullPolicy(Shell& shell) {
  const FileSystem& files = shell.Machine.Files;
  const std::string& drive = shell.Installation.Drives.PolicyWork;
  if (!HasRoomForPolicy(files, drive)) {
    Tell(shell.Screen, R"(\3\y Storage Disk Full\ \2\Q some policies or copy them to another disk)");
    return false;
  }
  LogEvent(shell, events::PolicyPulled(LoggedOpenPolicy(shell.HandOff, shell.Policy.Texts)));
  shell.HandOff.RepickRevisions = true;
  StartPolicyCapture(shell);
  ShowStandby(shell.Screen);

  const PackResult result = UnpackPolicyFiles(files, shell.HandOff.StorageId, drive);
  // A failed unpacking has taken back what it made and never moved the packed file, so there is nothing to recover.
  if (result != PackResult::Done) {
    ReportUnpackError(shell.Screen, result);
    return false;
  }
  shell.Policy.Texts.Packing = PackedState::Unpacked;
  shell.Policy.Referenced = true;
  return true;
}

bool PullToLocalDrive(Shell& shell, const std::string& home, const std::string& local) {
  const FileSystem& files = shell.Machine.Files;
  if (TransferOpenPolicy(shell, home, local)) {
    SetPolicyWorkDrive(shell, local);
    if (PullPolicy(shell)) return true;
  }
  DeletePolicyFiles(files, local, shell.HandOff.StorageId);
  return false;
}

using Asking = void (*)(Shell&, Field notice);

void AskAgain(Shell& shell, std::string_view what, Asking ask) {
  shell.Screen.Tables.MarkupText(Insert::WithdrawnValue) = what;
  ask(shell, Field::ValueWithdrawn);
  shell.HandOff.Flags.Set(Mode::ChangePolicyInformation);
}

void RevalidateCompany(Shell& shell) {
  const int company = shell.Policy.Texts.Company;
  const std::string stored_name = TrimRight(shell.Policy.Names.Company);
  if (company >= shell.Installation.Options.RatingCompanyCount ||
      CompareNoCase(Trim(stored_name), Trim(shell.Installation.Record.Company(company).Name)) != 0) {
    AskAgain(shell, "Rating Company " + stored_name, AskRatingCompany);
  }
}

// A package policy goes by one half of its type's name, "SMP/CPP", according to its rating plan.
bool IsPackageRenamed(const PolicyTexts& texts, std::string_view type_name) {
  const std::string text = TrimRight(texts.PolicyTypeText);
  if (text != "SMP" && text != "CPP") return false;
  return (texts.RatingPlan == RatingPlan::NonSimplified && Left(type_name, 3) != text) ||
         (texts.RatingPlan == RatingPlan::Simplified && Mid(type_name, 5, 3) != text);
}

void RevalidatePolicyType(Shell& shell) {
  PolicyTexts& texts = shell.Policy.Texts;
  const InstallationRecord& record = shell.Installation.Record;
  const std::string name = record.PolicyTypeName(texts.PolicyType);
  if (IsPackageRenamed(texts, name)) {
    // The type step names the new type: a package by its half, any other type whole, as a later pull will expect.
    AskAgain(shell, "Policy Type", AskPolicyType);
  } else {
    if (name != PackageTypeName && TrimRight(name) != TrimRight(texts.PolicyTypeText)) {
      AskAgain(shell, "Policy Type", AskPolicyType);
      if (shell.Screen.Back()) return;
    }
    texts.PolicyTypeText = record.PolicyTypeName(texts.PolicyType);
  }
  if (!shell.Screen.Back() && texts.PolicyType > shell.Installation.Options.PolicyTypeCount) {
    AskAgain(shell, "Policy Type", AskPolicyType);
  }
}

void RevalidateStatus(Shell& shell) {
  if (DigitOf(shell.Policy.Texts.Status) > OwnStatusCount + shell.Installation.Options.ExtraStatusCount) {
    AskAgain(shell, "Policy Status", AskPolicyStatus);
  }
}

// False after F1.
bool RevalidatePolicyCodes(Shell& shell) {
  shell.HandOff.Flags.Clear(Mode::ChangePolicyInformation);
  shell.Screen.SetAnswer("");
  for (const auto revalidate : {RevalidateCompany, RevalidatePolicyType, RevalidateStatus}) {
    revalidate(shell);
    if (shell.Screen.Back()) return false;
  }
  return true;
}

}  // namespace

PullOutcome PullChosenPolicy(Shell& shell, LockGuard& lock) {
  const std::string home = shell.Installation.Drives.PolicyWork;
  const std::string local = shell.Installation.Drives.LocalPolicyWork;
  const bool works_locally = !local.empty() && !IsSameDirectory(shell.Machine.Files, local, home);
  if ((works_locally && !RecoverFromLocalDrive(shell, home, local)) || !LoadPolicyFile(shell)) {
    shell.Screen.SetAnswer(KeyToken1);
    return PullOutcome::None;
  }
  if (!(works_locally ? PullToLocalDrive(shell, home, local) : PullPolicy(shell))) {
    shell.Screen.SetAnswer(KeyToken2);
    return PullOutcome::None;
  }

  // From here on a shell that is cut off resumes with this policy.
  shell.HandOff.ActionCode = ActionCode::RateCoverage;
  WriteHandOff(shell);
  lock.Keep();
  shell.Session = {};

  if (RevalidatePolicyCodes(shell)) {
    return shell.Has(Mode::ChangePolicyInformation) ? PullOutcome::PulledAndChanged : PullOutcome::Pulled;
  }
  // Backing out puts the policy back whole and unlocked, where leaving it pulled would keep it from everybody.
  if (!PutPolicyBack(shell)) return PullOutcome::Pulled;
  WriteFreshHandOff(shell);
  shell.Screen.SetAnswer(KeyToken2);
  return PullOutcome::None;
}

}  // namespace qv::shell
