/*
 * Defines the coordinator's labels, menus and messages, and wraps the screen driver in a few
 * simple questions. DefineScreens fills the tables in which Tell and AskItem find their rows, so
 * it has to run before them. Menu items and inserted names are put into those shared tables just
 * before a screen is driven, and they stay there until the next caller replaces them. AskState
 * builds on AskItem, which turns the driver's item number into an index.
 */
#include "property/screens.h"

#include <utility>

#include "common/checked.h"
#include "common/states.h"
#include "common/text.h"
#include "policystore/revision_list.h"

namespace qv::property {
namespace {

const FieldRow Menu;  // Its items are set when it is shown.
const FieldRow AnyKey = {.Kind = FieldKind::AnyKey};
const FieldRow Label = {.Kind = FieldKind::ShowOnly};

// A menu of marks: it has no current item, and Return alone is an answer.
FieldRow MarkedMenu(std::vector<ScreenPosition> positions = {}) {
  return {.Count = -1, .Flags = {FieldFlag::HideValue, FieldFlag::FlagMarks}, .Positions = std::move(positions)};
}

constexpr std::string_view WhenDone = R"(\0When \1Done \0\J \1F2\0 )";

// Apart from Continue, which waits for a key, these rows are only shown, as labels beside a menu
// or message.
void DefineLabels(ScreenTables& tables) {
  // Its blanks wipe the rest of the label for choosing that it takes the place of.
  const std::string deleting_types = R"(  \5\Q \0Type)" + Blanks(11) + std::string(WhenDone) + Blanks(23);
  tables.Define({
      {Field::Continue, R"(\0Press \1Return \0to continue \.)", AnyKey},
      {Field::IfNone, R"(\0If \1None \0\J \1F2\0  )", Label},
      {Field::WhenDone, WhenDone, Label},
      {Field::ToPrint, R"(\@0740\0To \1Print \0Press \1F3\0)", Label},
      {Field::ToProcess, R"(\0To \1Process \0\J \1F2\0)", Label},
      {Field::Unlabelled, R"(\^\^)", Label},
      {Field::NothingToPrint, R"(\0If \1None \0\J \1F2\0  \.)", Label},
      {Field::ReadyToPrint, R"(\0To \1Print \0Press \1F2\0  \.)", Label},
      // Blanks part the type from the keys, as in the label for deleting, which would otherwise run into one word.
      {Field::SelectingTypes, R"(  \1\S \0Type           To \1Print\0 \J \1F2     \0To \1\Q \0\J \1F3)", Label},
      {Field::DeletingTypes, deleting_types, Label},
  });
}

// Except for the print options, these rows have no items here. AskItem and AskStateItem set them
// on each call, because they depend on the policy and on the revisions loaded.
void DefineMenus(ScreenTables& tables) {
  tables.Define({
      {Field::LineMenu, R"(\@0501\S \1\G)", Menu},
      {Field::SelectStates, R"(\@0501\S \1\Z States)", MarkedMenu()},
      {Field::StateToRevise, R"(\S \1\Z \0State)", Menu},
      {Field::StateToDelete, R"(\S \1State \0to \1Delete\0)", Menu},
      {Field::Revision, R"(\S \z \1Revision)", Menu},
      {Field::StatesToPrint, R"(\@0501\S \Z \1States to Print\0)", {.Flags = {FieldFlag::HideValue}}},
      {Field::PrintOption,
       R"(\S \1\Z \0Print Option)",
       {.Items = {"Print to Screen", "Print to Printer", "Delay Printout"}}},
      {Field::PrintoutType, R"(\@0501  Printout \1Type)", MarkedMenu()},
      {Field::BlanketProcedure, R"(\S \1Multi-state Blanket Rating Procedure\0)", Menu},
      {Field::TimeElementBlanketType, R"(\S \1Type of \0Multi-state \1Time Element Blanket\0)", Menu},
      {Field::TimeElementMethod, R"(\S Time Element \1Computation Method\0)", Menu},
  });
}

// MustChooseRevision is only shown and takes no key, unlike the other messages, which wait for
// one.
void DefineMessages(ScreenTables& tables) {
  tables.Define({
      {Field::ProgramNotFound,
       R"(\3Program not found on Disk\ \ \2Please load the \z disk using \3Install\0\ \ Press \1F1\0 to cancel)",
       AnyKey},
      {Field::AuditNotAvailable,
       R"(Audit and Retro functions not available for selected line.\ \ Press any key to continue \.)", AnyKey},
      {Field::NotSimplified, R"(\2You can't rate Multi-state on a Non-Simplified policy.)", AnyKey},
      {Field::NoEligibleRevisions,
       R"(\2There are \3no eligible revisions \2for \3\Z. \ \ )"
       R"(\2You \3must load \2an \3eligible revision \2before this policy can be processed.)",
       AnyKey},
      {Field::NoRevisionsLoaded, R"(\2You do not have any \3\Z \2revisions loaded.)", AnyKey},
      {Field::UseChangeRevision, R"(\2Please use \3Change Revision\2 option on Select State menu to select revisions.)",
       AnyKey},
      {Field::MustChooseRevision, R"(\2You must choose a \3\Z \2revision.\ \.)", Label},
      {Field::NotRatedYet,
       R"(\2You cannot \3print \2a \3\s \2coverage until it has been rated. \ \ )"
       R"(\2Please use \3Requote\2 or \3Renew\2 to \3rate \s)",
       AnyKey},
      {Field::TooManyRevisions, RevisionLimitWarning(/*spaced=*/true), AnyKey},
  });
}

}  // namespace

void DefineScreens(ScreenTables& tables) {
  DefineLabels(tables);
  DefineMenus(tables);
  DefineMessages(tables);
}

void ShowStandby(Screen& screen, std::string_view title) {
  screen.ShowScreenTitle(title);
  screen.PrintMarkup(R"(\5Please Standby\0\ )");
  // No question follows that would hold the screen, so the text is brought up explicitly before
  // the caller goes on with its work.
  screen.Console().Show();
}

void Tell(Screen& screen, Field message, std::string_view subject) {
  // Set even when the subject is empty, or a message would show the name left by an earlier one.
  screen.Tables.MarkupText(Insert::Subject) = subject;
  screen.ShowScreenTitle();
  screen.DriveScreen(message, {}, {.KeyLabel1 = Field::Continue});
}

std::optional<std::size_t> AskItem(Screen& screen, Field menu, std::vector<std::string> items, int current,
                                   Field done_label) {
  // Replaces whatever items the row had from its last use, so one menu row can serve different
  // lists.
  screen.Tables.Row(menu).SetItems(std::move(items));
  screen.ShowScreenTitle();
  // The driver takes the starting item from `current` and leaves the chosen item's number in it.
  screen.DriveScreen(menu, current, {.KeyLabel2 = done_label});
  // Tested before `current` is read as an answer, because after F1 or F2 it holds no choice.
  if (Declined(screen)) return std::nullopt;
  // Items count from 1 and the result from 0: choosing the second item leaves 2 in `current` and
  // gives index 1.
  return static_cast<std::size_t>(current - 1);
}

std::optional<int> AskState(Screen& screen, Field menu, const std::vector<int>& states) {
  // Returning here keeps an empty menu off the screen. Callers see the same result as after F1 or
  // F2, but the last answer is still that of an earlier screen.
  if (states.empty()) return std::nullopt;
  std::vector<std::string> names;
  for (const int state : states) names.emplace_back(StateAt(state).Name);
  // The 0 means that no state is offered as the current one.
  const auto chosen = AskItem(screen, menu, std::move(names), 0, Field::WhenDone);
  if (!chosen) return std::nullopt;
  // The names were added in the order of `states`, so the index fits both lists. With states 4 and
  // 17, choosing the second item gives index 1 and so state 17.
  return At(states, *chosen);
}

}  // namespace qv::property
