/*
 * Builds the list of revisions for the policy's state, and chooses revisions and a loss cost
 * multiplier afresh when RepickRevisions is set in the hand-off. CheckRevisionList fills the list
 * that PickRevisionsByDate chooses from, so it has to run first. The multipliers are filtered by
 * the status that CheckLossCostLogin stores, which makes the login an earlier step too. Results go
 * partly into shell.Revisions, for showing, and partly into the policy itself.
 */
#include "shell/revisions.h"

#include "common/checked.h"
#include "policystore/loss_cost_revisions.h"
#include "policystore/revision_choice.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/step_numbers.h"

namespace qv::shell {
namespace {

constexpr int MostMultiplierRevisions = 50;

RevisionList ReadRevisionList(const Shell& shell) {
  const FileSystem& files = shell.Machine.Files;
  const Drives& drives = shell.Installation.Drives;
  const PolicyTexts& texts = shell.Policy.Texts;
  if (texts.StateCode == MultiStateFamily) return {};

  // The automobile programs that begin with "A" cannot read the line file that the later ones leave.
  const bool has_auto_file = !files.ListFiles(drives.PolicyWork + "O??" + shell.HandOff.StorageId + ".").empty();
  // Once the file exists, an "A" program is turned away only if the commercial automobile row
  // already has an entry. Of the programs A, A, B in that order, this test admits the first A and
  // the B.
  const auto admits = [has_auto_file](Coverage row, const RevisionRecord& record, const RevisionList& so_far) {
    return row != Coverage::CommercialAuto || !has_auto_file || so_far[row].empty() ||
           !record.Names[NameColumn::Program].starts_with('A');
  };
  return BuildRevisionList(ReadRevisionFamily(files, drives.Program, texts.StateCode),
                           DatingOf(shell.Installation.Record, texts), admits);
}

void ChooseMultipliers(Shell& shell) {
  Policy& policy = shell.Policy;
  // A new policy starts without a multiplier name, so the choice below is not steered by one left
  // from before.
  if (shell.Has(Mode::NewPolicy)) {
    shell.Revisions.MultiplierDate.clear();
    policy.MultiplierName.clear();
  }
  const auto chosen = ChooseLossCostRevision(shell.Revisions.Multipliers, shell.HandOff.Flags, policy.MultiplierName,
                                             policy.Texts.InceptionDate);
  // Record number 0 stands for no multiplier.
  policy.Coverages.MultiplierRecord() = chosen ? chosen->Number : std::int16_t{0};
  if (!chosen) return;
  shell.Revisions.MultiplierDate = chosen->DateText();
  policy.MultiplierName = chosen->Name;
}

void ReadLossCostRevisions(Shell& shell) {
  const FileSystem& files = shell.Machine.Files;
  const std::string& drive = shell.Installation.Drives.Data;
  const PolicyTexts& texts = shell.Policy.Texts;
  Revisions& revisions = shell.Revisions;
  // Emptied before the directory is looked for, so that an early return leaves no multipliers from
  // an earlier state.
  revisions.Multipliers.clear();
  if (!HasLossCostDirectory(files, drive)) return;

  if (const auto records = ReadLossCostRecords(files, drive, texts.StateCode)) {
    // The date is sought among all the records, not just the eligible ones, so the policy's own
    // multiplier shows its date even if the filter below would drop it.
    for (const LossCostRevisionRecord& record : *records) {
      if (record.Number == shell.Policy.Coverages.MultiplierRecord()) revisions.MultiplierDate = record.DateText();
    }
    revisions.Multipliers =
        EligibleLossCostRevisions(*records, texts.Company, revisions.LossCostStatus, texts.PolicyType);
    // Only the tail is lost: of 53 eligible revisions the first 50 stay.
    if (Length(revisions.Multipliers) > MostMultiplierRevisions) revisions.Multipliers.resize(MostMultiplierRevisions);
  }
  // Has to come before PickRevisionsByDate clears the flag.
  if (shell.HandOff.RepickRevisions) ChooseMultipliers(shell);
}

}  // namespace

bool CheckLossCostLogin(Shell& shell, std::string_view operator_id) {
  // Before a main menu choice the open status is used and the operator's record is not read.
  const bool nothing_chosen_yet = shell.HandOff.MainMenuChoice == 0;
  const std::string status =
      nothing_chosen_yet ? std::string(OpenLossCostStatus)
                         : ReadLossCostStatus(shell.Machine.Files, shell.Installation.Drives.Program, operator_id);
  if (!status.empty()) {
    shell.Revisions.LossCostStatus = status;
    return true;
  }
  ShowLossCostRefusal(shell.Screen);
  ReadPlainLine(shell.Screen.Console());
  return false;
}

void CheckRevisionList(Shell& shell) {
  RevisionList& list = shell.Revisions.List;
  // The list is replaced only when a reading has succeeded; a failed attempt leaves nothing half
  // built in it.
  list = shell.Errors.WithRetry(Step::CheckRevisionList, [&] { return ReadRevisionList(shell); });
  list.StoreCounts(shell.Policy.Coverages);
  shell.Revisions.KindInUse = {};
  if (!list.CutShort) return;
  shell.Screen.Tables.Prompt(Field::Notice) = RevisionLimitWarning(/*spaced=*/false);
  Ask(shell.Screen, Field::Notice);
}

void PickRevisionsByDate(Shell& shell) {
  ReadLossCostRevisions(shell);
  Policy& policy = shell.Policy;
  // An audit looks back at what was rated, so the request waits for the next action.
  if (shell.HandOff.RepickRevisions && !IsAudit(shell.HandOff.Flags)) {
    const RevisionTerms terms =
        TermsOfRevisionChoice(shell.HandOff, policy.Texts, shell.Installation.Record.UsesLookupDate());
    ChooseRevisions(shell.Revisions.List, terms, policy.RevisionIds, policy.Coverages);
    shell.HandOff.RepickRevisions = false;
  }
  // Done on every call, and after the choice, because both work on the same coverage table.
  ReturnUnusedFacilities(shell.Revisions.List, policy.Coverages);
}

}  // namespace qv::shell
