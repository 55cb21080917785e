// Whole runs of the shell, in this process, as far as they go without a policy.
#include "shell/main_line.h"

#include <gmock/gmock.h>

#include "common/hand_off.h"
#include "common/installation.h"
#include "common/layout.h"
#include "common/operator_record.h"
#include "common/revision_records.h"
#include "common/text.h"
#include "policystore/policy_file.h"
#include "services/desk.h"
#include "services/locks.h"
#include "shell/shell.h"
#include "shell/start_up.h"
#include "support/test_machine.h"

namespace qv::shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

// The key that gets a fresh run past its opening screen. A run that resumes from a started program
// shows no banner, and its keys must leave this out, or it would answer something else.
const std::string Banner = Return;
const std::string Ended = "the shell ended";

std::string Item(int number) { return std::to_string(number) + Return; }

// The row defaults to 0. Ids are given at their full six characters, so short ones such as "INIT
// " carry their trailing blanks.
RevisionRecord Function(std::string id, std::array<std::string, 6> names, std::int16_t kind = 0) {
  return {.Family = "CW", .Row = kind, .Id = std::move(id), .Names = {std::move(names)}};
}

struct Recorder : KeyRecorder {
  void Serve() override {}
  void Leave() override {}
};

// Records the calls in order, so that a test can compare the whole sequence. The job name is the
// twelve characters after the first seven of the flags, without trailing blanks; operation 0
// counts as a start and any other as an end.
struct CaptureLog : PrintCapture {
  void SetJobFlags(std::string_view flags) override { Calls.push_back(TrimRight(flags.substr(7, 12))); }
  bool Capture(int operation) override {
    Calls.emplace_back(operation == 0 ? "start" : "end");
    return true;
  }
  std::vector<std::string> Calls;
};

// Runs ShellMain against one machine that outlives each run. Files, locks, screen output and the
// hand-off therefore carry over, and a second Run in a test behaves as the shell coming back after
// the program it started. Settings are changed in work_, record_ and functions_ first, and reach
// the disk once, through Install.
class ShellRun : public testing::Test {
 protected:
  ShellRun() {
    work_.Drives = {.Program = "C:", .PolicyWork = "C:", .Data = "C:", .Work = "W:", .Lock = "C:", .System = "C:"};
    work_.InstallationFile = "QVINST";
    work_.OperatorFile = "QVOPER";
    work_.BoxCharacters.fill('-');
    // With mode 2 the tests reach every function without logging in; RequireRights changes it to
    // 1.
    record_.Options.LoginMode = 2;
    machine_.Environment.Set("QVD", "W:");
    WriteFreshParameterFile(machine_.Files, "W:", {.DelayedPrintFile = "LATER.PRT"});
  }

  // Call this before the first Run, because the options count only once Install has written them.
  // The lock directory must exist already: the locks of single users are directories inside it.
  void UseNetwork() {
    work_.Options.NetworkMode = 3;
    work_.Options.LockMode = 1;
    machine_.Environment.Set("QVU", "ALLOY1");
    MakeDirectories({"C:QV.LOK"});
  }

  void RequireRights(FlagWord rights_of_pat) {
    record_.Options.LoginMode = 1;
    OperatorRecord pat{.InUse = 1, .Id = "PAT", .Rights = rights_of_pat};
    pat.SetPassword("secret");
    // The copy is taken after the password is set, so the former operator has the same one and
    // differs only in name and in not being in use. That record stands first in the file, so the
    // search has to pass over it.
    OperatorRecord former = pat;
    former.InUse = 0;
    former.Id = "FORMER";
    machine_.WriteFile("C:QVOPER", Encode(former) + Encode(pat));
  }

  void MakeDirectories(const std::vector<std::string>& paths) {
    // Parents must be named before what they contain. A failed assertion leaves only this helper,
    // and the test itself goes on.
    for (const std::string& path : paths) ASSERT_EQ(machine_.Files.MakeDirectory(path), DosError::None);
  }

