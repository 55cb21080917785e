#include "polselect/start_up.h"

#include <array>
#include <charconv>
#include <utility>

#include "common/text.h"
#include "policystore/desk_leavings.h"
#include "services/desk.h"
#include "services/operator_check.h"

namespace qv::polselect {
namespace {

constexpr std::string_view FirstHelpPage = R"(This utility will allow you to select a set of policies from the
policy storage area(s).  You can print copy, move or delete the selected
policies from the system.  For the selection process, you may enter
selection criteria for any of the following categories:

   * Beg. Inception    Policies with an inception date on or after this
     Date              date are selected.

   * Cutoff Inception  Policies with an inception date on or before this
     Date              date are selected.

   * Minimum Premium   Policies that have premiums greater than
     Amount            or equal to this amount are selected.

   * Maximum Premium   Policies that have premiums less than or
     Amount            equal to this amount are selected.)";

constexpr std::string_view SecondHelpPage =
    R"(   * Policy Status     Policies that have this rating status are selected.

   * Producer Subcode  Policies that have this code are selected.

   * Rating State      Policies that have this rating state are
                       selected.

   * Insured's ZipCode Policies having this zip code, or partial zip
                       code, are selected.  A partial zip code can be
                       entered, for example, if you want to select all
                       policies that start with zip code 606.  The zip
                       code comparison begins at the leftmost character
)";

constexpr std::string_view ThirdHelpPage = R"(   * Policy Number     Policies that have this policy number, or
                       partial policy number, are selected.  A
                       partial policy number can be entered, for example,
                       if you want to select all policies that start
                       with policy number 1080.  The policy number
                       comparison begins at the leftmost character.

After you enter the selection criteria, the policy storage area is
searched for the policies that match your criteria.

After the policies are selected, choose option 2 from the main Processing
menu to print the selected policies.  The print screen appears.  You can
You can print to the screen, to the printer, or delay print.

If a policy should NOT be in this list, either change the appropriate
policy information, using Quorvanta, or change your selection criteria
to generate a different set of policies.
)";

constexpr std::string_view LastHelpPage = R"(The copy, move and delete options list the policies being processed.
To abort any of these options during processing, press any key.
Policies are listed with a one-character status in front of each detail
line.  Following are definitions of the status characters:

    C   The policy was successfully copied.
    D   The policy was successfully deleted.
    F   The policy copy failed.
    -   The policy is no longer in the policy area.  It was probably
        deleted between the selection process and the delete process.
    *   The policy has changed since it was selected.  The policy is skipped
        (not processed) under the assumption that the policy is an active quote
        or policy.
    L   The policy was locked by another user during processing and
        therefore, it was not processed.
)";

std::string FindWorkDrive(Screen& screen, Environment& environment) {
  std::string drive = ToUpper(environment.Get("QVD"));
  while (CharAt(drive, 1) < 'A' || CharAt(drive, 1) > 'Z') {
    screen.ShowScreenTitle();
    screen.DriveScreen(Field::WorkDrive);
    drive = ToUpper(screen.Answer()) + ':';
  }
  // An answer stands for QVD from now on, so that the desk's locks bear the name that they bear whenever QVD names it.
  environment.Set("QVD", drive);
  return drive;
}

// An empty work file counts as none, and goes.
bool HasWorkFile(const FileSystem& files, const std::string& drive) {
  const std::string path = drive + std::string(WorkFileName);
  if (!files.Exists(path)) return false;
  if (files.Open(path, OpenMode::Read).Size() > 0) return true;
  files.Remove(path);
  return false;
}

void ReportMissingWorkFile(Screen& screen, const std::string& drive) {
  screen.ShowScreenTitle();
  screen.Console().Print("\rQVWORK file not found on drive " + drive +
                         "\r\rChange drives or type 'SET QVD=X:', where X represents the drive letter of a\r"
                         "Quorvanta work area, and try again.\r\r");
}

// The rights of whoever logs in; none after F1 or a wrong answer.
FlagWord LogIn(Session& session) {
  Screen& screen = session.Screen;
  do {
    screen.ShowScreenTitle();
    screen.DriveScreen(Field::OperatorId);
    if (screen.Back()) return {};
    session.HandOff.OperatorId = ToUpper(screen.Answer());
    screen.ShowScreenTitle();
    // Typed unseen, as at the shell's log-in, rather than echoed like the other answers.
    screen.DriveScreen(Field::Password, {}, {.Secret = true});
  } while (screen.Back());
  const std::string password = std::exchange(screen.State.Answer, {});
  const auto found = FindOperator(session.Machine.Files, session.Installation, session.HandOff.OperatorId, password);
  return found ? found->Rights : FlagWord();
}

std::string Hexadecimal(FlagWord word) {
  std::array<char, 5> digits{};
  std::to_chars(&digits.front(), &digits.back(), static_cast<std::uint16_t>(word.Stored()), 16);
  return ToUpper(digits.data());
}

}  // namespace

bool SelectionStartup(Session& session) {
  const FileSystem& files = session.Machine.Files;
  const std::string drive = FindWorkDrive(session.Screen, session.Machine.Environment);
  if (!HasWorkFile(files, drive)) {
    ReportMissingWorkFile(session.Screen, drive);
    return false;
  }
  const WorkRecord work = ReadWorkFile(files, drive);
  session.Screen.Tables.TakeLookFrom(work);
  // Beyond the steps of a start: a utility of a desk that is in use ends here, having touched nothing.
  const DeskStart desk = HoldDesk(session.Machine, session.Screen, work.Drives.Work);

  session.HandOff = ReadParameterFile(files, work.Drives.Work);
  session.HandOff.OperatorId = ToUpper(session.HandOff.OperatorId);
  if (session.HandOff.RunMode == RunMode::None) session.HandOff.DelayedPrintFile = "QV.PRT";

  files.Open(work.Drives.Data + work.InstallationFile, OpenMode::Random);  // A missing record reads as all zeros.
  session.Installation = ReadInstallationRecord(files, work);
  session.Statuses = StatusList(session.Installation.Record);
  session.Screen.Tables.Row(Field::Status).SetItems(session.Statuses.Names());
  // Beyond the steps of a start, and only at a fresh one: what this desk's killed programs left goes.
  if (desk == DeskStart::Fresh) ClearDeskLeavings(session.Machine, session.Installation, session.HandOff);

  if (session.Installation.Options.ChecksRights() && session.HandOff.RunMode == RunMode::None) {
    session.HandOff.RightsMask = LogIn(session);
  }
  return true;
}

void OfferHelp(Session& session) {
  std::string command_line;
  for (const std::string& argument : session.Machine.Arguments) command_line += argument + ' ';
  if (!Contains(command_line, "?") && session.HandOff.RunMode != RunMode::Interactive) return;

  const auto show = [&](std::string_view page, Field wait) {
    session.Screen.ShowScreenTitle();
    session.Screen.Console().PrintLine(page);
    session.Screen.DriveScreen(wait);
  };
  const std::string circumstances = "QVD=" + session.Machine.Environment.Get("QVD") +
                                    "  CMD=" + TrimRight(command_line) + " OP=" + session.HandOff.OperatorId + ' ' +
                                    Hexadecimal(session.HandOff.RightsMask) + 'h';
  show(std::string(UtilityTitle) + " V2.0\r" + circumstances + "\r\r" + std::string(FirstHelpPage), Field::NextPage);
  show(SecondHelpPage, Field::NextPage);
  show(ThirdHelpPage, Field::NextPage);
  show(LastHelpPage, Field::AnyKey);
}

}  // namespace qv::polselect
