/*
 * Finds an operator's status in a log-in list and picks the loss cost revision that a policy is
 * rated with. The status and the company narrow a list of revisions, and the choice then goes by
 * name or by inception date. The order of the list matters, since it settles ties between equal
 * names and equal dates.
 */
#include "policystore/loss_cost_revisions.h"

#include "common/dates.h"
#include "common/text.h"
#include "common/text_input.h"

namespace qv {
namespace {

using Revision = LossCostRevisionRecord;

std::optional<Revision> RevisionNamed(std::span<const Revision> revisions, std::string_view name) {
  std::optional<Revision> chosen;
  for (const Revision& revision : revisions) {
    // The loop runs to the end, so of several revisions with the same name the last is taken.
    if (revision.Name == name) chosen = revision;
  }
  return chosen;
}

// Of equal dates the first, unless a later one is for all policy types.
std::optional<Revision> RevisionInEffect(std::span<const Revision> revisions, int inception_day) {
  std::optional<Revision> chosen;
  int best_day = DateNumber(EarliestDate);
  for (const Revision& revision : revisions) {
    const int day = DateNumber(revision.DateText());
    const bool better = day > best_day || (day == best_day && revision.IsForAllPolicyTypes());
    // A revision dated after inception is skipped before best_day changes, so it cannot hide an
    // earlier one that applies. Because best_day starts at EarliestDate, a revision of exactly
    // that date counts only if it is for all policy types.
    if (!better || day > inception_day) continue;
    chosen = revision;
    best_day = day;
  }
  return chosen;
}

}  // namespace

std::string ReadLossCostStatus(const FileSystem& files, std::string_view program_drive, std::string_view operator_id) {
  const std::string path = std::string(program_drive) + "LSTISO00.LOG";
  if (!files.Exists(path)) return std::string(OpenLossCostStatus);
  // The list is read as pairs of log-in ID and status, and the first match wins. An ID at the very
  // end with no status after it yields an empty status, the same answer as for an operator who is
  // not listed.
  for (TextInput list(files.ReadAll(path)); !list.AtEnd();) {
    const std::string login_id = list.ReadItem();
    std::string status = list.AtEnd() ? std::string() : list.ReadItem();
    if (ToUpper(login_id) == ToUpper(Trim(operator_id))) return status;
  }
  return {};
}

void ShowLossCostRefusal(Screen& screen) {
  screen.ShowScreenTitle();
  screen.Console().PrintAt(5, 1, "Login ID not found in Loss Cost ID file.");
  screen.Console().PrintAt(7, 1, "Press any KEY to CONTINUE");
}

std::vector<Revision> EligibleLossCostRevisions(std::vector<Revision> revisions, int company, std::string_view status,
                                                std::optional<int> policy_type) {
  // Erasing keeps the remaining revisions in their order, on which the tie rules of the later
  // choice depend.
  std::erase_if(revisions, [&](const Revision& revision) {
    return !revision.IsFor(company, status) || (policy_type && !revision.IsForPolicyType(*policy_type));
  });
  return revisions;
}

std::optional<Revision> ChooseLossCostRevision(std::span<const Revision> revisions, const ModeFlags& flags,
                                               std::string_view rated_name, std::string_view inception_date) {
  if (!flags.HasAny(Mode::NewPolicy, Mode::RenewCoverage, Mode::RenewPolicy)) {
    // A name that is not among the revisions passed in falls through to the choice by date.
    if (std::optional<Revision> kept = RevisionNamed(revisions, rated_name)) return kept;
  }
  return RevisionInEffect(revisions, DateNumber(inception_date));
}

}  // namespace qv