  void AddPrograms(const std::vector<std::string>& names) {
    for (const std::string& name : names) machine_.WriteFile("C:" + name, "");
  }

  // Later changes to the three records have no effect on the disk. A test that damages one of
  // these files must have installed beforehand, or the first Run would write over the damage.
  void Install() {
    WriteWorkFile(machine_.Files, work_);
    WriteInstallationRecord(machine_.Files, "C:QVINST", record_);
    WriteRevisionFile(machine_.Files, "C:", functions_);
    installed_ = true;
  }

  // The name of the program that was started, or `Ended`.
  std::string Run(const std::string& keys) {
    // Installs on the first call only. The outcome stays `Ended` unless a program was started, and
    // status_ changes only when the shell ends through ProgramEnd, so after a start it still holds
    // the value of an earlier run.
    if (!installed_) Install();
    machine_.Type(keys);
    std::string outcome = Ended;
    try {
      ShellMain(machine_);
    } catch (const ProgramStarted& started) {
      // Positions count from 1, so starting at 4 drops the drive, colon and backslash:
      // "C:\KLT.EXE" becomes "KLT.EXE".
      outcome = Mid(started.Path, 4);
    } catch (const ProgramEnd& end) {
      status_ = end.Status;
    }
    // A key left over means that the run took another path than the script, even where the outcome
    // happens to be right.
    EXPECT_TRUE(machine_.AllKeysRead()) << machine_.Seen();
    return outcome;
  }

  HandOff HandedOff() const { return ReadParameterFile(machine_.Files, "W:"); }
  std::vector<std::string> Locks() const { return machine_.Files.ListDirectories("C:*.LOK"); }

  TestMachine machine_;
  WorkRecord work_;
  InstallationRecord record_;
  std::vector<RevisionRecord> functions_ = {Function("QV    ", {"TALVEN31.EXE"})};
  bool installed_ = false;
  int status_ = -1;
};

// The record holds "PAT" and "secret", so logging in this way also shows that case does not matter
// in either.
const std::string PatLogsIn = Item(1) + "pat" + Return + "SECRET" + Return;

TEST_F(ShellRun, StartsEachFunctionUnderItsListedOrShippedName) {
  // One record serves two items: its first name is started by item 2 and its third by item 9, and
  // both get the second as their data file. Items 5, 6 and 8 have no record here and fall back on
  // built-in names.
  functions_.push_back(Function("INIT  ", {"SETUP.EXE", "SETUP.DAT", "MONTHLY.EXE"}));
  machine_.WriteFile("C:QVVESK.UTL", "7,STRAY.EXE,Stray\r\n1,OTHER.EXE,Other\r\n0,FIX.EXE /ALL,Repair\r\n");
  AddPrograms({"SETUP.EXE", "MONTHLY.EXE", "PWGE.EXE", "KLT.EXE", "TOGRIM45.EXE", "FIX.EXE"});
  Recorder recorder;
  machine_.Residents.KeyRecorder = &recorder;

  const struct {
    int Choice;
    std::string Program, LaunchCode;
    int Flag, RunMode;
  } cases[] = {{2, "SETUP.EXE", "01CW  ", 2, 1},    {5, "PWGE.EXE", "03CW  ", 6, 1},
               {6, "KLT.EXE", "05CW  ", 8, 1},      {8, "TOGRIM45.EXE", "06CW  ", 10, 2},
               {9, "MONTHLY.EXE", "07CW  ", 11, 1}, {11, "FIX.EXE", "04CW  ", 7, 1}};
  // Only the first run shows the banner; the others resume at the menu.
  machine_.Type(Banner);
  for (const auto& expected : cases) {
    EXPECT_EQ(Run(Item(expected.Choice)), expected.Program);
    EXPECT_EQ(std::string(recorder.Command.data(), 6), expected.LaunchCode);
    // The whole set of flags is compared, so a flag left from the function before would fail the
    // next case. The empty data file name below guards the same way against a leftover SETUP.DAT.
    ModeFlags flags;
    flags.Set(static_cast<Mode>(expected.Flag));
    EXPECT_EQ(HandedOff().Flags, flags) << expected.Program;
    EXPECT_EQ(static_cast<int>(HandedOff().RunMode), expected.RunMode) << expected.Program;
    EXPECT_EQ(HandedOff().DataFileNames[0], expected.Choice == 2 || expected.Choice == 9 ? "SETUP.DAT" : "");
  }
  EXPECT_EQ(HandedOff().ReturnProgram, "TALVEN31.EXE");
  EXPECT_THAT(machine_.Seen(), HasSubstr("11 - Repair"));
}

