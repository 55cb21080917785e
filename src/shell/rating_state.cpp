/*
 * Changes the state a policy is rated in. AskRatingState offers the installed states, lets
 * GiveUpMultiState refuse to narrow a multi-state policy, and hands an accepted state to
 * StoreState, which also marks the rating as changed and the revisions to be picked again.
 * Choosing the present state changes none of this.
 */
#include "shell/rating_state.h"

#include <optional>
#include <string>
#include <vector>

#include "common/checked.h"
#include "common/states.h"
#include "policystore/fire_line_file.h"
#include "services/policy_files.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

// None after F1.
std::optional<int> AskState(Shell& shell, const std::vector<int>& states) {
  // The answer is kept in the hand-off and counts from 1. It starts at 0 when the policy's state
  // is not among those offered.
  std::int16_t& item = shell.HandOff.StateCount;
  if (states.size() == 1) {
    item = 1;
    return states.front();
  }

  std::vector<std::string> items;
  item = 0;
  for (const int state : states) {
    items.push_back(StateDescription(state));
    if (StateAt(state).PostalCode == shell.Policy.Texts.StateCode) item = static_cast<std::int16_t>(items.size());
  }
  shell.Screen.Tables.Row(Field::State).SetItems(std::move(items));
  Ask(shell.Screen, Field::State, item);
  if (shell.Screen.Back()) return std::nullopt;
  return At(states, item - 1);
}

std::vector<int> Members(const StateSet& set) {
  std::vector<int> members;
  for (int state = 0; state < StateCount; ++state) {
    if (set.Has(state)) members.push_back(state);
  }
  return members;
}

void ShowStates(Screen& screen, const std::vector<int>& states) {
  constexpr int FirstRow = 8;
  constexpr int PerRow = 4;
  ClearShellWindow(screen);
  screen.PrintMarkup(R"(\3This Policy Contains the States of\0)");
  for (int place = 0; place < Length(states); ++place) {
    // Four names to a row, twenty columns apart: place 5 goes to row 9, column 21.
    screen.Console().PrintAt(FirstRow + place / PerRow, 1 + 20 * (place % PerRow), StateAt(At(states, place)).Name);
  }
  screen.Console().Locate(screen.Console().Row() + 2, 1);
  AskHere(screen, Field::Continue);
}

// False when that is refused, and the operator has been told why.
bool GiveUpMultiState(Shell& shell, int remaining_state) {
  if (shell.Policy.Coverages.HasAnyOf(RatedCoverageRows)) {
    Tell(shell.Screen, R"(\2You must \3\Q all \Gs\2 before changing the State)");
    return false;
  }
  if (shell.Has(Mode::NewPolicy)) return true;

  const std::vector<int> states = Members(shell.Policy.States);
  // The only state the policy may still hold is the one it is changing to.
  if (!states.empty() && states != std::vector{remaining_state}) {
    ShowStates(shell.Screen, states);
    return false;
  }
  // Removed only after every refusal has been ruled out, so a refused change leaves the file in
  // place.
  if (IsStorageId(shell.HandOff.StorageId)) {
    shell.Machine.Files.RemoveIfPresent(FireLinePath(shell.Installation.Drives.PolicyWork, shell.HandOff.StorageId));
  }
  return true;
}

void StoreState(Policy& policy, HandOff& hand_off, int state) {
  PolicyTexts& texts = policy.Texts;
  // Looked up before the code is overwritten below. A policy that is not new and turns multi-state
  // keeps its former state as a member of the set.
  const std::optional<int> earlier = FindState(texts.StateCode);
  if (state == MultiStateIndex && earlier && !hand_off.Flags.Has(Mode::NewPolicy)) policy.States.Set(*earlier);

  texts.MultiState = state == MultiStateIndex ? MultiStateMark::MultiState : MultiStateMark::SingleState;
  texts.StateCode = StateAt(state).PostalCode;
  texts.StateDescription = StateDescription(state);
  hand_off.RatingChanged = true;
  hand_off.RepickRevisions = true;
}

}  // namespace

void AskRatingState(Shell& shell) {
  const std::vector<int> states = shell.RevisionHeader.InstalledStates();
  if (states.empty()) return;
  // A refusal brings the question back. A single installed state would be taken again unasked and
  // refused without end, so then the loop stops.
  do {
    const std::optional<int> state = AskState(shell, states);
    const PolicyTexts& texts = shell.Policy.Texts;
    if (!state || StateAt(*state).PostalCode == texts.StateCode) return;
    if (!texts.IsMultiState() || GiveUpMultiState(shell, *state))
      return StoreState(shell.Policy, shell.HandOff, *state);
  } while (states.size() > 1);
}

}  // namespace qv::shell
