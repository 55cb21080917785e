/*
 * Runs one session of the utility: start-up, the help pages, the rights check, the main menu loop
 * and then the way back to the calling program. The actions share the session, while the criteria
 * stay with the menu loop. An error that an action throws ends the loop; it is shown here or
 * passed on, as the session says.
 */
#include "polselect/utility.h"

#include "common/checked.h"
#include "common/number_text.h"
#include "common/operator_record.h"
#include "polselect/listing.h"
#include "polselect/passes.h"
#include "polselect/search.h"
#include "polselect/start_up.h"
#include "services/resident_calls.h"

namespace qv::polselect {
namespace {

void CapturePrinter(const Session& session, CaptureOperation operation) {
  const InstallOptions& options = session.Installation.Options;
  // Tested here so that callers can bracket an action without knowing whether there is anything to
  // capture.
  if (options.HasFileServer() && options.CapturesPrinter()) {
    NetworkPrintCapture(session.Machine.Residents, options.CaptureSettings, "POLSELECT", operation);
  }
}

void Perform(Session& session, Action action, SelectionCriteria& criteria) {
  switch (action) {
    case Action::Select:
      return SelectPolicies(session, criteria);
    case Action::Print:
      return AtStep(Step::Listing, [&] { PrintSelection(session); });
    case Action::Copy:
      return AtStep(Step::Pass, [&] { CopySelection(session); });
    case Action::Move:
      return AtStep(Step::Pass, [&] { MoveSelection(session); });
    case Action::Delete:
      return AtStep(Step::Pass, [&] { DeleteSelection(session); });
    case Action::None:
      return;
  }
}

void RunMainMenu(Session& session) {
  Screen& screen = session.Screen;
  // Kept outside the loop, so a second selection is handed what the one before left in it.
  SelectionCriteria criteria;
  for (Action action = Action::None;;) {
    screen.ShowScreenTitle(UtilityTitle);
    screen.DriveScreen(Field::MainMenu, action, {.KeyLabel2 = Field::WhenDone});
    if (screen.Back() || screen.Done()) break;
    // Actions count from 1 and the menu's items from 0, so an action with the value 1 takes item
    // 0. Leaving the menu is tested first.
    screen.State.ScreenTitle = At(screen.Tables.Row(Field::MainMenu).Items, static_cast<int>(action) - 1);
    CapturePrinter(session, CaptureOperation::Start);
    Perform(session, action, criteria);
    CapturePrinter(session, CaptureOperation::End);
  }
  // Sent on the way out too, even when no action was chosen.
  CapturePrinter(session, CaptureOperation::End);
}

// Every lock has been given back by now.
void ReportError(Session& session, const RunError& error) {
  Console& console = session.Screen.Console();
  const std::string number = PrintedNumber(static_cast<int>(error.Number()));
  const auto step = static_cast<Step>(error.Step());
  session.Screen.Select(Color::Normal);
  if (step == Step::OpenCatalog) {
    console.PrintLine("\rError" + number + " on Open of " + session.CatalogDirectory() + "QVDF file");
    return;
  }
  if (step == Step::OpenDestinationCatalog) {
    console.PrintLine("\rerr=" + number + " erl=" + PrintedNumber(error.Step()));
  } else {
    console.Clear();
    console.PrintLine("err=" + number + "erl=" + PrintedNumber(error.Step()));
  }
  ReadPlainLine(console);
}

}  // namespace

void RunSelectionUtility(Machine& machine) {
  Session session(machine);
  if (!SelectionStartup(session)) throw ProgramEnd{1};
  OfferHelp(session);

  const HandOff& hand_off = session.HandOff;
  // An operator without the right gets the message instead of the menu, and still goes back to the
  // calling program below.
  if (session.Installation.Options.ChecksRights() && !HasRight(hand_off.RightsMask, AccessRight::DeletePolicies)) {
    Notify(session.Screen, "This utility requires Policy Delete security rights");
  } else {
    try {
      RunMainMenu(session);
    } catch (const RunError& error) {
      // Rethrown as it came, with its number and step.
      if (!session.ReportsErrors) throw;
      ReportError(session, error);
      throw ProgramEnd{1};
    }
  }
  machine.Console.Clear();
  // A hand-off that names no program to return to ends here, rather than trying to start the program drive itself.
  if (session.StartedByShell() && !hand_off.ReturnProgram.empty()) {
    machine.StartProgram(session.Installation.Drives.Program + hand_off.ReturnProgram);
  }
}

}  // namespace qv::polselect
