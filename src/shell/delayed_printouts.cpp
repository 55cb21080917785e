/*
 * Runs a menu over one file on the work drive until the operator backs out, is done, or deletes
 * the file. The screen and the printer choice both go through CopyPrintout, which reads the file
 * afresh for every copy, so the two differ in the device, the page break and what is asked around
 * the copying. Deleting wants a confirmation and ends the menu.
 */
#include "shell/delayed_printouts.h"

#include <algorithm>

#include "common/text_input.h"
#include "policystore/report_pager.h"
#include "services/resident_calls.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/step_numbers.h"

namespace qv::shell {
namespace {

enum class Choice { None = 0, PrintToScreen = 1, PrintToPrinter = 2, Delete = 3 };
enum class Confirmation { None = 0, Yes = 1, No = 2 };

std::string DelayedPath(const Drives& drives, const HandOff& hand_off) {
  return drives.Work + hand_off.DelayedPrintFile;
}

void CopyPrintout(const Shell& shell, PrintDestination destination, TextOutput& output) {
  const std::string page_break = PageStyleFor(shell.Installation, destination).PageBreak;
  std::string contents = shell.Machine.Files.ReadAll(DelayedPath(shell.Installation.Drives, shell.HandOff));
  // Every report ends in this code, and the next one follows it.
  std::erase(contents, EndOfFileCode);
  for (TextInput input(std::move(contents)); !input.AtEnd();) {
    PauseIfKeyPressed(shell.Screen);
    const std::string line = input.ReadLine();
    // Only a line that is nothing but a form feed becomes the destination's page break. A form
    // feed inside a longer line goes out as it is.
    output.PrintLine(line == "\f" ? page_break : line);
  }
}

void PrintToScreen(Shell& shell) {
  Ask(shell.Screen, Field::PauseHint);
  TextOutput output = shell.Machine.OpenOutput(ScreenDevice);
  CopyPrintout(shell, PrintDestination::Screen, output);
  output.PrintLine();
  AskHere(shell.Screen, Field::Continue);
}

void PrintToPrinter(Shell& shell) {
  constexpr std::string_view JobName = "Delay Print";
  const InstallOptions& options = shell.Installation.Options;
  // A captured job has its number of copies among the network's settings.
  int copies = 1;
  if (!options.CapturesPrinter()) {
    Ask(shell.Screen, Field::Copies, copies);
    // Leaves before the capture is started, so there is no job to end.
    if (shell.Screen.Back()) return;
  }
  ShowStandby(shell.Screen);
  CapturePrinter(shell.Machine.Residents, options, JobName, CaptureOperation::Start);
  shell.Errors.GuardPrint([&] {
    TextOutput printer = shell.Machine.OpenOutput(PrinterDevice);
    for (int copy = 0; copy < copies; ++copy) CopyPrintout(shell, PrintDestination::Printer, printer);
    // Closed before the capture ends, so that all copies belong to the one job.
    printer.Close();
  });
  CapturePrinter(shell.Machine.Residents, options, JobName, CaptureOperation::End);
}

bool IsSure(Screen& screen) {
  Confirmation answer = Confirmation::None;
  Ask(screen, Field::AreYouSure, answer);
  // Anything but Yes, including no answer at all, keeps the file.
  return answer == Confirmation::Yes;
}

}  // namespace

void DelayedPrintouts(Shell& shell) {
  Screen& screen = shell.Screen;
  const std::string path = DelayedPath(shell.Installation.Drives, shell.HandOff);
  if (!shell.Machine.Files.Exists(path)) {
    Tell(screen, Field::NoDelayedPrintout);
    return;
  }
  for (;;) {
    Choice choice = Choice::None;
    Ask(screen, Field::DelayedPrintoutMenu, choice, {.KeyLabel2 = Field::WhenDone});
    if (screen.Back() || screen.Done()) return;

    if (choice != Choice::Delete) {
      shell.Errors.WithRetry(Step::PrintDelayedPrintout,
                             [&] { choice == Choice::PrintToScreen ? PrintToScreen(shell) : PrintToPrinter(shell); });
    } else if (IsSure(screen)) {
      shell.Machine.Files.Remove(path);
      // The file's existence is checked just once, ahead of the loop, so the menu must not come up
      // again after a deletion.
      return;
    }
  }
}

}  // namespace qv::shell