TEST_F(ShellRun, OffersTheInstalledQueueManagersToTheHost) {
  functions_.push_back(Function("DRVXB1", {"", "ABSENT.EXE"}, 54));
  functions_.push_back(Function("DRVXB1", {"", "SYSTEMQ.EXE"}, 54));
  functions_.push_back(Function("DRVXB1", {"", "FRWDQ.EXE"}, 0));
  functions_.push_back(Function("DRVXB1", {"", "FRWDQ.EXE"}, 54));  // One more than the menu holds.
  machine_.Environment.Set("VESKERR", "1");

  AddPrograms({"SYSTEMQ.EXE"});
  // With a single manager on the disk, item 8 goes to the host without a question. Once two more
  // programs are there, the same item opens a menu, which F1 leaves and "3" answers. W:KXH gathers
  // the lines of both runs.
  Run(Banner + Item(8));
  AddPrograms({"TOGRIM45.EXE", "FRWDQ.EXE"});
  Run(Item(8) + F1 + Item(8) + "3");
  EXPECT_THAT(machine_.Seen(), Not(HasSubstr("4 - System Queue Manager")));
  EXPECT_EQ(machine_.ReadFile("W:KXH"), "BATCH QVLOAD.KX QMLOAD\r\nBATCH QVLOAD.KX QMLOADWC\r\n");
}

TEST_F(ShellRun, AUtilityCannotAddALineForTheHost) {
  machine_.Environment.Set("VESKERR", "1");
  // The vertical tab within the arguments comes out as a blank, so the host file holds one RUN
  // line rather than two.
  machine_.WriteFile("C:QVUSER.UTL", "0,FIX.EXE /ALL\vRUN OTHER.EXE,Repair\r\n");
  AddPrograms({"FIX.EXE"});
  Run(Banner + Item(10));
  EXPECT_EQ(machine_.ReadFile("W:KXH"), "RUN FIX.EXE /ALL RUN OTHER.EXE\r\n");
}

TEST_F(ShellRun, OnlyTheCommunicationsProductIsGivenThePassword) {
  RequireRights({0});
  AddPrograms({"KLT.EXE", "REPORT.EXE"});
  Run(Banner + PatLogsIn + Item(9));
  EXPECT_EQ(HandedOff().PasswordLine, "");
  Run(Item(6));
  EXPECT_EQ(HandedOff().PasswordLine, "secret");

  // The work drive is looked at the moment the resumed shell has something else to do with it.
  std::string on_disk;
  // Looks at the hand-off file in the middle of the run, as a check afterwards would see only its
  // last state. Reading W:QVP here cannot set off the same branch again, since its name matches
  // neither ending.
  machine_.Files.Watch([&](FileOperation, std::string_view name) {
    if (name.ends_with("LATER.PRT") || name.ends_with("QVLOG")) on_disk += machine_.ReadFile("W:QVP");
  });
  Run(F2);
  // Finding the operator shows that the file was really caught with its contents; without this,
  // the check for the password would also pass on an empty string.
  EXPECT_THAT(on_disk, HasSubstr("pat"));
  EXPECT_THAT(on_disk, Not(HasSubstr("secret")));
}

