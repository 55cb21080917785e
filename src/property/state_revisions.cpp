/*
 * Builds the list of a state's eligible revisions, chooses among them by date when asked, and
 * checks that the pending lines have one. SettleRatesKind has to run before ScanStateRevisions,
 * because the rates kind it sets goes into the dating of the list and a change raises the flag for
 * a fresh choice. CheckStateRevisions then needs the list from that scan. Loss cost multipliers
 * take a separate path: their records come from the data drive, those of the other revisions from
 * the program drive.
 */
#include "property/state_revisions.h"

#include "policystore/loss_cost_revisions.h"
#include "policystore/revision_choice.h"
#include "property/lines.h"
#include "property/revision_rules.h"
#include "property/screens.h"

namespace qv::property {
namespace {

std::string RowName(int state, Coverage row) {
  return std::string(StateAt(state).Name) + ' ' + std::string(LineName(row));
}

RevisionDating Dating(const Coordinator& coordinator) {
  RevisionDating dating = DatingOf(coordinator.Installation.Record, coordinator.Policy.Texts);
  // Any kind other than current counts as renewal here. Only this copy is changed, so the policy
  // keeps its own value.
  if (dating.Rates != RatesKind::Current) dating.Rates = RatesKind::Renewal;
  return dating;
}

void UpdateLossCostRevision(Coordinator& coordinator, int state) {
  const PolicyTexts& texts = coordinator.Policy.Texts;
  const auto revisions = ReadStateMultipliers(coordinator, state, texts.PolicyType);
  // No usable file leaves the state's multiplier name and record number as they were. A usable
  // file with no eligible revision is another case: it goes on to the choice below, which can set
  // the number to 0.
  if (!revisions) return;

  StateRows& rows = coordinator.States[state];
  // A new policy starts the choice without a name. In other actions the name already held for the
  // state goes in as well.
  if (coordinator.Has(Mode::NewPolicy)) rows.MultiplierName.clear();
  const auto chosen = ChooseLossCostRevision(WithoutSupersededNames(*revisions, texts.PolicyType),
                                             coordinator.HandOff.Flags, rows.MultiplierName, texts.InceptionDate);
  // When nothing is chosen, the number becomes 0 but the name stays as it is, and the summary
  // still gets that name.
  rows.Coverages.MultiplierRecord() = chosen ? chosen->Number : std::int16_t{0};
  if (chosen) rows.MultiplierName = chosen->Name;
  coordinator.Fire.UpdateState(state,
                               [&](StateSummaryRecord& summary) { summary.MultiplierName = rows.MultiplierName; });
}

}  // namespace

void SettleRatesKind(Coordinator& coordinator) {
  // These actions keep the rates kind that the policy already has, and so do not ask for a fresh
  // choice either.
  if (coordinator.HasAny(Mode::PrintEntirePolicy, Mode::PrintCoverage, Mode::NewPolicyEntry, Mode::Endorse,
                         Mode::Cancel)) {
    return;
  }
  const RatesKind rates =
      coordinator.HasAny(Mode::RenewPolicy, Mode::RenewCoverage) ? RatesKind::Renewal : RatesKind::Current;
  // The comparison has to come before the assignment, or the change could not be seen. Requoting a
  // policy held at renewal rates raises the flag; renewing it leaves the flag alone. The flag is
  // never lowered here, so an earlier request survives.
  if (coordinator.Policy.Texts.Rates != rates) coordinator.HandOff.RepickRevisions = true;
  coordinator.Policy.Texts.Rates = rates;
}

StateRevisionList ScanStateRevisions(Coordinator& coordinator, int state, bool choose_again) {
  const auto records =
      ReadRevisionFamily(coordinator.Machine.Files, coordinator.Installation.Drives.Program, StateAt(state).PostalCode);
  const auto eligible = [](Coverage line, const RevisionRecord& record, const RevisionList& /*so_far*/) {
    return IsEligibleRevision(line, record.Names[NameColumn::Program], record.Id);
  };
  StateRevisionList list = BuildRevisionList(records, Dating(coordinator), eligible);
  StateRows& rows = coordinator.States[state];
  list.StoreCounts(rows.Coverages);
  // A list that was cut short is announced but still used: the choice below works with the entries
  // it has.
  if (list.CutShort) {
    coordinator.Screen.ShowScreenTitle();
    coordinator.Screen.DriveScreen(Field::TooManyRevisions);
  }

  // Without a fresh choice, the revision ids in the rows stay as they came, and only the counts
  // are renewed.
  if (choose_again) {
    UpdateLossCostRevision(coordinator, state);
    const RevisionTerms terms = TermsOfRevisionChoice(coordinator.HandOff, coordinator.Policy.Texts,
                                                      coordinator.Installation.Record.UsesLookupDate());
    ChooseStateRevisions(list, terms, rows.RevisionIds, rows.Coverages);
  }
  return list;
}

bool CheckStateRevisions(Coordinator& coordinator, int state, const StateRevisionList& list) {
  const std::vector<Coverage> lacking =
      RecordRevisions(coordinator.States[state], list, coordinator.Line(), coordinator.HandOff.Flags);
  if (lacking.empty()) return true;

  Screen& screen = coordinator.Screen;
  if (coordinator.Has(Mode::RenewPolicy)) {
    // A renewal of the whole policy has no menu on which to choose another.
    screen.ShowScreenTitle();
    for (const Coverage row : lacking) {
      screen.Tables.MarkupText(Insert::Subject) = RowName(state, row);
      screen.DriveScreen(Field::NoEligibleRevisions, {}, {.KeyLabel1 = Field::Continue});
    }
  } else {
    TellRevisionsToChoose(screen, state, lacking);
    screen.SetAnswer(KeyToken1);
  }
  return false;
}

void TellRevisionsToChoose(Screen& screen, int state, const std::vector<Coverage>& rows) {
  if (rows.empty()) return;
  screen.ShowScreenTitle();
  for (const Coverage row : rows) {
    // The message takes its subject from this shared text, so it has to be filled in anew before
    // each screen.
    screen.Tables.MarkupText(Insert::Subject) = RowName(state, row);
    screen.DriveScreen(Field::MustChooseRevision);
  }
  screen.DriveScreen(Field::UseChangeRevision, {}, {.KeyLabel1 = Field::Continue});
}

std::optional<RevisionEntry> ReadChosenRevision(const Coordinator& coordinator, RevisionChoice choice) {
  const auto record =
      ReadRevisionRecord(coordinator.Machine.Files, coordinator.Installation.Drives.Program, choice.Record);
  if (!record) return std::nullopt;
  // The same dating as in ScanStateRevisions is used, so that a chosen revision is described here
  // as it is in the list.
  return EntryOf(*record, Dating(coordinator));
}

std::optional<std::vector<LossCostRevisionRecord>> ReadStateMultipliers(const Coordinator& coordinator, int state,
                                                                        std::optional<int> policy_type) {
  const auto records =
      ReadLossCostRecords(coordinator.Machine.Files, coordinator.Installation.Drives.Data, StateAt(state).PostalCode);
  if (!records) return std::nullopt;
  return EligibleLossCostRevisions(*records, coordinator.Policy.Texts.Company, coordinator.LossCostStatus, policy_type);
}

}  // namespace qv::property
