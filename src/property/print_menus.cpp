/*
 * Asks what a print run is to print and settles which states it covers. `AskPrintRun` leads from
 * the states to the destination and on to the sections, and going back from a later step returns
 * to the one before with the choices kept. Destination and sections go straight into the hand-off,
 * while the states are returned to the caller.
 */
#include "property/print_menus.h"

#include "common/picture.h"
#include "property/lines.h"
#include "property/screens.h"

namespace qv::property {
namespace {

struct PrintChoice {
  bool Entire = false;
  StateRunList Singles;

  bool IsEmpty() const { return !Entire && Singles.empty(); }
};

void ShowPrintItem(Console& console, int index, std::string_view name, bool chosen) {
  constexpr int FirstRow = 9;
  constexpr int ItemsPerColumn = 14;
  constexpr int ColumnWidth = 20;
  // Items run down fourteen rows before a new column starts: index 15 lands on row 10, column 21,
  // as item 16.
  console.PrintAt(FirstRow + index % ItemsPerColumn, 1 + index / ItemsPerColumn * ColumnWidth,
                  (chosen ? '*' : ' ') + Picture("## - ", index + 1) + std::string(name));
}

// Until F1 or F2.
void AskStatesToPrint(Screen& screen, Coverage line, const std::vector<int>& states, PrintChoice& choice) {
  screen.Tables.Row(Field::StatesToPrint).Count = Length(states) + 1;
  screen.Tables.MarkupText(Insert::Line) = LineName(line);
  for (;;) {
    screen.ShowScreenTitle();
    ShowPrintItem(screen.Console(), 0, "Entire Coverage", choice.Entire);
    for (int index = 1; const int state : states) {
      ShowPrintItem(screen.Console(), index++, StateAt(state).Name, Includes(choice.Singles, state));
    }
    int item = 0;
    screen.DriveScreen(Field::StatesToPrint, item,
                       {.KeyLabel2 = choice.IsEmpty() ? Field::NothingToPrint : Field::ReadyToPrint});
    if (Declined(screen)) return;
    if (item == 1) {
      // Switching the entire coverage on or off also empties the single states, so the two are
      // never chosen together.
      choice = {.Entire = !choice.Entire};
    } else {
      const int state = At(states, item - 2);
      choice.Entire = false;
      // Choosing a state a second time takes it out again, so the list holds no duplicates and
      // keeps the order of choosing.
      if (std::erase(choice.Singles, state) == 0) choice.Singles.push_back(state);
    }
  }
}

std::vector<std::string> PrintoutItems(Coverage line, bool has_changes) {
  std::vector<std::string> items{"Detailed Printout", "Condensed Printout", "Coverage Totals Only"};
  // Item n stands for bit n - 1 of the sections. `Reserved` fills fourth place when there are no
  // changes, so that the blanket statement stays item 5, bit 4.
  if (has_changes || HasBlankets(line)) items.emplace_back(has_changes ? "Endorsement Changes Only" : "Reserved");
  if (HasBlankets(line)) items.emplace_back("Blanket Rating Statement of Values");
  return items;
}

// False after F1.
bool ChoosePrintSections(Screen& screen, Coverage line, bool has_changes, FlagWord& sections) {
  screen.Tables.Row(Field::PrintoutType).SetItems(PrintoutItems(line, has_changes));
  for (bool deleting = false;;) {
    // The default comes back whenever nothing is marked, but not while deleting, so that the last
    // mark can be taken off.
    if (sections.None() && !deleting) sections = {static_cast<int>(Printout::Detailed)};
    int item = 0;
    screen.ShowScreenTitle();
    screen.DriveScreen(Field::PrintoutType, item,
                       {.KeyLabel2 = deleting ? Field::DeletingTypes : Field::SelectingTypes,
                        .KeyLabel3 = Field::Unlabelled,
                        .FlaggedItems = sections});
    if (item != 0) {
      sections.Set(item - 1, !deleting);
    } else if (screen.Other() || deleting) {
      deleting = screen.Other();
    } else {
      return !screen.Back();
    }
  }
}

// False when the operator goes back.
bool AskPrintOptions(Coordinator& coordinator) {
  Screen& screen = coordinator.Screen;
  HandOff& hand_off = coordinator.HandOff;
  do {
    screen.ShowScreenTitle();
    screen.DriveScreen(Field::PrintOption, hand_off.PrintDestination, {.KeyLabel2 = Field::WhenDone});
    if (Declined(screen)) return screen.Done() && hand_off.PrintDestination != PrintDestination::None;
  } while (
      !ChoosePrintSections(screen, coordinator.Line(), coordinator.Policy.Texts.HasRpAp(), hand_off.PrintSections));
  return true;
}

}  // namespace

StateRunList EntireCoverage(const Coordinator& coordinator) {
  const Coverage line = coordinator.Line();
  if (!IsMarked(coordinator.HandOff.PrintSections, Printout::EndorsementChanges)) {
    return coordinator.States.RatedFor(line);
  }
  return StatesWhere([&](int state) { return coordinator.States[state].Coverages[line].ChangeMark != 0; });
}

StateRunList AskPrintRun(Coordinator& coordinator) {
  PrintChoice choice;
  for (;;) {
    AskStatesToPrint(coordinator.Screen, coordinator.Line(), coordinator.States.RatedFor(coordinator.Line()), choice);
    if (coordinator.Screen.Back() || choice.IsEmpty()) return {};
    if (!AskPrintOptions(coordinator)) continue;
    // Worked out only now, because the sections just chosen decide it. If only changes are wanted
    // and no state has any, the list is empty and the questions start again.
    StateRunList states = choice.Entire ? EntireCoverage(coordinator) : choice.Singles;
    if (!states.empty()) return states;
  }
}

}  // namespace qv::property