TEST_F(ShellRun, ARefusedLogInLeavesTheEarlierOperator) {
  RequireRights({7});
  AddPrograms({"REPORT.EXE"});
  EXPECT_EQ(Run(Banner + PatLogsIn + Item(1) + "former" + Return + Return + F1 + Item(9)), "REPORT.EXE");
  EXPECT_THAT(machine_.Seen(), HasSubstr("No Such Operator ID"));
  EXPECT_EQ(HandedOff().OperatorId, "pat");

  // The right password is not enough for somebody whom the loss cost list lacks.
  machine_.WriteFile("C:LSTISO00.LOG", "LEE,O\r\n");
  Run(Return + Item(12) + Banner + PatLogsIn + Return + F1 + Item(9) + Return + F2);
  EXPECT_THAT(machine_.Seen(), HasSubstr("no access"));
}

TEST_F(ShellRun, AForcedInstallationLetsSomebodyLogInOrLeave) {
  RequireRights({0});
  AddPrograms({"INSTALL.EXE"});
  // Installed here rather than by Run, so that the two bytes blanked next stay blank. The
  // replacement is as long as what it replaces and moves nothing behind it.
  Install();
  machine_.WriteFile("W:QVWORK", machine_.ReadFile("W:QVWORK").replace(504, 2, "  "));

  const std::string refused = Banner + Return + Return;
  EXPECT_EQ(Run(refused + F1), Ended);
  EXPECT_EQ(status_, 0);
  EXPECT_EQ(Run(refused + "pat" + Return + "secret" + Return + Return), "INSTALL.EXE");
}

TEST_F(ShellRun, AnUnsortedOrEmptyRevisionListRefusesPolicies) {
  Run(Banner + Item(3) + Return + F2);
  EXPECT_THAT(machine_.Seen(), HasSubstr("No States have been Loaded"));
  // The run above has already installed, so this altered list is not written over. It refuses
  // policies, yet item 2 must still start the installation that can replace the list.
  machine_.WriteFile("C:QVREV", machine_.ReadFile("C:QVREV").replace(2, 2, 2, '\0'));
  AddPrograms({"INSTALL.EXE"});
  EXPECT_EQ(Run(Banner + Item(4) + Return + Item(2)), "INSTALL.EXE");
  EXPECT_THAT(machine_.Seen(), HasSubstr("Revision list is unsorted"));
}

TEST_F(ShellRun, InstallingNeedsTheOfficeToItself) {
  UseNetwork();
  AddPrograms({"INSTALL.EXE"});
  // A directory inside QV.LOK stands for another user at work. The refused installation must leave
  // no INSTALL.LOK behind.
  MakeDirectories({"C:QV.LOK\\OTHER"});
  Run(Banner + Item(2) + Return + F2);
  EXPECT_THAT(machine_.Seen(), HasSubstr("Someone else is using QV"));
  EXPECT_THAT(Locks(), ElementsAre("QV.LOK"));

  ASSERT_EQ(machine_.Files.RemoveDirectory("C:QV.LOK\\OTHER"), DosError::None);
  EXPECT_EQ(Run(Banner + Item(2)), "INSTALL.EXE");
  // The installing user has given up the shared lock and holds this one instead while the program
  // runs.
  EXPECT_THAT(Locks(), ElementsAre("INSTALL.LOK"));

  // The installation breaks off. Its owner is taken back to it, and anybody else is kept out.
  EXPECT_EQ(Run(""), "INSTALL.EXE");
  // The inner directory goes first, since a directory can be removed only when empty, and its name
  // is worked out before QVU changes to another user.
  ASSERT_EQ(machine_.Files.RemoveDirectory("W:WORK.LOK\\" + LockOwnerName(machine_, work_.Options.LockMode)),
            DosError::None);
  ASSERT_EQ(machine_.Files.RemoveDirectory("W:WORK.LOK"), DosError::None);
  machine_.Environment.Set("QVU", "ALLOY2");
  Run(Return);
  EXPECT_THAT(machine_.Seen(), HasSubstr("Someone else is using INSTALL"));
  EXPECT_FALSE(machine_.Files.IsDirectory("W:WORK.LOK"));
}

