/*
 * Lets the operator change the revision a coverage is rated with, or the policy's multiplier
 * revision. ChangeCoverageRevision shows the coverages and branches on the answer: to the
 * multipliers, to a menu of the two kinds when an automobile or garage coverage is not yet on the
 * policy and has both, or straight to a list of revisions. Both revision branches end in
 * AskRevision, which filters the list by kind and has TakeRevision store the choice. Menu answers
 * count from 1 and are turned into indexes from 0 on the way.
 */
#include "shell/revision_menus.h"

#include <string>
#include <utility>
#include <vector>

#include "common/checked.h"
#include "common/text.h"
#include "policystore/revision_choice.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

constexpr std::string_view MultipliersName = "LCM";

// The texts that go with one kind of automobile or garage revision.
struct KindNames {
  // Names the kind in the menu of kinds and in the notice that no revisions are loaded.
  std::string_view Item;
  // Stands as the screen title while the revisions of the kind are listed.
  std::string_view Title;
  // Goes into the prompt over the list of revisions.
  std::string_view Revisions;
};

KindNames NamesOf(Coverage coverage, FacilityKind kind) {
  const bool garage = coverage == Coverage::Garage;
  if (kind == FacilityKind::Facility) {
    return garage ? KindNames{"Facility Garage", "Garage Facility", "Facility Garage"}
                  : KindNames{"Facility Auto", "Commercial Auto Facility", "Facility Auto"};
  }
  return garage ? KindNames{"Garage", "Garage", "ISO"} : KindNames{"ISO Auto", "Commercial Auto", "ISO"};
}

bool Declined(const Screen& screen) { return screen.Back() || screen.Done(); }

// Shows a menu in an empty work area. Gives the index of the chosen item, and none after F1 or F2.
std::optional<std::size_t> AskItem(Screen& screen, Field field, std::vector<std::string> items, int current,
                                   Field done_label = Field::Unlabelled) {
  screen.Tables.Row(field).SetItems(std::move(items));
  // `current` goes in as the item to start on, 0 for none, and comes back as the answer.
  Ask(screen, field, current, {.KeyLabel2 = done_label});
  if (Declined(screen)) return std::nullopt;
  return static_cast<std::size_t>(current - 1);
}

void TellNoRevisions(Screen& screen, std::string_view name) {
  screen.Tables.MarkupText(Insert::WithoutRevision) = name;
  Tell(screen, Field::NoRevisionsLoaded);
}

bool IsOffered(Coverage coverage, FacilityKind kind, const RevisionEntry& entry) {
  // A kind of None is treated like Iso: facility revisions are held back.
  if (HasFacilityRevisions(coverage)) return IsFacilityRevision(entry.Id) == (kind == FacilityKind::Facility);
  // Workers compensation leaves out ids that begin with R, D, T or I. Other coverages without
  // facility revisions offer their whole list.
  return coverage != Coverage::WorkersCompensation || !Contains("RDTI", Left(entry.Id, 1));
}

void TakeRevision(Policy& policy, const RevisionList& list, Coverage row, RevisionChoice choice, FacilityKind kind) {
  CoverageEntry& entry = policy.Coverages[row];
  // Read before the revision is overwritten below; afterwards a row that had no record could pass
  // for a recorded one.
  const bool unrecorded = entry.Revision.Record == 0 || IsBlank(policy.RevisionIds[row]);
  // A coverage already on the policy keeps its recorded id unless the policy has RP/AP, even
  // though its revision moves to the new choice.
  if (unrecorded || policy.Texts.HasRpAp() || !entry.OnPolicy()) policy.RevisionIds[row] = list.Chosen(row, choice).Id;

  const bool facility = kind == FacilityKind::Facility;
  if (facility) policy.Coverages.Alternative(row) = choice;
  // Until the coverage is added, the row itself goes on holding the bureau's revision.
  if (!facility || entry.OnPolicy() || !list.HasIso(row)) entry.Revision = choice;
}

// False when the operator chose none.
bool AskRevision(Shell& shell, Field field, Coverage coverage, FacilityKind kind) {
  const RevisionList& list = shell.Revisions.List;
  const CoverageTable& table = shell.Policy.Coverages;
  // Mirrors TakeRevision: a facility choice for a coverage not yet on the policy is found in
  // Alternative, so the menu starts on that one.
  const bool by_alternative = kind == FacilityKind::Facility && !table.Has(coverage);
  const RevisionChoice current = by_alternative ? table.Alternative(coverage) : table[coverage].Revision;

  // Filled in step with the items, so that entries left out do not shift the answer. If index 1 of
  // the list is not offered, item 2 is choices[1], which holds index 2.
  std::vector<RevisionChoice> choices;
  std::vector<std::string> items;
  int current_item = 0;
  for (std::size_t index = 0; index < list[coverage].size(); ++index) {
    if (!IsOffered(coverage, kind, list[coverage][index])) continue;
    choices.push_back(list.ChoiceOf(coverage, index));
    items.push_back(list[coverage][index].Text());
    if (choices.back().Position == current.Position) current_item = Length(items);
  }
  if (items.empty()) {
    TellNoRevisions(shell.Screen, kind == FacilityKind::None ? CoverageName(coverage) : NamesOf(coverage, kind).Item);
    return false;
  }

  const auto chosen = AskItem(shell.Screen, field, std::move(items), current_item);
  if (!chosen) return false;
  // Rows that share a revision are changed together, or they would be rated with different ones.
  for (const Coverage row : RowsSharingRevision(coverage))
    TakeRevision(shell.Policy, list, row, At(choices, *chosen), kind);
  return true;
}

