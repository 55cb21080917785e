#include "polselect/search.h"

#include <set>

#include "common/number_text.h"
#include "common/text.h"
#include "polselect/criteria_entry.h"
#include "polselect/matching.h"
#include "polselect/source_system.h"
#include "screen/steps.h"

namespace qv::polselect {
namespace {

// The counts are drawn every so many entries, not after each, so that drawing them does not slow a large search.
constexpr int EntriesBetweenCounts = 1000;

// The policy locks are listed afresh every so many entries: a look at each policy's own lock would add a third to the
// time that reading the policies takes.
constexpr int EntriesBetweenLockLists = 256;

void ShowCounts(Console& console, const SelectHeaderRecord& counts, int locked) {
  console.Locate(10, 1);
  console.PrintLine("Processing......." + PrintedNumber(counts.Processed));
  console.PrintLine("Selected........." + PrintedNumber(counts.Selected));
  console.PrintLine("Policies Locked.." + PrintedNumber(locked));
  console.Show();
}

// The selection before it goes. With none, the cutoff date starts again from today.
void EnterValues(Session& session, SelectionCriteria& criteria) {
  const FileSystem& files = session.Machine.Files;
  if (!Selection::Read(files, session.SelectFile())) criteria.CutoffAge = 0;
  files.RemoveIfPresent(session.SelectFile());
  EnterSelectionCriteria(session.Screen, session.Machine.Clock, criteria);
}

void Search(Session& session, const SelectionCriteria& criteria) {
  Screen& screen = session.Screen;
  const FileSystem& files = session.Machine.Files;
  if (!screen.Back()) {
    screen.ShowScreenTitle("Policy Search");
    const Selection selection = SearchPolicies(session, criteria);
    // Written whole when the search is over, not record by record: a search cut off leaves no half a selection.
    if (selection.Count() > 0) selection.Write(files, session.SelectFile());
    screen.Console().PrintLine("\rTotal policies processed:" + PrintedNumber(selection.Header().Processed));
    screen.Console().PrintLine("Total policies selected: " + PrintedNumber(selection.Count()) + '\r');
    screen.DriveScreen(Field::AnyKey);
  }
  if (screen.Back()) files.RemoveIfPresent(session.SelectFile());
}

void OfferSort(Session& session) {
  Screen& screen = session.Screen;
  const FileSystem& files = session.Machine.Files;
  if (!files.Exists(session.SelectFile())) return;
  screen.ShowScreenTitle();
  if (!AskYesOrNo(screen, Field::Sort, YesNo::No)) return;

  screen.ShowScreenTitle();
  screen.Print(Color::Frame, "Please Standby\rSorting the Selected Policy File...\r\r");
  screen.Console().Show();
  if (auto selection = Selection::Read(files, session.SelectFile())) {
    selection->SortByName();
    selection->Write(files, session.SelectFile());
  }
}

}  // namespace

Selection SearchPolicies(Session& session, const SelectionCriteria& criteria) {
  Console& console = session.Screen.Console();
  Selection selection(SelectHeaderRecord::Of(criteria, session.Machine.Clock),
                      ToUpper(Left(session.Installation.Drives.PolicyWork, 1)));
  const PolicyTest test(selection.Header(), session.Statuses);
  const SourceSystem source(session.Machine, session.Installation);
  int locked = 0;
  std::set<std::string, std::less<>> locks;
  source.CatalogFileAccess([&](const PolicyDirectoryRecord& entry) {
    const int processed = selection.Header().Processed;
    if (processed % EntriesBetweenCounts == 0) ShowCounts(console, selection.Header(), locked);
    if (processed % EntriesBetweenLockLists == 0) locks = source.ListPolicyLocks();
    selection.CountProcessed();
    const std::optional<std::string> directory = source.SetSourceArea(entry);
    if (!directory) return;
    // Its lock is looked at, not taken: should a desk take it meanwhile, its save writes beside and renames, so the
    // policy still reads whole.
    if (source.IsHeldByAnother(entry, locks)) {
      ++locked;
    } else if (const auto policy =
                   test.PolicyMatchesCriteria(entry, [&] { return source.LeadingBytes(entry, *directory); })) {
      selection.Add(*policy);
    }
  });
  ShowCounts(console, selection.Header(), locked);
  return selection;
}

void SelectPolicies(Session& session, SelectionCriteria& criteria) {
  RunSteps(session.Screen,
           {[&] { ChooseCriteria(session.Screen, criteria.InForce); }, [&] { EnterValues(session, criteria); },
            [&] { AtStep(Step::Search, [&] { Search(session, criteria); }); },
            [&] { AtStep(Step::Sort, [&] { OfferSort(session); }); }});
}

}  // namespace qv::polselect