TEST_F(ShellRun, AFunctionThatDoesNotStartKeepsNoLock) {
  UseNetwork();
  // Neither program is on the disk, so both starts fail after the lock has been asked for. With
  // the host set, the shell returns to its menu and ends with status 0; without it, the failure
  // ends the shell with status 1. Either way the lock must be given back.
  for (const int choice : {2, 5}) {
    machine_.Environment.Set("VESKERR", "1");
    Run(Banner + Item(choice) + F1 + F2);
    EXPECT_EQ(status_, 0);
    EXPECT_THAT(Locks(), ElementsAre("QV.LOK")) << choice;

    machine_.Environment.Set("VESKERR", "");
    Run(Banner + Item(choice) + Return);
    EXPECT_EQ(status_, 1);
    EXPECT_THAT(Locks(), ElementsAre("QV.LOK")) << choice;
    EXPECT_THAT(machine_.Files.ListDirectories("C:QV.LOK\\"), IsEmpty());
    EXPECT_FALSE(machine_.Files.IsDirectory("W:WORK.LOK"));
  }
  EXPECT_THAT(machine_.Seen(), HasSubstr("Please load the Vesform disk"));
  EXPECT_THAT(machine_.Seen(), HasSubstr("Error code QV 53 / 3640"));
}

TEST_F(ShellRun, CreateFormsHoldsItsLockAndThePrinterUntilTheShellResumes) {
  UseNetwork();
  work_.Options.CaptureMode = 1;
  CaptureLog capture;
  machine_.Residents.PrintCapture = &capture;
  AddPrograms({"PWGE.EXE"});

  Run(Banner + Item(5));
  EXPECT_THAT(Locks(), ElementsAre("CF.LOK", "QV.LOK"));
  EXPECT_THAT(capture.Calls, ElementsAre("Vesform", "start"));
  Run(F2);
  EXPECT_THAT(Locks(), ElementsAre("QV.LOK"));
  // The log runs on from the first run: its two entries, then the end of the Vesform capture as
  // the shell resumes, then a capture of the shell's own under "LST".
  EXPECT_THAT(capture.Calls, ElementsAre("Vesform", "start", "end", "LST", "start", "end"));
}

TEST_F(ShellRun, LeavesAloneAHandOffFileThatIsNotItsOwn) {
  UseNetwork();
  WriteParameterFile(machine_.Files, "W:", {.StorageId = "00042", .ActionCode = ActionCode::RateCoverage});
  // Three starts follow that fail for different reasons: a desk held by another, no installation
  // file, and no QVD. The copy shows that none of them touched the holder's file by a single byte.
  const std::string holders = machine_.ReadFile("W:QVP");
  MakeDirectories({"W:WORK.LOK", "W:WORK.LOK\\OTHER"});
  Run(Return);
  EXPECT_THAT(machine_.Seen(), HasSubstr("Set W: drive to another area"));
  EXPECT_EQ(status_, BusyDeskStatus);

  machine_.Files.Remove("C:QVINST");
  Run(Return);
  machine_.Environment.Set("QVD", "");
  Run(Return);
  EXPECT_THAT(machine_.Seen(), HasSubstr("Error code QV 75 / 100\n\nQuorvanta not initialized"));
  EXPECT_EQ(machine_.ReadFile("W:QVP"), holders);
  EXPECT_TRUE(machine_.Files.IsDirectory("W:WORK.LOK\\OTHER"));
}

TEST_F(ShellRun, RecoversFromADamagedHandOffFileAtTheNextStart) {
  machine_.WriteFile("W:QVP", "\r\nLATER.PRT\r\n");
  Run(Return);
  EXPECT_EQ(HandedOff().DelayedPrintFile, "LATER.PRT");
  // A missing file is handled like a damaged one: this start fails with status 1, and the next
  // finds a usable file. With no old name to save, the delayed print file is then QV.PRT, where
  // the damaged file still yielded LATER.PRT.
  machine_.Files.Remove("W:QVP");
  Run(Return);
  EXPECT_EQ(status_, 1);
  Run(Banner + F2);
  EXPECT_EQ(status_, 0);
  EXPECT_EQ(HandedOff().DelayedPrintFile, "QV.PRT");
}