bool AskRevisionUnderTitle(Shell& shell, Field field, Coverage coverage, FacilityKind kind) {
  std::string& title = shell.Screen.State.ScreenTitle;
  const std::string earlier = std::exchange(title, NamesOf(coverage, kind).Title);
  const bool chosen = AskRevision(shell, field, coverage, kind);
  title = earlier;
  return chosen;
}

FacilityKind KindInUse(const Revisions& revisions, const Policy& policy, Coverage coverage) {
  if (!HasFacilityRevisions(coverage) || revisions.List[coverage].empty()) return FacilityKind::None;
  // Without ISO revisions, or with a facility id recorded on the policy, the kind is Facility even
  // if it was never picked in the menu.
  const bool facility = revisions.UsesFacility(coverage) || !revisions.List.HasIso(coverage) ||
                        IsFacilityRevision(policy.RevisionIds[coverage]);
  return facility ? FacilityKind::Facility : FacilityKind::Iso;
}

bool ChangeRevision(Shell& shell, Coverage coverage) {
  shell.Screen.Tables.MarkupText(Insert::RevisionOf) = CoverageName(coverage);
  const FacilityKind kind = KindInUse(shell.Revisions, shell.Policy, coverage);
  return kind == FacilityKind::Facility ? AskRevisionUnderTitle(shell, Field::Revision, coverage, kind)
                                        : AskRevision(shell, Field::Revision, coverage, kind);
}

void ChangeMultipliers(Shell& shell) {
  Policy& policy = shell.Policy;
  const auto& revisions = shell.Revisions.Multipliers;
  if (revisions.empty()) return TellNoRevisions(shell.Screen, MultipliersName);

  const std::string own_type = shell.Installation.Record.PolicyTypeName(policy.Texts.PolicyType);
  std::vector<std::string> items;
  int current = 0;
  for (const LossCostRevisionRecord& revision : revisions) {
    items.push_back(revision.DateText() + Blanks(5) + (revision.IsForAllPolicyTypes() ? "All Policy Types" : own_type));
    // Matched by record number, since the place in the list says nothing about which revision the
    // policy has.
    if (revision.Number == policy.Coverages.MultiplierRecord()) current = Length(items);
  }
  shell.Screen.Tables.MarkupText(Insert::RevisionOf) = MultipliersName;
  const auto chosen = AskItem(shell.Screen, Field::Revision, std::move(items), current);
  if (!chosen) return;

  const LossCostRevisionRecord& revision = At(revisions, *chosen);
  shell.Revisions.MultiplierDate = revision.DateText();
  policy.Coverages.MultiplierRecord() = revision.Number;
  // With RP/AP the policy keeps its earlier multiplier name, while the record number and the date
  // follow the new choice.
  if (!policy.Texts.HasRpAp()) policy.MultiplierName = revision.Name;
}

// The multipliers stand in the list where the spare row would.
std::optional<Coverage> AskCoverageToRevise(Screen& screen, HandOff& hand_off) {
  std::vector<std::string> items;
  // The items follow AllCoverageRows in order, so the chosen index looks up the row directly, and
  // Spare comes back when the multipliers were picked.
  for (const Coverage row : AllCoverageRows) {
    items.emplace_back(row == Coverage::Spare ? MultipliersName : CoverageName(row));
  }
  const auto chosen = AskItem(screen, Field::CoverageToRevise, std::move(items), hand_off.ListPosition, Field::IfNone);
  if (!chosen) return std::nullopt;
  // Stored counting from 1, so that the list opens on the same line next time.
  hand_off.ListPosition = static_cast<std::int16_t>(*chosen + 1);
  return At(AllCoverageRows, *chosen);
}

// In menu order, so that item 1 is index 0. AskFacilityKind also starts its menu on the numeric
// value of the kind in use, so the values of FacilityKind have to agree with these item numbers.
constexpr std::array Kinds{FacilityKind::Iso, FacilityKind::Facility};

std::vector<std::string> KindItems(Coverage coverage) {
  std::vector<std::string> items;
  for (const FacilityKind kind : Kinds) items.emplace_back(NamesOf(coverage, kind).Item);
  return items;
}

