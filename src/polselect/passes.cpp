#include "polselect/passes.h"

#include <functional>
#include <map>

#include "common/text.h"
#include "platform/dos_path.h"
#include "policystore/free_list.h"
#include "polselect/listing.h"
#include "polselect/matching.h"
#include "polselect/policy_work.h"
#include "polselect/source_system.h"

namespace qv::polselect {
namespace {

// What became of each policy, by its storage ID at the source.
using Outcomes = std::map<std::string, Outcome, std::less<>>;

// A selected policy that is still as it was selected, and locked.
struct Found {
  const PolicyDirectoryRecord& Entry;
  const std::string& Directory;
  LockResult Lock;
  SelectRecord& Listed;
};

struct Pass {
  std::string_view Operation;
  std::function<Outcome(const Found&)> Work;
  const Outcomes* AfterCopy = nullptr;  // Only what that copied is worked on.
  bool KeepsSelection = false;
};

// Asks until the answer is a directory other than the source's, and gives its full path.
std::optional<std::string> AskDestination(Session& session) {
  const FileSystem& files = session.Machine.Files;
  Screen& screen = session.Screen;
  const std::string& source = session.CatalogDirectory();
  screen.Tables.MarkupText(Insert::ActionTitle) = screen.State.ScreenTitle;
  screen.State.ScreenTitle = Left(screen.State.ScreenTitle, 4) + " Selected Policies from " + source;
  for (;;) {
    screen.ShowScreenTitle();
    screen.DriveScreen(Field::Destination, source);
    if (screen.Back()) return std::nullopt;
    const std::string typed = Trim(screen.Answer());
    if (typed.empty() || !files.IsDirectory(typed) || files.AreSame(typed, source)) continue;
    screen.State.ScreenTitle += " to " + typed;
    return JoinPath(files.FullPath(typed), "");
  }
}

bool Confirm(Session& session, const Selection& selection, std::string_view operation) {
  Screen& screen = session.Screen;
  screen.ShowScreenTitle();
  TextOutput output = TextOutput::ToScreen(screen.Console());
  PrintCriteriaSummary(screen, output, selection.Header(), session.Statuses);
  screen.Tables.MarkupText(Insert::Operation) = operation;
  return AskYesOrNo(screen, Field::Confirm, YesNo::Yes);
}

bool WantsToAbort(Screen& screen) {
  if (!screen.Console().KeyWaiting()) return false;
  screen.Console().DiscardKeys();
  if (screen.Console().Column() > 1) screen.Console().PrintLine();
  const bool aborts = AskYesOrNo(screen, Field::Abort, YesNo::No);
  screen.Console().PrintLine();
  return aborts;
}

Outcome Process(const Session& session, const SourceSystem& source, const PolicyTest& test, const Pass& pass,
                SelectRecord& policy) {
  if (pass.AfterCopy != nullptr) {
    const auto copy = pass.AfterCopy->find(policy.StorageId.View());
    if (copy == pass.AfterCopy->end()) return Outcome::Failed;
    if (copy->second != Outcome::Copied) return copy->second;
  }
  const auto entry = FindCatalogEntry(session.Machine.Files, session.CatalogDirectory(), policy.StorageId);
  if (!entry) return Outcome::Gone;
  const std::optional<std::string> directory = source.SetSourceArea(*entry);
  if (!directory) return Outcome::Changed;
  // Tested under its lock, as the search tests, so that nobody can change it between the test and the work.
  const EntryLock lock = source.LockCatalogEntry(*entry);
  if (!IsOurs(lock.Result)) return Outcome::Locked;
  const auto now = test.PolicyMatchesCriteria(*entry, [&] { return source.LeadingBytes(*entry, *directory); });
  if (!now || !SameSelectRecord(*now, policy)) return Outcome::Changed;
  return pass.Work({*entry, *directory, lock.Result, policy});
}

Outcomes RunPass(Session& session, const Pass& pass) {
  const FileSystem& files = session.Machine.Files;
  const std::optional<Selection> selection = OpenSelection(session);
  if (!selection || !Confirm(session, *selection, pass.Operation)) return {};
  const std::optional<PrintDestination> destination = ChoosePrintDestination(session.Screen);
  if (!destination) return {};

  session.ReportsErrors = true;
  FreeList::OpenFreeList(files, session.CatalogDirectory(), session.Installation.Options.LockMode).Close();
  const SourceSystem source(session.Machine, session.Installation);
  const PolicyTest test(selection->Header(), session.Statuses);
  Listing listing(session, *selection, *destination, Listing::Pausing::FirstPageOnly);
  Outcomes outcomes;
  for (int index = 0; index < selection->Count() && !listing.IsStopped(); ++index) {
    SelectRecord policy = (*selection)[index];
    Outcome& outcome = outcomes[policy.StorageId.Text()];
    outcome = Process(session, source, test, pass, policy);
    listing.PrintSelectedPolicies(outcome, policy);
    if (WantsToAbort(session.Screen)) listing.Stop();
  }
  listing.Finish();
  if (!listing.IsStopped() && !pass.KeepsSelection) files.RemoveIfPresent(session.SelectFile());
  return outcomes;
}

Outcomes CopyPass(Session& session, const std::string& destination, bool keeps_selection) {
  const auto copy = [&](const Found& found) {
    return CopyPolicy(session, found.Entry, found.Directory, destination, found.Listed);
  };
  return RunPass(session, {.Operation = "Copy", .Work = copy, .KeepsSelection = keeps_selection});
}

void DeletePass(Session& session, const Outcomes* after_copy) {
  int bad_slots = 0;
  const auto remove = [&](const Found& found) {
    if (found.Lock == LockResult::AlreadyOurs) return Outcome::Locked;  // This operator's shell has it open.
    DeletePolicy(session, found.Entry, found.Directory, bad_slots);
    return Outcome::Deleted;
  };
  RunPass(session, {.Operation = "Delete", .Work = remove, .AfterCopy = after_copy});
}

}  // namespace

void CopySelection(Session& session) {
  if (const auto destination = AskDestination(session)) CopyPass(session, *destination, false);
}

void MoveSelection(Session& session) {
  const std::optional<std::string> destination = AskDestination(session);
  if (!destination) return;
  const Outcomes copied = CopyPass(session, *destination, true);
  DeletePass(session, &copied);
}

void DeleteSelection(Session& session) { DeletePass(session, nullptr); }

}  // namespace qv::polselect