TEST_F(ShellRun, AHandOffFileThatAsksForTheExitEndsTheShellOnceItHasStarted) {
  HandOff ending{.DelayedPrintFile = "LATER.PRT"};
  ending.Flags.Set(Mode::Exit);
  WriteParameterFile(machine_.Files, "W:", ending);
  EXPECT_EQ(Run(""), Ended);
  EXPECT_EQ(status_, 0);
  EXPECT_THAT(machine_.Seen(), Not(HasSubstr("Q U O R V A N T A")));
  // The start is logged, and nothing after it.
  EXPECT_THAT(machine_.ReadFile("W:QVLOG"), MatchesRegex("10[^\n]*\n"));
}

TEST_F(ShellRun, APolicyThatCannotBeReadBackIsNotOffered) {
  WriteParameterFile(machine_.Files, "W:", {.StorageId = "00042", .ActionCode = ActionCode::FillInForms});
  Run(Return + Banner + F2);
  EXPECT_EQ(status_, 0);
  EXPECT_THAT(machine_.Seen(), HasSubstr("Policy Not Found on Disk"));
  EXPECT_FALSE(machine_.Files.Exists("C:RGN00042"));
}

TEST_F(ShellRun, AResumedAuditMarksOnlyACoverageAsChanged) {
  // StartUpSequence is called directly below, without Run, so nothing else would install.
  Install();
  Policy policy;
  policy.Coverages.MultiplierRecord() = 6;
  ShellPolicyFile(machine_.Files, "C:", "00042").Write(policy, {});

  // Row 0 is the policy level, 9 workers' compensation, 14 the menu's Experience Rating.
  for (const int row : {0, 9, 14}) {
    HandOff resumed{
        .StorageId = "00042", .CoverageRow = static_cast<std::int16_t>(row), .ActionCode = ActionCode::RateCoverage};
    resumed.Flags.Set(Mode::Audit);
    WriteParameterFile(machine_.Files, "W:", resumed);
    // A new shell for each row, so that a change mark set for row 9 cannot be seen again under row
    // 14.
    Shell shell(machine_);
    StartUpSequence(shell);

    EXPECT_EQ(shell.Screen.State.ScreenTitle, "Audit") << row;
    EXPECT_EQ(shell.Policy.Coverages[Coverage::WorkersCompensation].ChangeMark, row == 9 ? 1 : 0) << row;
    EXPECT_EQ(shell.Policy.Coverages.MultiplierRecord(), 6) << row;
  }
}

TEST_F(ShellRun, PrintsEveryDelayedReportAndDeletesThemOnlyWhenSure) {
  machine_.WriteFile("W:LATER.PRT", "first\r\n\f\r\n\x1Asecond\r\n\x1A");
  // Item "3" asks before it deletes, and both "2" and F1 decline. The text is therefore printed
  // twice in full, and the next run still finds it. Each \x1A ends a report and is not printed,
  // while on the screen the form feed becomes a line of 78 dashes.
  Run(Banner + Item(7) + "1" + Return + "2" + F1 + "2" + "2" + "3" + "2" + "3" + F1 + F2 + F2);
  EXPECT_THAT(machine_.Seen(), HasSubstr("first\n" + Repeat('-', 78) + "\nsecond\n"));
  EXPECT_EQ(machine_.Printed(), "first\r\n\f\r\nsecond\r\nfirst\r\n\f\r\nsecond\r\n");

  EXPECT_THAT(machine_.Seen(), Not(HasSubstr("No Delayed Printout")));
  // Here "1" confirms the deletion, so choosing the same item again finds nothing.
  Run(Banner + Item(7) + "3" + "1" + Item(7) + Return + F2);
  EXPECT_THAT(machine_.Seen(), HasSubstr("No Delayed Printout found on disk"));
}

}  // namespace
}  // namespace qv::shell
