/*
 * Prepares the rating or printing pass over a policy's coverages. The hand-off's mode flags and
 * scope determine the run mode; the Pending marks in the coverage table say which rows are still
 * to run, and the hand-off's row and action code name the next one. Other functions settle the
 * rating plan and the kind of rates, and request a new pick of revisions through RepickRevisions
 * when either changes. Before a launch, rows without a usable revision lose their mark, and the
 * rest are recorded as started.
 */
#include "shell/coverage_step.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/text.h"
#include "shell/action_programs.h"
#include "shell/coverage_deletion.h"
#include "shell/launcher.h"
#include "shell/policy_memory.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

// The coverages that differ between the two rating plans.
constexpr auto PackageCoverages = EnumRange<Coverage::Property, Coverage::GeneralLiability>;

// The first rule that fits wins, so a cancellation is never treated as an ordinary mid-term
// action. Requoting all coverages gives RateAndPrint if any print section is selected and Rate if
// none is; requoting a single coverage is Interactive.
RunMode RunModeOf(const HandOff& hand_off) {
  const ModeFlags& flags = hand_off.Flags;
  const CoverageScope scope = hand_off.CoverageScope;
  if (flags.Has(Mode::Cancel)) return scope == CoverageScope::TotalsOnly ? RunMode::Rate : RunMode::RateAndPrint;
  if (IsMidTermAction(flags) || flags.Has(Mode::NewPolicyEntry)) return RunMode::Interactive;
  if (RatesAfresh(flags) || flags.Has(Mode::Redate)) {
    if (scope == CoverageScope::OneCoverage) return RunMode::Interactive;
    return scope == CoverageScope::AllCoverages && hand_off.PrintSections.Any() ? RunMode::RateAndPrint : RunMode::Rate;
  }
  // With no flag that calls for another mode, the one already in the hand-off stands.
  if (!flags.HasAny(Mode::PrintEntirePolicy, Mode::PrintCoverage, Mode::PrintTotalsOnly)) return hand_off.RunMode;
  return scope == CoverageScope::TotalsOnly ? RunMode::TotalsOnly : RunMode::PrintOnly;
}

// A pass over no coverages leaves only the totals to print.
void StartAtFirstPending(const CoverageTable& table, HandOff& hand_off) {
  for (const Coverage row : RatedCoverageRows) {
    // Table order decides, not the order in which rows were marked.
    if (table[row].IsPending()) return SetCoverageRow(hand_off, row);
  }
  hand_off.CoverageScope = CoverageScope::TotalsOnly;
}

// Save Policy only saves, so it starts no coordinator either.
bool NeedsLinePrograms(const ModeFlags& flags) {
  return !flags.HasAny(Mode::PrintTotalsOnly, Mode::FillInForms, Mode::ImmediateInterface, Mode::DelayedInterface,
                       Mode::PolicyCustomerUtilities, Mode::PolicyKorvelUtilities, Mode::DravimaxDataEntry,
                       Mode::SavePolicy);
}

// Renewal rates stay with a policy until it is requoted.
void SetRatesKind(RatesKind& rates, HandOff& hand_off) {
  const ModeFlags& flags = hand_off.Flags;
  if (IsMidTermAction(flags) || flags.HasAny(Mode::PrintEntirePolicy, Mode::PrintCoverage, Mode::NewPolicyEntry)) {
    return;
  }
  // A policy renewed earlier keeps its renewal rates through other actions; a requote falls
  // through and sets it back to current.
  if (rates == RatesKind::Renewal && !flags.HasAny(Mode::RequotePolicy, Mode::RequoteCoverage)) return;
  const RatesKind wanted =
      flags.HasAny(Mode::RenewPolicy, Mode::RenewCoverage) ? RatesKind::Renewal : RatesKind::Current;
  // The revisions were picked for the other kind of rates, so they have to be picked again.
  if (rates != wanted) hand_off.RepickRevisions = true;
  rates = wanted;
}

