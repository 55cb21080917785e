/*
 * Lets the operator replace the revision a state is rated with, or its loss cost multiplier. Both
 * choices go through AskRevision, which answers an empty list with a message and otherwise shows a
 * menu. What is chosen goes first into the coordinator's state rows and then through Fire into the
 * stored ones. ChangeOneState puts a menu of states in front, while AskStateRevision also serves
 * callers that already know the state.
 */
#include "property/revision_menus.h"

#include <functional>
#include <utility>

#include "property/lines.h"
#include "property/revision_rules.h"
#include "property/screens.h"
#include "property/state_revisions.h"

namespace qv::property {
namespace {

// Gives the index of the chosen revision, or tells that there is none to choose from.
std::optional<std::size_t> AskRevision(Screen& screen, std::string_view title, std::string_view name,
                                       std::vector<std::string> items, int current) {
  if (items.empty()) {
    // The key pressed at this message becomes the last answer, so a caller that tests Declined
    // after an empty list is testing that key.
    Tell(screen, Field::NoRevisionsLoaded, name);
    return std::nullopt;
  }
  screen.Tables.MarkupText(Insert::RevisionKind) = name;
  screen.State.ScreenTitle = title;
  const auto chosen = AskItem(screen, Field::Revision, std::move(items), current, Field::Unlabelled);
  screen.State.ScreenTitle = ProgramTitle;
  return chosen;
}

// False after F1 or F2.
bool EditLossCostMultiplier(Coordinator& coordinator, int state) {
  StateRows& rows = coordinator.States[state];
  const auto revisions = ReadStateMultipliers(coordinator, state, std::nullopt);
  // True ends the loop in ChangeOneState: without a list the states are not offered again.
  if (!revisions) return true;

  std::vector<std::string> items;
  int current = 0;
  for (const LossCostRevisionRecord& revision : *revisions) {
    items.push_back(revision.DateText());
    // Taken after the push, the length is the item's number counted from 1, so a match on the
    // third revision gives 3. Without a match it stays 0, which names no item.
    if (revision.Number == rows.Coverages.MultiplierRecord()) current = Length(items);
  }
  const auto chosen = AskRevision(coordinator.Screen, "Change Loss Cost Revision", "LCM", std::move(items), current);
  if (!chosen) return !Declined(coordinator.Screen);

  const LossCostRevisionRecord& revision = At(*revisions, *chosen);
  rows.Coverages.MultiplierRecord() = revision.Number;
  rows.MultiplierName = revision.Name;
  coordinator.Fire.UpdateState(state, [&](StateSummaryRecord& summary) {
    summary.Coverages.MultiplierRecord() = revision.Number;
    // With RP/AP the summary takes the new number but keeps its earlier name.
    if (!coordinator.Policy.Texts.HasRpAp()) summary.MultiplierName = revision.Name;
  });
  return true;
}

// Offers the line's states again for as long as `change` is backed out of.
void ChangeOneState(Coordinator& coordinator, const std::function<bool(int)>& change) {
  const Coverage line = coordinator.Line();
  const std::vector<int> states = StatesWhere([&](int state) { return coordinator.States[state].Involves(line); });
  for (;;) {
    coordinator.Screen.Tables.MarkupText(Insert::Line) = LineName(line);
    const std::optional<int> state = AskState(coordinator.Screen, Field::StateToRevise, states);
    if (!state || change(*state)) return;
  }
}

}  // namespace

bool AskStateRevision(Coordinator& coordinator, int state, Coverage row) {
  const StateRevisionList list = ScanStateRevisions(coordinator, state, /*choose_again=*/false);
  StateRows& rows = coordinator.States[state];
  std::vector<std::string> items;
  for (const RevisionEntry& entry : list[row]) items.push_back(entry.Text());
  const std::string_view title = row == Coverage::PolicyLevel ? "Change PMF Revision" : "Change Revision";
  const auto chosen =
      AskRevision(coordinator.Screen, title, LineName(row), std::move(items), rows.Coverages[row].Revision.Position);
  if (!chosen) return false;

  ApplyRevision(rows, list, row, list.ChoiceOf(row, *chosen), coordinator.Has(Mode::Endorse));
  // This must follow ApplyRevision, which may have changed several rows that share the revision,
  // not just the one asked for.
  coordinator.Fire.StoreRows(state, rows);
  return true;
}

void ChangeStateRevision(Coordinator& coordinator, Coverage row) {
  ChangeOneState(coordinator, [&](int state) { return AskStateRevision(coordinator, state, row); });
}

void ChangeLossCostRevision(Coordinator& coordinator) {
  ChangeOneState(coordinator, [&](int state) { return EditLossCostMultiplier(coordinator, state); });
}

}  // namespace qv::property
