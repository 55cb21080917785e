/*
 * Decides whether the coverage picked on the menu may go to its rating program. TakeCoverage first
 * settles which row stands for the choice and which revision would rate it, then runs the checks
 * in turn, stopping at the first that fails. Its results are the Pending mark in the coverage
 * table and the row and action code in the hand-off, which the launcher works from. Ferrowind
 * revisions branch off before the checks and are launched directly.
 */
#include "shell/coverage_choice.h"

#include <string>
#include <utility>

#include "policystore/premium_rules.h"
#include "shell/coverage_step.h"
#include "shell/launcher.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

constexpr std::string_view FerrowindName = "Ferrowind";

void TellAbout(Screen& screen, Field message, Insert insert, Coverage coverage) {
  screen.Tables.MarkupText(insert) = CoverageName(coverage);
  Tell(screen, message);
}

void TellWrongKind(Screen& screen, std::string_view rated, std::string_view revision) {
  screen.Tables.MarkupText(Insert::RatedKind) = rated;
  screen.Tables.MarkupText(Insert::RevisionKind) = revision;
  Tell(screen, Field::WrongRevisionKind);
}

void StartFerrowind(Shell& shell) {
  const CoverageEntry& entry = shell.Policy.Coverages[Coverage::WorkersCompensation];
  // Only work on an existing rating can clash here: a coverage not yet on the policy, or one
  // already rated by Ferrowind, goes straight on.
  if (shell.HasAny(Mode::RequoteCoverage, Mode::RenewCoverage, Mode::Endorse) && entry.OnPolicy() &&
      entry.Rated != RatingKind::Ferrowind) {
    return TellWrongKind(shell.Screen, ProductTitle, FerrowindName);
  }
  MarkFerrowindPending(shell.Policy.Coverages, shell.HandOff);
  LaunchCoverageProgram(shell);
}

// Each of these checks is false after it has told the operator what is wrong.

bool CheckPrintable(Shell& shell, Coverage coverage) {
  // The test covers all rows that share the revision, so printing is allowed when any one of them
  // is on the policy.
  if (!shell.Has(Mode::PrintCoverage) || shell.Policy.Coverages.HasAnyOf(RowsSharingRevision(coverage))) return true;
  TellAbout(shell.Screen, Field::NotRatedYet, Insert::UnratedCoverage, coverage);
  return false;
}

// Only a warning, unless the operator answers it with F1.
bool CheckRatesEndorsements(Screen& screen, const ModeFlags& flags, Coverage coverage, const RevisionEntry& revision) {
  if (!flags.Has(Mode::Endorse) || (!revision.Program.starts_with('W') && !revision.Program.starts_with('A'))) {
    return true;
  }
  TellAbout(screen, Field::NoEndorsementRating, Insert::CoverageProgram, coverage);
  // Going back counts as a refusal; any other answer lets the rating go ahead despite the warning.
  return !screen.Back();
}

bool CheckSameKind(Screen& screen, const CoverageTable& table, Coverage coverage, const RevisionEntry& revision) {
  const CoverageEntry& entry = table[coverage];
  // There is nothing to compare when the coverage is not on the policy or no revision was found
  // (record 0). Coverages with facility revisions are exempt from the comparison.
  if (HasFacilityRevisions(coverage) || !entry.OnPolicy() || revision.Record == 0 || revision.Kind() == entry.Rated) {
    return true;
  }
  if (entry.Rated == RatingKind::Ferrowind) {
    TellWrongKind(screen, FerrowindName, ProductTitle);
  } else {
    TellWrongKind(screen, KindName(entry.Rated), KindName(revision.Kind()));
  }
  return false;
}

bool CheckPolicyLevelKind(Shell& shell, RatingKind kind) {
  const RevisionEntry& policy_level = shell.Revisions.Chosen(shell.Policy.Coverages, Coverage::PolicyLevel);
  // A simplified coverage needs a simplified policy-level revision beside it; for other kinds the
  // policy level is not looked at.
  if (kind != RatingKind::Simplified || policy_level.Kind() == kind) return true;
  Screen& screen = shell.Screen;
  TellWrongKind(screen, "Simplified", "Non-Simplified PMF");
  screen.Tables.MarkupText(Insert::Option) = "Change Revision";
  // The markup texts are shared by the screen's messages, so the usual wording is kept aside and
  // put back once this message has been shown.
  const std::string usual = std::exchange(screen.Tables.MarkupText(Insert::ToSelect), "Simplified PMF Revision");
  Tell(screen, Field::UseOptionToSelect);
  screen.Tables.MarkupText(Insert::ToSelect) = usual;
  return false;
}

bool CheckEndorsementOption(Shell& shell, Coverage coverage, const RevisionEntry& revision) {
  // Endorsing needs the option, but so does any later work on a coverage that was started in
  // endorsable form under this kind of revision.
  const bool needed =
      shell.Has(Mode::Endorse) || shell.Policy.Coverages[coverage].WasStartedEndorsable(revision.Kind());
  if (!needed || HasEndorsementOption(coverage, revision.Kind(), revision.Program)) return true;
  TellAbout(shell.Screen, Field::NeedsEndorsementOption, Insert::Coverage, coverage);
  return false;
}

void SetProRataFactor(Policy& policy, Coverage coverage) {
  const std::optional<Group> group = GroupOf(coverage);
  if (group) policy.Groups[*group].ProRataFactor = policy.Texts.TermFactor;
  // Garage takes the same term factor as automobile, although it is a group of its own.
  if (group == Group::Automobile) policy.Groups[Group::Garage].ProRataFactor = policy.Texts.TermFactor;
}

// The property family's program rates the package modification factors too, once the policy has any of the family.
Coverage RowToRate(const CoverageTable& table, Coverage chosen) {
  if (chosen == Coverage::PolicyLevel && table.HasAnyOf(PropertyFamily)) return table.RowToRate(Coverage::Property);
  return table.RowToRate(chosen);
}

}  // namespace

bool TakeCoverage(Shell& shell, Coverage coverage) {
  // This must come first: the revision, the checks and the pending mark below all go by the row
  // that is really rated, which may differ from the one picked.
  coverage = RowToRate(shell.Policy.Coverages, coverage);
  SetCoverageRow(shell.HandOff, coverage);
  const RevisionEntry& revision = shell.Revisions.ToRateWith(shell.Policy.Coverages, coverage);
  if (coverage == Coverage::WorkersCompensation && IsFerrowindRevision(revision.Id)) {
    StartFerrowind(shell);
    return false;
  }
  if (!CheckPrintable(shell, coverage) ||
      !CheckRatesEndorsements(shell.Screen, shell.HandOff.Flags, coverage, revision)) {
    return false;
  }

  // A reference into the table, so the assignments below mark or unmark the row itself. The mark
  // is set before the remaining checks, and the failures that should leave nothing to run take it
  // off again.
  RatingKind& pending = shell.Policy.Coverages[coverage].Pending;
  pending = revision.Kind();
  if (!CheckSameKind(shell.Screen, shell.Policy.Coverages, coverage, revision)) {
    pending = RatingKind::None;
    return false;
  }
  if (!CheckPolicyLevelKind(shell, pending)) return false;  // It stays pending, and runs after the next one chosen.
  if (!CheckEndorsementOption(shell, coverage, revision)) {
    pending = RatingKind::None;
    return false;
  }
  shell.HandOff.ActionCode = ActionCode::RateCoverage;
  // Set only after the last check, so a refused endorsement leaves the factors as they were.
  if (shell.Has(Mode::Endorse)) SetProRataFactor(shell.Policy, coverage);
  return true;
}

}  // namespace qv::shell
