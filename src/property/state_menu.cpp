#include "property/state_menu.h"

#include <algorithm>
#include <span>
#include <utility>

#include "property/lines.h"
#include "property/print_menus.h"
#include "property/revision_menus.h"
#include "property/screens.h"
#include "property/state_deletion.h"
#include "property/state_page.h"
#include "property/state_revisions.h"
#include "property/state_runs.h"

namespace qv::property {
namespace {

// The items behind those of the states.
enum class Action { ChangeRevision = StatesPerPage + 1, ChangePmfRevision, ChangeLossCostRevision, DeleteState };

// The states in which the line can be rated. None when one that has it no longer can: a state with no revisions at
// all is told of before one that only lacks a revision for the line.
std::optional<std::vector<int>> ListStatesOfLine(Coordinator& coordinator) {
  const Coverage line = coordinator.Line();
  SettleRatesKind(coordinator);
  std::vector<int> states;
  std::optional<int> refused;
  for (int state = 0; state < StateCount; ++state) {
    const bool has_line = coordinator.Fire.HasLine(state, line);
    if (!coordinator.RevisionHeader.HasState(StateAt(state).PostalCode)) {
      if (!has_line) continue;
      refused = state;
      break;
    }
    if (!ScanStateRevisions(coordinator, state, coordinator.HandOff.RepickRevisions)[line].empty()) {
      states.push_back(state);
    } else if (has_line && !refused) {
      refused = state;
    }
  }
  if (refused) {
    Tell(coordinator.Screen, Field::NoEligibleRevisions, StateAt(*refused).Name);
    return std::nullopt;
  }
  coordinator.HandOff.RepickRevisions = false;
  coordinator.HandOff.StateCount = static_cast<std::int16_t>(states.size());
  return states;
}

// False when the state is left without a revision to run with.
bool PrepareChosenState(Coordinator& coordinator, int state) {
  const Coverage line = coordinator.Line();
  CoverageTable& rows = coordinator.States[state].Coverages;
  rows[line].Pending = PendingKindOf(line);
  CheckStateRevisions(coordinator, state, ScanStateRevisions(coordinator, state, /*choose_again=*/true));
  // A state whose line is rated stays rated while its revision is chosen: unrated, its removal would forget the ID.
  const bool ready = std::ranges::all_of(std::array{line, Coverage::PolicyLevel}, [&](Coverage row) {
    return rows[row].Revision.Record != 0 || AskStateRevision(coordinator, state, row);
  });
  rows[line].Pending = ready ? PendingKindOf(line) : RatingKind::None;
  return ready;
}

void ReleaseState(StateRows& rows, Coverage line) {
  rows.Coverages[line].Pending = RatingKind::None;
  if (rows.Coverages.Has(line)) return;
  rows.Coverages[line].Status = CoverageEntry{}.Status;
  rows.RevisionIds[line].clear();
}

void ClearPending(StateCoverageTable& table, Coverage line) {
  for (int state = 0; state < StateCount; ++state) table[state].Coverages[line].Pending = RatingKind::None;
}

void ToggleState(Coordinator& coordinator, int state, StateRunList& chosen) {
  if (std::erase(chosen, state) != 0) {
    ReleaseState(coordinator.States[state], coordinator.Line());
  } else if (PrepareChosenState(coordinator, state)) {
    chosen.push_back(state);
  }
}

void StartChosenStates(Coordinator& coordinator, const StateRunList& chosen) {
  for (int state = 0; state < StateCount; ++state) {
    ClearOtherPending(coordinator.States[state].Coverages, coordinator.Line());
  }
  for (const int state : chosen) coordinator.Fire.AddStateSummary(state, coordinator.States[state]);
  StartStateRun(coordinator, chosen);
}

// False when the operator deleted none.
bool AskDeletion(Coordinator& coordinator) {
  const auto state =
      AskState(coordinator.Screen, Field::StateToDelete, coordinator.States.RatedFor(coordinator.Line()));
  if (state) DeleteStateLine(coordinator, *state);
  return state.has_value();
}

// Gives the item, and 0 after a function key or Return alone.
int AskStateItem(Coordinator& coordinator, std::span<const int> page, const StateRunList& chosen) {
  std::vector<std::string> items;
  FlagWord marks;
  for (const int state : page) {
    marks.Set(Length(items), Includes(chosen, state));
    items.emplace_back(StateAt(state).Name);
  }
  items.resize(StatesPerPage);
  items.insert(items.end(), {"Change Revision", "Change PMF Revision", "Change Loss Cost Revision"});
  std::vector<ScreenPosition> positions(StatesPerPage);
  positions.front() = {FirstStateRow, 1};
  positions.insert(positions.end(), {{21, 1}, {}, {21, 40}});
  // Within a transaction a state goes by way of its own program, which works out the return premium.
  if (!coordinator.Policy.Texts.HasRpAp()) {
    items.emplace_back("Delete State");
    positions.emplace_back();
  }
  positions.push_back({23, 1});

  Screen& screen = coordinator.Screen;
  screen.Tables.Row(Field::SelectStates).SetItems(std::move(items));
  screen.Tables.Row(Field::SelectStates).Positions = std::move(positions);
  screen.Tables.MarkupText(Insert::Line) = LineName(coordinator.Line());
  int item = 0;
  screen.DriveScreen(Field::SelectStates, item,
                     {.KeyLabel2 = chosen.empty() ? Field::WhenDone : Field::ToProcess,
                      .KeyLabel3 = Field::ToPrint,
                      .FlaggedItems = marks});
  return item;
}

// True when it has led to a run that is now finished.
bool CarryOut(Coordinator& coordinator, Action action) {
  switch (action) {
    case Action::ChangeRevision:
      ChangeStateRevision(coordinator, coordinator.Line());
      break;
    case Action::ChangePmfRevision:
      ChangeStateRevision(coordinator, Coverage::PolicyLevel);
      break;
    case Action::ChangeLossCostRevision:
      ChangeLossCostRevision(coordinator);
      break;
    case Action::DeleteState:
      if (!AskDeletion(coordinator)) break;
      FinishRun(coordinator);
      return true;
  }
  return false;
}

bool RunStateMenu(Coordinator& coordinator, std::span<const int> states) {
  const Screen& screen = coordinator.Screen;
  StateRunList chosen;
  bool toggled = false;
  for (std::span<const int> rest = states;;) {
    const std::span<const int> page = rest.first(std::min<std::size_t>(rest.size(), StatesPerPage));
    if (!std::exchange(toggled, false)) TellOfMissingRevisions(coordinator, page);
    ShowStatePage(coordinator, page, Length(states) > StatesPerPage);
    const int item = AskStateItem(coordinator, page, chosen);
    if (screen.Back() || (screen.Done() && chosen.empty())) return false;
    if (screen.Done()) {
      StartChosenStates(coordinator, chosen);
      return true;
    }

    if (screen.Other()) {
      const StateRunList to_print = AskPrintRun(coordinator);
      if (to_print.empty()) continue;
      StartPrintRun(coordinator, to_print);
      return true;
    }
    if (item == 0) {
      rest = rest.size() > page.size() ? rest.subspan(page.size()) : states;
    } else if (InTable(page, item - 1)) {
      ToggleState(coordinator, At(page, item - 1), chosen);
      toggled = true;
    } else if (item > StatesPerPage && CarryOut(coordinator, Action{item})) {
      return true;
    }
  }
}

}  // namespace

bool SelectStates(Coordinator& coordinator) {
  const Coverage line = coordinator.Line();
  const std::optional<std::vector<int>> states = ListStatesOfLine(coordinator);
  if (!states) {
    coordinator.SetLine(Coverage::PolicyLevel);
    return false;
  }
  ClearPending(coordinator.States, line);  // No state is chosen yet, whatever an earlier run has left.
  if (RunStateMenu(coordinator, *states)) return true;
  ClearPending(coordinator.States, line);
  return false;
}

void StartPrintRun(Coordinator& coordinator, const StateRunList& states) {
  coordinator.HandOff.RunMode = RunMode::PrintOnly;
  StartStateRun(coordinator, states);
}

}  // namespace qv::property