bool ListsKind(const RevisionList& list, RatingKind kind) {
  return std::any_of(RatedCoverageRows.begin(), RatedCoverageRows.end(), [&](Coverage row) {
    return std::any_of(list[row].begin(), list[row].end(), [&](const auto& entry) { return entry.Kind() == kind; });
  });
}

void OfferConversion(Shell& shell) {
  std::vector<Coverage> outdated;
  // Gathered before the question, so that nothing is asked when no package coverage has the older
  // kind of rating, and one answer covers them all.
  for (const Coverage row : PackageCoverages) {
    if (shell.Policy.Coverages[row].Rated == RatingKind::NonSimplified) outdated.push_back(row);
  }
  if (outdated.empty()) return;

  enum class Reply { None, Yes, No } reply = Reply::None;
  Ask(shell.Screen, Field::PrepareConversion, reply, {.KeyLabel1 = Field::ConversionWarning});
  // No answer counts as No, and the coverages stay.
  if (reply != Reply::Yes) return;
  for (const Coverage row : outdated) RemoveCoverage(shell, row);
}

// Why the chosen revision cannot rate a coverage, as the columns of the list; none when it can.
std::optional<std::string> WhyUnratable(const Shell& shell, Coverage row) {
  const CoverageEntry& entry = shell.Policy.Coverages[row];
  const RevisionEntry& revision = shell.Revisions.Chosen(shell.Policy.Coverages, row);
  // A row without a revision is not reported here; CheckRevisionChosen deals with it later.
  if (IsBlank(revision.Id) || !entry.OnPolicy() || entry.Rated == RatingKind::Ferrowind) return std::nullopt;
  if (revision.Kind() != entry.Rated) {
    // The first column is 17 wide, and the literal below is spaced to match: "Non-Endorsement" has
    // 15 characters and two blanks follow. Both reasons thus have their second part under the same
    // heading.
    return PadRight(KindName(revision.Kind()), 17) + std::string(KindName(entry.Rated));
  }
  if (shell.Has(Mode::Cancel) && entry.WasStartedEndorsable(entry.Rated) &&
      !HasEndorsementOption(row, entry.Rated, revision.Program)) {
    return "Non-Endorsement  In Endorsement Option Format";
  }
  return std::nullopt;
}

// A coverage stays with the revision it was first rated with, until it is renewed.
void RecordRevisionId(Shell& shell, Coverage row) {
  std::string& id = shell.Policy.RevisionIds[row];
  if (IsBlank(id) || shell.HasAny(Mode::NewPolicy, Mode::RenewCoverage, Mode::RenewPolicy)) {
    id = shell.Revisions.ToRateWith(shell.Policy.Coverages, row).Id;
  }
}

// False when the coverage has no revision, which the operator has then been told.
bool CheckRevisionChosen(Shell& shell, Coverage row) {
  CoverageTable& table = shell.Policy.Coverages;
  if (shell.Revisions.ToRateWith(table, row).Record != 0) return true;
  // Unmarking keeps the row out of the pass, while the others can still be checked.
  table[row].Pending = RatingKind::None;
  shell.Screen.Tables.MarkupText(Insert::WithoutRevision) = CoverageName(row);
  Tell(shell.Screen, Field::MustChooseRevision);
  return false;
}

void MarkStarted(Shell& shell, Coverage row) {
  const RevisionEntry& revision = shell.Revisions.ToRateWith(shell.Policy.Coverages, row);
  Flags<CoverageStatus>& status = shell.Policy.Coverages[row].Status;
  status.Set(CoverageStatus::Started);
  // Remembers that the coverage began with an endorsement option, for the checks that later demand
  // a revision offering one.
  if (HasEndorsementOption(row, revision.Kind(), revision.Program)) status.Set(EndorsableStatus(revision.Kind()));
  RecordRevisionId(shell, row);
}

