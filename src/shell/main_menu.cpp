/*
 * Turns a choice from the main menu into a mode flag, an action code and a run mode in the
 * hand-off, all read from one table indexed by the choice. A choice without an action code returns
 * to the caller, which acts on the flag. One with an action code goes on to take its lock, if it
 * needs one, and to launch another program, and control comes back here only when nothing was
 * started. The loop then clears the flags and asks again.
 */
#include "shell/main_menu.h"

#include "common/checked.h"
#include "common/text.h"
#include "shell/action_programs.h"
#include "shell/activity.h"
#include "shell/function_capture.h"
#include "shell/launcher.h"
#include "shell/login.h"
#include "shell/rights.h"
#include "shell/screens.h"
#include "shell/session_locks.h"
#include "shell/shell.h"
#include "shell/utilities.h"

namespace qv::shell {
namespace {

// A row without a Right is open to anybody. A row whose Action is None is carried out by the shell
// itself, after ShellMainMenuScreen has returned.
struct MenuItem {
  Mode Flag;
  std::optional<AccessRight> Right;
  ActionCode Action = ActionCode::None;
  qv::RunMode RunMode = qv::RunMode::None;
};

// By the number of the choice; F2 is 0.
constexpr MenuItem MenuItems[] = {
    {Mode::Exit, std::nullopt},
    {Mode::LoginOperator, std::nullopt},
    {Mode::InstallSystem, AccessRight::Everything, ActionCode::InstallSystem, RunMode::Interactive},
    {Mode::NewPolicy, AccessRight::Policies},
    {Mode::SavedPolicy, AccessRight::Policies},
    {Mode::CreateForms, AccessRight::CreateForms, ActionCode::CreateForms, RunMode::Interactive},
    {Mode::MainframeCommunications, AccessRight::Communications, ActionCode::Communications, RunMode::Interactive},
    {Mode::DelayedPrintouts, AccessRight::Policies},
    {Mode::QueueManager, AccessRight::QueueManager, ActionCode::QueueManager, RunMode::Rate},
    {Mode::ProductionReport, AccessRight::ProductionReport, ActionCode::ProductionReport, RunMode::Interactive},
    {Mode::CustomerUtilities, AccessRight::CustomerUtilities, ActionCode::CustomerUtility, RunMode::Interactive},
    {Mode::KorvelUtilities, AccessRight::KorvelUtilities, ActionCode::KorvelUtility, RunMode::Interactive},
    {Mode::LogoutOperator, std::nullopt},
};
// Both must stay the index of their row in MenuItems, because AskChoice stores them without a
// number having been typed.
constexpr std::int16_t ExitChoice = 0;
constexpr std::int16_t InstallChoice = 2;

// The box characters of the menu's frame.
enum class FramePiece { Horizontal = 7, Vertical, TopLeft, TopRight, BottomLeft, BottomRight };

// The frame fills rows 4 to 25 and 67 columns from column 7, two of them for the sides. Its inner
// rows are written as blanks, so it has to be drawn before the menu's text.
void DrawMenuFrame(const Screen& screen) {
  constexpr int Top = 4, Bottom = 25, Column = 7, InnerWidth = 65;
  const auto piece = [&](FramePiece which) { return At(screen.Tables.BoxCharacters, which); };
  const auto draw = [&](int row, char left, char fill, char right) {
    screen.Console().Overwrite(row, Column, left + Repeat(fill, InnerWidth) + right);
  };
  draw(Top, piece(FramePiece::TopLeft), piece(FramePiece::Horizontal), piece(FramePiece::TopRight));
  for (int row = Top + 1; row < Bottom; ++row) draw(row, piece(FramePiece::Vertical), ' ', piece(FramePiece::Vertical));
  draw(Bottom, piece(FramePiece::BottomLeft), piece(FramePiece::Horizontal), piece(FramePiece::BottomRight));
}

// Until the disks are configured there is no menu: the choice is Install System, or with F1 the exit. False when the
// operator answers the menu with F1.
bool AskChoice(Screen& screen, bool is_set_up, std::int16_t& choice) {
  screen.State.ScreenTitle = ProductTitle;
  if (!is_set_up) {
    Tell(screen, Field::MustConfigureDisks);
    choice = screen.Back() ? ExitChoice : InstallChoice;
    // The key has become a choice by now, so it is not left behind as an answer for a later
    // Back().
    screen.SetAnswer("");
    return true;
  }
  ClearShellWindow(screen);
  DrawMenuFrame(screen);
  AskHere(screen, Field::MainMenu, choice, {.KeyLabel2 = Field::Unlabelled});
  if (screen.Done()) choice = ExitChoice;
  return !screen.Back();
}

// Says why not, when the choice cannot be carried out.
bool IsAvailable(Shell& shell, const MenuItem& item) {
  // Choices that need no right skip the revision check as well, so logging in, logging out and
  // leaving stay possible while the list is unsorted.
  if (!item.Right) return true;
  if (!shell.RevisionHeader.IsSorted() && item.Flag != Mode::InstallSystem) {
    Tell(shell.Screen, Field::RevisionListUnsorted);
    return false;
  }
  if (!CheckRight(shell, {*item.Right})) return false;
  if (item.Flag == Mode::NewPolicy && shell.Installation.Options.StateCount == 0) {
    Tell(shell.Screen, Field::NoStatesLoaded);
    return false;
  }
  return true;
}

// Returns without a launch when the utility menu leaves no action code or a lock is not granted.
// The locks come before the capture, so that a refused one leaves no capture begun.
void StartFunction(Shell& shell) {
  if (IsUtility(shell.HandOff.ActionCode)) UtilityMenu(shell);
  if (shell.HandOff.ActionCode == ActionCode::None) return;
  if (shell.Has(Mode::InstallSystem) && !TakeInstallLock(shell.Screen, shell.Machine, shell.Installation)) return;
  if (shell.Has(Mode::CreateForms) && !TakeCreateFormsLock(shell.Screen, shell.Machine, shell.Installation)) return;
  if (shell.HasAny(Mode::CreateForms, Mode::MainframeCommunications, Mode::ProductionReport)) {
    StartFunctionCapture(shell);
  }
  LaunchCoverageProgram(shell);
}

void ChooseExit(Shell& shell) {
  LogEvent(shell, events::ShellExit());
  shell.HandOff.Flags.Set(Mode::Exit);
}

}  // namespace

void ShellMainMenuScreen(Shell& shell) {
  HandOff& hand_off = shell.HandOff;
  const bool is_set_up = shell.Installation.IsSetUp;
  for (;;) {
    // The caller and StartFunction decide by the flag they find set, so the one from the choice
    // before must go first.
    hand_off.Flags.ClearRange(Mode::LoginOperator, Mode::LastOfMainMenu);
    hand_off.Flags.ClearRange(Mode::Audit, Mode::RetrospectiveAdjustment);
    hand_off.StorageArea = 0;
    // After F1 no choice is flagged, and the caller shows the banner before it comes back to the
    // menu.
    if (!AskChoice(shell.Screen, is_set_up, hand_off.MainMenuChoice)) return;

    const MenuItem& item = At(MenuItems, hand_off.MainMenuChoice);
    if (item.Flag == Mode::Exit) return ChooseExit(shell);
    if (IsAvailable(shell, item)) {
      hand_off.Flags.Set(item.Flag);
      hand_off.ActionCode = item.Action;
      hand_off.RunMode = item.RunMode;
      if (item.Action == ActionCode::None) return;
      StartFunction(shell);
    } else if (!is_set_up) {
      // With no menu there is no other way for somebody who may install to log in.
      LoginOperator(shell);
      // F1 at the log-in is taken as the exit. After a log-in the loop offers the installation
      // again, now under the new operator's rights.
      if (shell.Screen.Back()) return ChooseExit(shell);
    }
  }
}

}  // namespace qv::shell
