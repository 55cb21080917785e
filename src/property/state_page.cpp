/*
 * Fills in the columns beside the state names on one menu page. ShowStatePage walks the states in
 * step with the screen rows and takes premiums from the summaries in the fire line file, but
 * revisions from the state rows in memory, whose record numbers it looks up in the revision file.
 * TellOfMissingRevisions applies the same test of involvement and reports the rows whose record
 * number is still 0.
 */
#include "property/state_page.h"

#include "common/picture.h"
#include "property/screens.h"
#include "property/state_revisions.h"

namespace qv::property {
namespace {

// Time element is rated along with property or builders' risk, and counts with them.
float LineAmount(const PremiumSlots& amounts, Coverage line) {
  if (line == Coverage::Property) {
    return amounts[Slot::Property] + amounts[Slot::TimeElement] + amounts[Slot::BuildersRisk];
  }
  if (line == Coverage::BuildersRisk) return amounts[Slot::TimeElement] + amounts[Slot::BuildersRisk];
  return amounts[SlotOf(line)];
}

void ShowPremiums(const Coordinator& coordinator, int state, int screen_row) {
  constexpr std::string_view AmountPicture = "#######.## ";
  const Coverage line = coordinator.Line();
  const CoverageEntry& entry = coordinator.States[state].Coverages[line];
  const std::optional<StateSummaryRecord> summary = coordinator.Fire.FindState(state);
  // A state whose line is only pending may have no amounts yet. Its premium columns stay blank,
  // while ShowStatePage still draws its revisions.
  if (!entry.OnPolicy() || !summary) return;
  Console& console = coordinator.Screen.Console();
  console.PrintAt(screen_row, 25, Picture(AmountPicture, LineAmount(summary->Annual, line)));
  if (coordinator.Policy.Texts.HasRpAp() && entry.ChangeMark != 0) {
    console.Print(Picture(AmountPicture, LineAmount(summary->RpAp, line)));
  }
}

std::string RevisionText(const Coordinator& coordinator, int state, Coverage row) {
  // The asterisk stands for a revision whose record cannot be read.
  const auto revision = ReadChosenRevision(coordinator, coordinator.States[state].Coverages[row].Revision);
  return revision ? revision->Text() : "*";
}

}  // namespace

void TellOfMissingRevisions(Coordinator& coordinator, std::span<const int> states) {
  const Coverage line = coordinator.Line();
  for (const int state : states) {
    const StateRows& rows = coordinator.States[state];
    if (!rows.Involves(line)) continue;
    std::vector<Coverage> lacking{line, Coverage::PolicyLevel};
    std::erase_if(lacking, [&](Coverage row) { return rows.Coverages[row].Revision.Record != 0; });
    TellRevisionsToChoose(coordinator.Screen, state, lacking);
  }
}

void ShowStatePage(Coordinator& coordinator, std::span<const int> states, bool has_more_pages) {
  const Coverage line = coordinator.Line();
  Console& console = coordinator.Screen.Console();
  coordinator.Screen.ShowScreenTitle(ProgramTitle);
  if (has_more_pages) console.PrintAt(5, 52, "Press Return For Next Page");
  console.PrintAt(9, 27, "Total");
  if (coordinator.Policy.RpAp[Slot::Total] != 0 || coordinator.HasAny(Mode::Endorse, Mode::Cancel)) {
    console.PrintAt(9, 38, "RP/AP");
  }
  console.PrintAt(9, 51, "Revision        PMF Revision");

  for (int screen_row = FirstStateRow; const int state : states) {
    if (coordinator.States[state].Involves(line)) {
      ShowPremiums(coordinator, state, screen_row);
      console.PrintAt(screen_row, 47, RevisionText(coordinator, state, line));
      console.PrintAt(screen_row, 65, RevisionText(coordinator, state, Coverage::PolicyLevel));
    }
    // The row moves on for a state without the line too, so that the columns stay beside the right
    // names: if the second of three states is not involved, rows 10 and 12 are filled and row 11
    // stays empty.
    ++screen_row;
  }
}

}  // namespace qv::property