// One program rates all three, so they go by one revision and one status.
void SharePropertyMarks(Policy& policy) {
  CoverageTable& table = policy.Coverages;
  Flags<CoverageStatus> shared;
  std::optional<std::string> id;
  for (const Coverage row : PropertyFamily) {
    shared |= table[row].Status;
    // Needs the IDs that MarkStarted has already recorded. If several rows are pending the last
    // one's ID is used; if none is, the rows keep the IDs they have.
    if (table[row].IsPending()) id = policy.RevisionIds[row];
  }
  const bool may_be_simplified = table.Has(Coverage::Property) || table.Has(Coverage::TimeElement) ||
                                 table[Coverage::BuildersRisk].Rated == RatingKind::Simplified;
  if (!may_be_simplified) shared.Clear(CoverageStatus::SimplifiedEndorsable);

  for (const Coverage row : PropertyFamily) {
    // Statuses are merged, so a row gains marks from the others and loses none of its own.
    table[row].Status |= shared;
    if (id) policy.RevisionIds[row] = *id;
  }
}

}  // namespace

void SetCoverageRow(HandOff& hand_off, Coverage coverage) {
  hand_off.CoverageRow = static_cast<std::int16_t>(coverage);
}

void SetRatingMode(Shell& shell) {
  // Without a scope there is nothing to derive a mode from, and the present one is kept.
  if (shell.HandOff.CoverageScope != CoverageScope::None) shell.HandOff.RunMode = RunModeOf(shell.HandOff);
}

void FindFirstCoverage(Shell& shell) {
  HandOff& hand_off = shell.HandOff;
  CoverageTable& table = shell.Policy.Coverages;
  const bool whole_policy = hand_off.CoverageScope == CoverageScope::AllCoverages &&
                            hand_off.RunMode != RunMode::TotalsOnly && !shell.Has(Mode::PrintCoverage);
  // Every row is written, so marks from an earlier pass cannot survive into one that does not
  // cover the whole policy.
  for (CoverageEntry& row : table.Rows) row.Pending = whole_policy ? row.Rated : RatingKind::None;
  if (!whole_policy) return;

  // Ferrowind goes first, ahead of table order. The other rows stay pending behind it.
  if (table[Coverage::WorkersCompensation].Rated == RatingKind::Ferrowind && !shell.Policy.Texts.IsMultiState()) {
    return MarkFerrowindPending(table, hand_off);
  }
  hand_off.ActionCode = ActionCode::RateCoverage;
  StartAtFirstPending(table, hand_off);
}

void MarkFerrowindPending(CoverageTable& table, HandOff& hand_off) {
  // The mark says Simplified, not Ferrowind; it is the action code that leads to the separate
  // program.
  table[Coverage::WorkersCompensation].Pending = RatingKind::Simplified;
  SetCoverageRow(hand_off, Coverage::WorkersCompensation);
  hand_off.ActionCode = ActionCode::WorkersCompensation;
}

void EnterCoverageStep(Shell& shell) {
  const HandOff& hand_off = shell.HandOff;
  const bool rates_nothing = hand_off.RunMode == RunMode::TotalsOnly || hand_off.CoverageScope == CoverageScope::None;
  // A request to pick revisions again is honoured even when nothing will be rated, for instance
  // after a change of plan.
  if (rates_nothing && !hand_off.RepickRevisions) return;
  if (shell.Policy.Texts.IsMultiState() && NeedsLinePrograms(hand_off.Flags)) return LaunchMultiStateProgram(shell);
  // Must precede the check of the list, since it may ask for the revisions to be picked again.
  SetRatesKind(shell.Policy.Texts.Rates, shell.HandOff);
  CheckRevisionList(shell);
}

