/*
 * Walks the operator through nested menus, with ControlIntegers.StartScreen telling which one is
 * up. A pass clears the change marks, loads the line if the line screen is due, runs fields until
 * one opens the next screen or a function key is pressed, then saves the line and moves
 * StartScreen. The pass ends in a handover to rating, which does not return, or goes on to the
 * loop's next test. EntryScreenLoop holds StartScreen by reference, so what the other steps write
 * there is what it reads next.
 */
#include "glentry/screen_loop.h"

#include <cstdlib>
#include <utility>

#include "common/checked.h"
#include "glentry/asking.h"
#include "glentry/batch.h"
#include "glentry/coverage_screen.h"
#include "glentry/line_screen.h"
#include "glentry/statuses.h"
#include "glentry/subline_screen.h"
#include "glentry/ways_out.h"

namespace qv::glentry {
namespace {

using gl::EntryScreen;

// LeaveScreen adds these values to the screen's number, so neighbouring screens must have
// neighbouring numbers.
enum class Move { Back = -1, Stay = 0, Forward = 1 };

Subline ChosenSubline(const GlSharedState& state) {
  return At(gl::Sublines, std::abs(state.ControlIntegers.SublineChoice) - 1);
}

Field MenuOf(EntryScreen screen) {
  if (screen == EntryScreen::Coverage) return Field::CoverageScreen;
  return screen == EntryScreen::Subline ? Field::SublineScreen : Field::LineScreen;
}

void SetUpScreen(Session& session) {
  GlSharedState& state = session.State;
  gl::ControlIntegers& control = state.ControlIntegers;
  state.ForceRecompute = false;
  // Marks left from an earlier visit would make LeaveScreen hand over to rating though nothing was
  // changed here.
  control.ChangeMask = {};
  control.SublineRecompute = {};

  // A line that cannot be read must not be shown, or leaving its screen would write the blank row over it.
  const auto open_line = [&] { CopyLineIn(state, LoadOneLine(session, control.CurrentLineNumber)); };
  if (control.StartScreen == EntryScreen::Line && !session.Attempt(Step::LoadLine, open_line)) {
    control.StartScreen = EntryScreen::Subline;
  }
}

// The field's number; 0 for a function key.
int ChooseField(Session& session, EntryScreen screen) {
  gl::ControlIntegers& control = session.State.ControlIntegers;
  if (control.PresetField != 0) {
    session.Screen.SetAnswer({});
    return std::exchange(control.PresetField, 0);
  }

  // RunField puts the field's name in the title, so the menu sets its own again each time.
  screen == EntryScreen::Coverage ? SetCoverageTitle(session) : SetSublineTitle(session, ChosenSubline(session.State));
  int field = 0;
  const Question keys{.KeyLabel2 = Field::LeaveHint, .KeyLabel3 = Field::RateHint, .FlaggedItems = control.ChangeMask};
  if (screen == EntryScreen::Line) {
    session.AskUnderCodeHeader(MenuOf(screen), field, keys);
  } else {
    session.AskAfresh(MenuOf(screen), field, keys);
  }
  return field;
}

// Whether the field opens the next screen.
bool RunField(Session& session, EntryScreen screen, int field) {
  SetTitle(session, At(session.Screen.Tables.Row(MenuOf(screen)).Items, field - 1));
  if (screen == EntryScreen::Coverage) return RunCoverageField(session, static_cast<CoverageField>(field));
  if (screen == EntryScreen::Subline) {
    return RunSublineField(session, ChosenSubline(session.State), static_cast<SublineField>(field));
  }
  RunLineField(session, static_cast<LineField>(field));
  return false;
}

Move RunScreen(Session& session, EntryScreen screen) {
  while (const int field = ChooseField(session, screen)) {
    if (RunField(session, screen, field)) return Move::Forward;
  }
  // Stay makes LeaveScreen hand over to rating even when nothing was changed.
  return session.Screen.Other() ? Move::Stay : Move::Back;
}

void LeaveScreen(Session& session, Move move) {
  GlSharedState& state = session.State;
  gl::ControlIntegers& control = state.ControlIntegers;
  // Saved before the move, because the test reads the screen that is being left, and before a
  // handover that does not return.
  if (control.StartScreen == EntryScreen::Line) session.Attempt(Step::SaveLine, [&] { SaveCurrentLine(session); });
  control.StartScreen = static_cast<EntryScreen>(static_cast<int>(control.StartScreen) + static_cast<int>(move));
  if (!state.HasFreshRates()) RecomputeStatuses(state);
  if (move == Move::Stay || control.ChangeMask.Any()) HandOverToRating(session);
}

}  // namespace

void EntryScreenLoop(Session& session) {
  EntryScreen& screen = session.State.ControlIntegers.StartScreen;
  if (screen == EntryScreen::None) screen = EntryScreen::Coverage;
  while (screen > EntryScreen::None && screen < EntryScreen::PastLine) {
    SetUpScreen(session);
    LeaveScreen(session, RunScreen(session, screen));
  }
}

}  // namespace qv::glentry