// False when the operator chose none, or there is none of the kind.
bool AskRevisionOfKind(Shell& shell, Coverage coverage, FacilityKind kind) {
  const RevisionList& list = shell.Revisions.List;
  if (kind == FacilityKind::Facility ? !list.HasFacility(coverage) : !list.HasIso(coverage)) {
    TellNoRevisions(shell.Screen, NamesOf(coverage, kind).Item);
    return false;
  }
  shell.Screen.Tables.MarkupText(Insert::RevisionOf) = NamesOf(coverage, kind).Revisions;
  return AskRevisionUnderTitle(shell, Field::FacilityRevision, coverage, kind);
}

// Changes the revision of either kind, and leaves the kind in use as it is.
void ChangeRevisionOfKind(Shell& shell, Coverage coverage) {
  // When no revision is taken, the menu of kinds comes back; F1 or F2 there leaves without a
  // change.
  while (const auto chosen = AskItem(shell.Screen, Field::FacilityKindToRevise, KindItems(coverage), 0)) {
    if (AskRevisionOfKind(shell, coverage, At(Kinds, *chosen))) return;
  }
}

void ShowFacilityPanel(Shell& shell, Coverage coverage) {
  const CoverageTable& table = shell.Policy.Coverages;
  Console& console = shell.Screen.Console();
  // Shows the revision if there is one. Otherwise a star marks the line whose letter begins the id
  // recorded for a coverage that is on the policy.
  const auto show = [&](int row, const RevisionEntry& entry, char letter) {
    if (entry.Record != 0) {
      console.PrintAt(row, 60, entry.Text());
    } else if (table.Has(coverage) && shell.Policy.RevisionIds[coverage].starts_with(letter)) {
      console.PrintAt(row, 58, "*");
    }
  };
  ClearShellWindow(shell.Screen);
  console.PrintAt(9, 32, "Total");
  console.PrintAt(9, 63, "Revision");
  show(11, shell.Revisions.Chosen(table, coverage), 'N');
  show(13, shell.Revisions.Alternative(table, coverage), 'F');
  if (IsMidTermAction(shell.HandOff.Flags)) {
    console.PrintAt(8, 60, RateDateName(shell.HandOff.RateDateBasis));
  }
}

}  // namespace

std::optional<Coverage> ChangeCoverageRevision(Shell& shell) {
  // Gives a coverage only when its facility menu was left with F2. Every other ending gives none,
  // a changed revision included, so the caller cannot tell a change from a refusal by the result.
  while (const std::optional<Coverage> coverage = AskCoverageToRevise(shell.Screen, shell.HandOff)) {
    if (coverage == Coverage::Spare) {
      ChangeMultipliers(shell);
      break;
    }
    if (NeedsFacilityChoice(shell.Policy.Coverages, shell.Revisions.List, *coverage)) {
      // F2 on the facility choice takes the row as chosen at once, rather than by way of this list; F1 comes back here.
      if (AskFacilityKind(shell, *coverage)) return coverage;
    } else if (ChangeRevision(shell, *coverage)) {
      break;
    }
  }
  return std::nullopt;
}

bool NeedsFacilityChoice(const CoverageTable& table, const RevisionList& list, Coverage coverage) {
  return HasFacilityRevisions(coverage) && !table.Has(coverage) && list.HasBothKinds(coverage);
}

// Picking a kind or changing a revision does not leave the menu; only F1 and F2 do. F1 gives
// false, but the kind and the revisions picked up to then stay as they are.
bool AskFacilityKind(Shell& shell, Coverage coverage) {
  FieldRow& menu = shell.Screen.Tables.Row(Field::FacilityKind);
  std::vector<std::string> items = KindItems(coverage);
  items.emplace_back("Change Revision");
  menu.SetItems(std::move(items));
  menu.Positions = {{11, 1}, {13, 1}, {15, 1}, {17, 1}};  // Level with the panel's revisions.
  // The panel is drawn under the menu each time, so that the revisions chosen so far stay in view.
  for (;;) {
    int item = static_cast<int>(shell.Revisions.KindInUse[coverage]);
    ShowFacilityPanel(shell, coverage);
    AskHere(shell.Screen, Field::FacilityKind, item, {.KeyLabel2 = Field::WhenDone});
    if (Declined(shell.Screen)) break;
    // Change Revision is item 3, so its index 2 lies past the two kinds.
    if (!InTable(Kinds, item - 1)) {
      ChangeRevisionOfKind(shell, coverage);
    } else if (const FacilityKind kind = At(Kinds, item - 1); AskRevisionOfKind(shell, coverage, kind)) {
      shell.Revisions.KindInUse[coverage] = kind;
    }
  }
  // Only F2 goes on to clear the id, and TakeRevision later treats the blank id as unrecorded and
  // fills it in.
  if (shell.Screen.Back()) return false;
  shell.Policy.RevisionIds[coverage].clear();  // It may be of the other kind; the start notes the right one.
  return true;
}

}  // namespace qv::shell