void CheckRatingPlan(Shell& shell) {
  if (!shell.Has(Mode::NewPolicyEntry)) return;
  ActionCode& action = shell.HandOff.ActionCode;
  if (ResumesAtCoverageStep(action)) {  // Back from a program: the plan is settled.
    // Cleared so that the finished program's action is not taken for a new one.
    action = ActionCode::None;
    return;
  }
  RatingPlan& plan = shell.Policy.Texts.RatingPlan;
  if (shell.Policy.Texts.IsZozadureDuveza()) {
    plan = RatingPlan::Simplified;
    return;
  }

  // The operator is asked only when the list offers both kinds. Otherwise the plan follows from
  // the list, and a list with neither kind gives NonSimplified.
  const bool simplified = ListsKind(shell.Revisions.List, RatingKind::Simplified);
  if (simplified && ListsKind(shell.Revisions.List, RatingKind::NonSimplified)) {
    AskRatingPlan(shell);
  } else {
    plan = simplified ? RatingPlan::Simplified : RatingPlan::NonSimplified;
  }
  SetPackageDesignation(shell);
  SetPlanCode(shell.Policy.Texts, shell.Installation.Record);
}

void AskRatingPlan(Shell& shell) {
  Policy& policy = shell.Policy;
  int choice = DigitOf(policy.Texts.RatingPlan);
  Ask(shell.Screen, Field::RatingPlan, choice);
  // The present plan is the preset answer, so accepting it leaves revisions, sections and
  // coverages untouched.
  if (choice == DigitOf(policy.Texts.RatingPlan)) return;

  policy.Texts.RatingPlan = CodeOfDigit<RatingPlan>(choice);
  SetPackageDesignation(shell);
  shell.HandOff.RepickRevisions = true;
  // While a new policy is being entered there is no earlier rating to call changed.
  if (!shell.Has(Mode::NewPolicyEntry)) shell.HandOff.RatingChanged = true;
  for (ManualCoverage& line : policy.Manual) line.Section = 0;  // One plan has sections, the other coverage parts.
  if (policy.Texts.RatingPlan == RatingPlan::Simplified && !shell.Has(Mode::NewPolicy)) OfferConversion(shell);
}

void ListUnratableLines(Shell& shell) {
  if (shell.HandOff.CoverageScope != CoverageScope::AllCoverages || shell.Has(Mode::PrintCoverage)) return;
  CoverageTable& table = shell.Policy.Coverages;
  std::vector<std::string> lines;
  for (const Coverage row : RatedCoverageRows) {
    const std::optional<std::string> reason = WhyUnratable(shell, row);
    if (!reason) continue;
    table[row].Pending = RatingKind::None;
    // Printed from column 6, the name is followed by the revision ID at column 28 and the reason
    // at 36, whose second part starts at 53.
    lines.push_back(PadRight(CoverageName(row), 22) + PadRight(shell.Revisions.Chosen(table, row).Id, 8) + *reason);
  }

  if (!lines.empty()) {
    ClearShellWindow(shell.Screen);
    for (int row = 8; const std::string& line : lines) shell.Screen.Console().PrintAt(row++, 6, line);
    AskHere(shell.Screen, Field::UnratableLines, {}, {.KeyLabel1 = Field::Continue});
  }
  // Repeated because the row chosen earlier may just have been unmarked. If no row is left, the
  // scope drops to totals only.
  StartAtFirstPending(table, shell.HandOff);
}

void PrepareMarkedCoverages(Shell& shell) {
  bool all_chosen = CheckRevisionChosen(shell, Coverage::PolicyLevel);
  // Goes on after a failure, so the operator hears of every pending coverage that lacks a revision
  // in one go.
  for (const Coverage row : RatedCoverageRows) {
    if (!shell.Policy.Coverages[row].IsPending()) continue;
    if (CheckRevisionChosen(shell, row)) {
      MarkStarted(shell, row);
    } else {
      all_chosen = false;
    }
  }
  // Has to wait until all pending rows are marked, as it merges their statuses and IDs.
  SharePropertyMarks(shell.Policy);
  RecordRevisionId(shell, Coverage::PolicyLevel);

  if (all_chosen) return;
  // One missing revision is enough to fail the launch, even though other rows have been marked as
  // started.
  shell.Launch.Failed = true;
  Tell(shell.Screen, Field::UseChangeRevision);
  shell.Screen.SetAnswer(KeyToken1);
}

}  // namespace qv::shell
