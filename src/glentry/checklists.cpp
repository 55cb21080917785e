/*
 * Runs two tick lists, optional items and sublines, through one dialogue that is given the list
 * and three functions for reading, adding and removing ticks. The ticks are read anew on each
 * pass, because selecting and deleting change the state behind them. An optional item may first
 * need a factor. A new subline goes through its limits, settings and lines, while one that is off
 * the policy but still has a status is restored.
 */
#include "glentry/checklists.h"

#include <functional>
#include <string>

#include "common/checked.h"
#include "common/number_text.h"
#include "common/text.h"
#include "glentry/asking.h"
#include "glentry/changes.h"
#include "glentry/deductibles.h"
#include "glentry/limits.h"
#include "glentry/line_entry.h"
#include "glentry/rules.h"
#include "glentry/statuses.h"
#include "screen/steps.h"

namespace qv::glentry {
namespace {

// Chosen gives the ticks as bits. Select and Delete get the item counted from 0, one less than the
// operator's choice.
struct Checklist {
  Field List;
  std::function<FlagWord()> Chosen;
  std::function<bool(int item)> Select;  // True ends the list.
  std::function<void(int item)> Delete;
};

// The words for F3 are part of the second label's text, with blanks in their place when deleting
// is not offered. The third label then has no field; otherwise it has an emptied prompt.
Question PrepareHints(ScreenTables& tables, FlagWord chosen, bool deleting) {
  const bool may_delete = chosen.Any() && !deleting;
  tables.Prompt(Field::RunTimeHint).clear();
  tables.Prompt(Field::SecondRunTimeHint) = (deleting ? R"( \5\Q\0 \G )" : R"( \1\S\0 \G )") +
                                            tables.Prompt(chosen.Any() ? Field::Done : Field::NoneHint) +
                                            (may_delete ? R"(    To \1\Q \0Press \1F3)" : Blanks(30));
  return {.KeyLabel2 = Field::SecondRunTimeHint,
          .KeyLabel3 = may_delete ? FieldNumber(Field::RunTimeHint) : FieldNumber(),
          .FlaggedItems = chosen};
}

void ChecklistDialogue(Session& session, const Checklist& checklist) {
  Screen& screen = session.Screen;
  const std::string title = screen.State.ScreenTitle;
  for (bool deleting = false, open = true; open;) {
    // Once the last tick is gone there is nothing left to delete, so the list turns back to
    // selecting.
    deleting = deleting && checklist.Chosen().Any();
    int choice = 0;
    SetTitle(session, title);
    session.AskAfresh(checklist.List, choice, PrepareHints(screen.Tables, checklist.Chosen(), deleting));
    if (choice == 0) {
      // While selecting, F3 turns to deleting, and ending the question otherwise without a choice
      // closes the list. While deleting, the latter goes back to selecting.
      open = deleting || screen.Other();
      deleting = screen.Other();
    } else if (deleting) {
      checklist.Delete(choice - 1);
    } else {
      open = !checklist.Select(choice - 1);
    }
  }
}

bool AskItemFactor(Session& session, int item) {
  const auto factor_of = [](std::int16_t thousandths) { return static_cast<float>(thousandths) / 1000; };
  GlSharedState& state = session.State;
  std::int16_t& stored = state.PolicyFactorIntegers.Items[item];
  const float lower = factor_of(state.OptionalItemBounds[item].Lower);
  const float upper = factor_of(state.OptionalItemBounds[item].Upper);
  const bool bounded = lower != upper;

  // Equal bounds are a suggestion and not a range. With both at 850 and nothing stored, the
  // question offers 0.85; a stored 900 is offered as 0.9. An item with a range and nothing stored
  // starts at 0.
  float factor = stored == 0 && !bounded ? lower : factor_of(stored);
  SetInserts(session, gl::NameOf(state.PolicyFactorTexts, item), NumberText(lower), NumberText(upper));
  const bool answered = bounded
                            ? Ask(session, Field::BoundedItemFactor, factor, {.LowerLimit = lower, .UpperLimit = upper})
                            : Ask(session, Field::ItemFactor, factor, {.LowerLimit = 0.0001F, .UpperLimit = 2});
  if (answered) stored = ToInt16(factor * 1000);
  return answered;
}

// Whether the subline is now on the policy.
bool AddSubline(Session& session, Subline subline) {
  bool entered = false;
  RunSteps(session.Screen,
           {[&] { SublineLimitsDialogue(session, subline); }, [&] { NewSublineSettingsDialogue(session, subline); },
            [&] {
              SetSublineTitle(session, subline);
              // The call stands first so that it is made on a repeated visit too. Once a visit has
              // returned true, a later false does not undo it.
              entered = EnterSublineLines(session, subline) || entered;
            }});
  return entered;
}

// Whether the coverage has changed.
bool SelectSubline(Session& session, Subline subline) {
  if (IsLineEmpty(session.State.PolicyIntegers.SublineStatus[subline])) return AddSubline(session, subline);
  SetSublineTitle(session, subline);
  Tell(session, Field::SublineRestored);
  RestoreSubline(session.State, subline);
  return true;
}

bool DeselectSubline(Session& session, Subline subline) {
  // A rated subline stays on the policy: the operator is told so, and the false result records no
  // change.
  if (!IsLineRated(session.State.PolicyIntegers.SublineStatus[subline])) return DeleteSubline(session.State, subline);
  SetSublineTitle(session, subline);
  Tell(session, Field::SublineIsRated);
  return false;
}

}  // namespace

void OptionalItemsDialogue(Session& session) {
  FlagWord& items = session.State.PolicyIntegers.Exclusions;
  const auto select = [&](int item) {
    // Backing out of the factor leaves the item's tick as it was, and the list stays open either
    // way.
    if (!HasFactor(item) || AskItemFactor(session, item)) ChooseOptionalItem(items, item);
    return false;
  };
  ChecklistDialogue(session,
                    {Field::OptionalItems, [&] { return items; }, select, [&](int item) { items.Clear(item); }});
  MultiplyOptionalItems(items, session.State.PolicyFactorIntegers);
}

std::optional<Subline> SublineListDialogue(Session& session, SublineListUse use) {
  GlSharedState& state = session.State;
  const bool on_screen = use == SublineListUse::CoverageScreen;
  const auto note = [&](bool changed) { MarkFieldChanged(state, CoverageField::Sublines, changed && on_screen); };

  std::optional<Subline> to_edit;
  const auto select = [&](int item) {
    const Subline subline = At(gl::Sublines, item);
    if (!IsSublineOpen(subline, SublinesInForce(state))) return false;
    if (!SublinesInForce(state).Has(subline)) {
      note(SelectSubline(session, subline));
    } else if (on_screen) {
      // Setting this makes the lambda return true, which ends the list. In a new coverage,
      // choosing a subline already in force does nothing.
      to_edit = subline;
    }
    return to_edit.has_value();
  };
  ChecklistDialogue(session, {Field::SublineList, [&] { return FlagWord::FromStored(SublinesInForce(state).Stored()); },
                              select, [&](int item) { note(DeselectSubline(session, At(gl::Sublines, item))); }});
  return to_edit;
}

}  // namespace qv::glentry
