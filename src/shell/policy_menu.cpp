/*
 * Asks what to do with the open policy and turns the choice into a mode flag that the rest of the
 * shell reads. One table ties each menu item to its flag, to the coverages it works on and to the
 * program it starts, if any. The menu forgets the last action, asks, sets the flag and checks
 * whether the action is allowed. A refused action, or one that starts a program, leads back to the
 * menu; the others return with the flag set, for the caller to carry out. SetCoverageScope later
 * reads the same table by those flags.
 */
#include "shell/policy_menu.h"

#include <array>
#include <string>
#include <vector>

#include "common/checked.h"
#include "common/picture.h"
#include "common/text.h"
#include "shell/launcher.h"
#include "shell/policy_memory.h"
#include "shell/rights.h"
#include "shell/screens.h"
#include "shell/session_locks.h"
#include "shell/shell.h"
#include "shell/utilities.h"

namespace qv::shell {
namespace {

// An action's place in the table is its item number, so the table and the items on the screen must
// be kept in the same order.
struct Action {
  Mode Flag;
  CoverageScope Scope = CoverageScope::None;
  ActionCode Starts = ActionCode::None;  // A program that the menu starts itself.
};

// In the order of the menu's items.
constexpr std::array<Action, 22> Actions{{
    {Mode::PrintEntirePolicy},
    {Mode::PrintCoverage, CoverageScope::AllCoverages},
    {Mode::PrintTotalsOnly, CoverageScope::TotalsOnly},
    {Mode::ChangePolicyInformation},
    {Mode::RequoteCoverage, CoverageScope::OneCoverage},
    {Mode::RequotePolicy, CoverageScope::AllCoverages},
    {Mode::AssignPolicyNumber},
    {Mode::RenewCoverage, CoverageScope::OneCoverage},
    {Mode::RenewPolicy, CoverageScope::AllCoverages},
    {Mode::Endorse, CoverageScope::OneCoverage},
    {Mode::Cancel, CoverageScope::AllCoverages},
    {.Flag = Mode::FillInForms, .Starts = ActionCode::FillInForms},
    {.Flag = Mode::ImmediateInterface, .Starts = ActionCode::Interface},
    {Mode::DelayedInterface},
    {Mode::CopyPolicy},
    {.Flag = Mode::PolicyCustomerUtilities, .Starts = ActionCode::PolicyCustomerUtility},
    {.Flag = Mode::PolicyKorvelUtilities, .Starts = ActionCode::PolicyKorvelUtility},
    {.Flag = Mode::DravimaxDataEntry, .Starts = ActionCode::DravimaxDataEntry},
    {Mode::Audit, CoverageScope::OneCoverage},
    {Mode::CancellationAudit, CoverageScope::OneCoverage},
    {Mode::RetrospectiveAdjustment, CoverageScope::OneCoverage},
    {Mode::SavePolicy},
}};

// Items count from 1.
constexpr std::int16_t ItemOf(Mode flag) {
  // Mode::Cancel is the eleventh entry and gives 11. The flag must be in the table, as the search
  // has no result for any other.
  std::int16_t item = 1;
  while (At(Actions, item - 1).Flag != flag) ++item;
  return item;
}

// Gives the screen table's own string, not a copy, so a label written through it stays until it is
// written again.
std::string& ItemText(Screen& screen, int item) { return At(screen.Tables.Row(Field::PolicyMenu).Items, item - 1); }

// Both labels are set each time, in either case, because the table may still hold the wording for
// a cancelled policy opened before.
void LabelItems(Screen& screen, bool cancelled) {
  ItemText(screen, ItemOf(Mode::Cancel)) = cancelled ? "Reinstate" : "Cancel";
  // These are the titles of the cancellation audit's own transaction, so they label its item and not the audit's, which
  // a cancelled policy is refused.
  ItemText(screen, ItemOf(Mode::CancellationAudit)) = cancelled ? "Cancellation Audit" : "Audit Adjustment";
}

// The policy as a line of the saved-policy list.
void ShowPolicyLine(Shell& shell) {
  const PolicyTexts& texts = shell.Policy.Texts;
  Console& console = shell.Screen.Console();
  console.PrintLine(Blanks(4) + PadRight(texts.InsuredName, 29) +
                    Picture(R"( \             \ \ \ \\  \      \ \   \ \    \)", texts.PolicyNumber,
                            NameOfStatus(shell.Installation.Record, texts.Status).Code, texts.StateCode,
                            texts.InceptionDate, shell.HandOff.StorageId, TransferName(texts.Transfer)));
  console.PrintLine(Repeat('\xC4', 79));
  console.PrintLine();
}

// The host rates and prints a new ZozadureDuveza policy, which leaves only these.
void AskReducedMenu(Shell& shell) {
  std::vector<Mode> offered{Mode::Cancel,
                            Mode::FillInForms,
                            Mode::ImmediateInterface,
                            Mode::DelayedInterface,
                            Mode::CopyPolicy,
                            Mode::PolicyCustomerUtilities,
                            Mode::PolicyKorvelUtilities,
                            Mode::RetrospectiveAdjustment,
                            Mode::SavePolicy};
  // Has to happen before the texts are collected, since the list and the menu must keep the same
  // order.
  if (shell.Installation.Options.QueuesNewPolicies()) std::erase(offered, Mode::DelayedInterface);
  std::vector<std::string> items;
  // The texts come from the full menu, so LabelItems must have run first for Cancel or Reinstate
  // to be right here too.
  for (const Mode flag : offered) items.push_back(ItemText(shell.Screen, ItemOf(flag)));
  FieldRow& menu = shell.Screen.Tables.Row(Field::ReducedPolicyMenu);
  menu.SetItems(std::move(items));

  int choice = 0;
  AskHere(shell.Screen, Field::ReducedPolicyMenu, choice, {.KeyLabel2 = Field::WhenDone});
  // Turns the place in the short list into the item number of the full menu, which PolicyMenu
  // expects: choice 1 is Cancel, item 11. Choice 4 is item 14, or item 15 when the delayed
  // interface was removed. After F1 or F2 the earlier choice stays, and PolicyMenu returns without
  // using it.
  if (choice != 0) shell.HandOff.PolicyMenuChoice = ItemOf(At(offered, choice - 1));
}

void AskAction(Shell& shell) {
  shell.Screen.ShowScreenTitle(ProductTitle);
  LabelItems(shell.Screen, shell.Policy.Texts.IsCancelled());
  ShowPolicyLine(shell);
  if (shell.Has(Mode::NewPolicy) && shell.Policy.Texts.IsZozadureDuveza()) return AskReducedMenu(shell);
  AskHere(shell.Screen, Field::PolicyMenu, shell.HandOff.PolicyMenuChoice, {.KeyLabel2 = Field::WhenDone});
}

// Runs before each prompt, so a refused or finished action leaves no flag, action code or
// set-aside data to the next one.
void ForgetAction(HandOff& hand_off, PolicySession& session) {
  hand_off.ActionCode = ActionCode::None;
  hand_off.Flags.ClearRange(Mode::PrintEntirePolicy, Mode::Last);
  session.BeforeAction.reset();
  session.SetAside.reset();
  session.ContinuesEndorsement = false;
}

// A refusal is shown.
bool IsAllowed(Shell& shell) {
  // Reads the flags, so the chosen action's flag must already be set.
  const bool needs_policy_in_force =
      RatesAfresh(shell.HandOff.Flags) || shell.HasAny(Mode::Endorse, Mode::Audit, Mode::RetrospectiveAdjustment);
  if (needs_policy_in_force && shell.Policy.Texts.IsCancelled()) {
    Tell(shell.Screen, Field::ReinstateFirst);
    return false;
  }
  if (shell.HasAny(Mode::ImmediateInterface, Mode::DelayedInterface)) {
    return CheckRight(shell, {AccessRight::Communications});
  }
  // The lock is tried only after the right is granted, so an operator without the right never
  // takes it. This makes the check more than a test: success leaves the lock held.
  if (shell.Has(Mode::FillInForms))
    return CheckRight(shell, {AccessRight::FillInForms}) &&
           TakeFillInFormsLock(shell.Screen, shell.Machine, shell.Installation);
  return true;
}

void StartFunction(Shell& shell, ActionCode function) {
  shell.HandOff.ActionCode = function;
  if (shell.HasAny(Mode::PolicyCustomerUtilities, Mode::PolicyKorvelUtilities)) UtilityMenu(shell);
  // Read again from the hand-off rather than from the parameter, because the utility menu can
  // leave None there, and then there is nothing to start.
  if (shell.HandOff.ActionCode == ActionCode::None) return;
  shell.HandOff.RunMode = RunMode::Rate;
  LaunchCoverageProgram(shell);
}

}  // namespace

void PolicyMenu(Shell& shell) {
  HandOff& hand_off = shell.HandOff;
  for (;;) {
    ForgetAction(hand_off, shell.Session);
    AskAction(shell);
    // Leaves with no action flag set, as ForgetAction has just cleared them; the caller tells this
    // case by the same two tests.
    if (shell.Screen.Back() || shell.Screen.Done()) return;

    const Action& action = At(Actions, hand_off.PolicyMenuChoice - 1);
    // Taken from the label and not from a fixed title, so a cancelled policy shows Reinstate.
    shell.Screen.State.ScreenTitle = ItemText(shell.Screen, hand_off.PolicyMenuChoice);
    // Set before the check, which depends on it. If the action is refused, the next round clears
    // it again.
    hand_off.Flags.Set(action.Flag);
    if (!IsAllowed(shell)) continue;
    // Without a program to start, the action belongs to the caller. Otherwise the program runs
    // here and the menu comes back.
    if (action.Starts == ActionCode::None) break;
    StartFunction(shell, action.Starts);
  }

  if (RatesAfresh(shell.HandOff.Flags)) SetPlanCode(shell.Policy.Texts, shell.Installation.Record);
  // LeavePolicy reads this when a new policy is left: without it, the policy is discarded where
  // the installation says so.
  if (shell.Has(Mode::SavePolicy)) hand_off.SaveRequested = true;
}

void SetCoverageScope(Shell& shell) {
  HandOff& hand_off = shell.HandOff;
  hand_off.RunMode = RunMode::None;
  // The starting value, for a policy still being entered. A flagged action with a scope of its own
  // replaces it: Renew Policy gives AllCoverages, while Copy Policy has none and leaves it. If
  // several were flagged, the last in the table would win.
  hand_off.CoverageScope = shell.Has(Mode::NewPolicyEntry) ? CoverageScope::OneCoverage : CoverageScope::None;
  for (const Action& action : Actions) {
    if (action.Scope != CoverageScope::None && shell.Has(action.Flag)) hand_off.CoverageScope = action.Scope;
  }
}

}  // namespace qv::shell
