/*
 * Sorts run-time errors into classes, words them for the operator and waits for a key. ClassOf
 * serves the wording and also steers WithRetry and GuardPrint, which repeat the step, give up the
 * print or let the error pass. RequireWorkDrive marks its error with a step number that
 * Explanation looks for.
 */
#include "services/error_box.h"

#include <utility>

#include "common/checked.h"
#include "common/number_text.h"

namespace qv {
namespace {

// A program's own steps need other numbers, or an access error in one of them would read as a
// missing work drive.
constexpr int WorkDriveStep = 100;
constexpr int Grey = 7;
constexpr int White = 15;

// The first match wins. Refusals come ahead of the classes, since ClassOf goes by the number alone
// and puts PermissionDenied with the disks that are not ready.
std::string_view Explanation(const RunError& error) {
  if (error.IsRefusal()) return "Permission denied";
  if (error.Number() == ErrorNumber::AccessError && error.Step() == WorkDriveStep) return "Quorvanta not initialized";
  if (error.Number() == ErrorNumber::DiskFull) return "Disk full";
  if (error.Number() == ErrorNumber::DiskFailure) return "Disk failure";
  if (ClassOf(error) == ErrorClass::Printer) return "Printer not ready";
  if (ClassOf(error) == ErrorClass::Retry) return "Disk not ready";
  return "Program error";
}

}  // namespace

ErrorClass ClassOf(const RunError& error) {
  switch (error.Number()) {
    case ErrorNumber::DeviceTimeout:
    case ErrorNumber::DeviceFault:
    case ErrorNumber::OutOfPaper:
      return ErrorClass::Printer;
    case ErrorNumber::PermissionDenied:
    case ErrorNumber::DiskNotReady:
      return ErrorClass::Retry;
    // Full and failed disks land here too, so WithRetry does not repeat a step after them.
    default:
      return ErrorClass::Fatal;
  }
}

std::string RequireWorkDrive(const Environment& environment) {
  return AtStep(WorkDriveStep, [&] {
    std::string drive = environment.Get("QVD");
    if (drive.empty()) throw RunError(ErrorNumber::AccessError, "QVD");
    return drive;
  });
}

void ErrorBox::Show(const RunError& error) const {
  Console& console = screen_.Console();
  ClearScreen();
  screen_.Print(Color::Normal, style_.Lead);
  screen_.Print(style_.NumberColor, style_.Tag);
  screen_.Print(style_.NumberColor,
                PrintedNumber(static_cast<int>(error.Number())) + "/" + PrintedNumber(error.Step()));
  screen_.Print(Color::Normal, "\n\n");
  console.PrintLine(Explanation(error));
  if (error.IsRefusal()) console.PrintLine(error.Subject());
  console.Print("\nPress Return to Continue");

  // A function key types several characters, none of which is meant for the screen that follows.
  if (ReadKeyOrToken(console) == EditKeys::CtrlC.Text()) throw Interrupted{};
  screen_.Print(Color::NoticeEmphasis, "\n\nPlease Standby");
  screen_.Select(Color::Normal);
}

bool ErrorBox::GuardPrint(const std::function<void()>& print) const {
  try {
    print();
    return true;
  } catch (const RunError& error) {
    if (ClassOf(error) != ErrorClass::Printer) throw;
    // Interrupted, which Show may throw, is no RunError and goes on to the caller.
    Show(error);
    return false;
  }
}

void ErrorBox::ClearScreen() const {
  if (has_tables_) {
    // Swapped only for the drawing, so that the program's next screen has its own title again.
    std::string title = std::exchange(screen_.State.ScreenTitle, "Error Handler");
    screen_.ShowScreenTitle();
    screen_.State.ScreenTitle = std::move(title);
    return;
  }
  // Without the program's tables the box sets three colours itself. They stay changed afterwards,
  // until something such as TakeLookFrom replaces them.
  auto& colors = screen_.Tables.ScreenColors;
  At(colors, Color::Normal) = Grey;
  At(colors, Color::Emphasis) = White;
  At(colors, Color::NoticeEmphasis) = White;
  screen_.Console().SetColor(Grey, 0);
  screen_.Console().Clear();
}

}  // namespace qv
