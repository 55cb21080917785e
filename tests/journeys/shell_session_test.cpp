// The shell as the frame of a working day: logging in, starting other programs, and getting out of trouble.
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "policystore/policy_file.h"
#include "support/file_modes.h"
#include "support/liability_steps.h"
#include "support/office.h"
#include "support/shell_steps.h"
#include "support/traced_calls.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Each log line begins with its event number in two characters. std::stoi throws where they hold
// no number, so a malformed line fails the calling test instead of being passed over.
std::vector<int> LoggedEvents(Office& office) {
  std::vector<int> events;
  std::istringstream log(office.Read("W:QVLOG"));
  for (std::string line; std::getline(log, line);) events.push_back(std::stoi(line.substr(0, 2)));
  return events;
}

// The number counts from 1. The file's lines end in CR LF and getline takes off just the line
// feed, so the carriage return is cut here; where there is none, find gives npos and the line
// stays whole.
std::string HandOffLine(Office& office, int number) {
  std::istringstream lines(office.Read("W:QVP"));
  std::string line;
  while (number-- > 0) std::getline(lines, line);
  return line.substr(0, line.find('\r'));
}

// Leaves the operator at the policy menu.
void EnterPolicy(Operator& clerk) {
  StartNewPolicy(clerk);
  LeaveCoverageMenu(clerk, CoveragePage::First);
}

// Refusal is tried in three states: before any log-in, after a wrong password, and after logging
// out. Between them the clerk is logged in and still meets items that the clerk's own rights do
// not cover.
TEST(ShellSession, AnOperatorMustLogInToWritePolicies) {
  Office office;
  office.UseNetwork();
  office.Set("log-in", "rights");
  office.Install({"overseer", "marigold"});
  Operator clerk = office.StartShell();

  clerk.Choose("New Policy");
  clerk.Press("no access", Return);
  clerk.Choose("Login Operator");
  clerk.Answer("Operator ID", "clerk");
  // This password is one of the two that the office was installed with, but not the clerk's, so a
  // password that is merely known to the office must not be enough.
  clerk.Answer("Password", "overseer");
  clerk.Press("Wrong Password", Return);
  // F1 gives the log-in up, and the refusal after it shows that the failed attempt has left nobody
  // logged in.
  clerk.Press("Operator ID", F1);
  clerk.Choose("New Policy");
  clerk.Press("no access", Return);

  clerk.Choose("Login Operator");
  clerk.Answer("Operator ID", "clerk");
  // The password is typed without Return, so that the screen can be checked while the field is
  // still filled; an echo would be lost once the next screen is painted.
  clerk.Press("Password", "marigold");
  EXPECT_THAT(clerk.Screen(), Not(Shows("marigold")));
  clerk.Press(Return);
  clerk.Choose("Create Forms");
  clerk.Press("no access", Return);

  // The operator stays logged in while another program runs.
  EnterPolicy(clerk);
  clerk.Choose("Fill in Forms");
  EXPECT_EQ(HandOffLine(office, 3), "clerk");
  EXPECT_THAT(office.Read("W:QVP"), Not(HasSubstr("marigold")));
  clerk.Press("not installed", Return);
  clerk.Choose("Immediate Interface");
  clerk.Press("no access", Return);
  LeavePolicy(clerk, OpenedFrom::MainMenu);

  clerk.Choose("Logout Operator");
  clerk.Press("Q U O R V A N T A", Return);
  clerk.Choose("Saved Policy");
  clerk.Press("no access", Return);
  clerk.Press(F2);

  EXPECT_EQ(clerk.ExitStatus(), 0);
  EXPECT_THAT(clerk.Screen(), Shows("You are now back in DOS."));
  // ElementsAre compares order and number too, so an event that is logged twice, or in another
  // place, fails here.
  EXPECT_THAT(LoggedEvents(office), ElementsAre(10, 1, 4, 5, 7, 6, 2, 3));
  EXPECT_TRUE(std::regex_match(office.Read("W:QVP"),
                               std::regex("\r\nQV.PRT\r\n(\r\n){3}TALVEN31.EXE\r\n(\r\n){2}( 0 \r\n){32}")));
  EXPECT_THAT(office.List("C:QV.LOK"), IsEmpty());
  EXPECT_FALSE(office.Exists("W:WORK.LOK") || office.Exists("C:FIF.LOK") || office.Exists("S:000011.LOK"));
}

// Each file and folder of the installation, links aside, by its path ("S/QVDF", "C/QV.LOK/"), with its mode.
std::map<std::string, std::string> Modes(const std::filesystem::path& root) {
  std::map<std::string, std::string> modes;
  // The iterator does not go into linked folders by default, so what lies behind a link stays out
  // of the map as well as the link itself.
  for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_symlink()) continue;
    // The slash at the end of a folder's path is what NotTheOfficesAlone goes by when it chooses
    // the mode to expect.
    const std::string path = entry.path().lexically_relative(root).string() + (entry.is_directory() ? "/" : "");
    modes[path] = ModeOf(entry.path());
  }
  return modes;
}

// Those that are not the office's group's alone (a read-only file is 440).
std::vector<std::string> NotTheOfficesAlone(const std::map<std::string, std::string>& modes) {
  std::vector<std::string> others;
  for (const auto& [path, mode] : modes) {
    // A folder needs the execute bits to be entered, hence 770. A file "W/QVP" with mode 664 would
    // be returned as "W/QVP 664", so that a failure names both the path and what is wrong with it.
    const bool right = path.ends_with('/') ? mode == "770" : mode == "660" || mode == "440";
    if (!right) others.push_back(path + ' ' + mode);
  }
  return others;
}

// Under a umask that takes nothing away, so that the modes are those that the programs ask for. While another program
// runs, the hand-off file is in its full form, which holds no password here.
TEST(ShellSession, WhatTheOfficeWritesIsItsGroupsAlone) {
  // This comes before the office is made, because a umask acts at the moment a file is created and
  // does not alter files that are there already.
  const Umask umask(0);
  Office office;
  office.UseNetwork();
  office.Set("queue new policies", "yes");
  Operator clerk = office.StartShell();
  EnterPolicy(clerk);
  clerk.Choose("Fill in Forms");
  clerk.See("not installed");
  // The modes are taken at this point as well because the policy is still open and its lock
  // exists; it is gone once the policy has been left and the shell has ended.
  const auto while_away = Modes(office.Root());
  clerk.Press(Return);
  LeavePolicy(clerk, OpenedFrom::MainMenu);
  clerk.Press("Login Operator", F2);
  ASSERT_EQ(clerk.ExitStatus(), 0);
  const auto afterwards = Modes(office.Root());

  EXPECT_THAT(NotTheOfficesAlone(while_away), IsEmpty());
  EXPECT_TRUE(while_away.contains("S/000011.LOK/"));  // The policy's lock.
  EXPECT_THAT(NotTheOfficesAlone(afterwards), IsEmpty());
  // The check of modes says nothing about a file that was not written, so these paths make sure
  // that the programs did write what is being judged.
  for (const char* path : {"W/QVP", "W/QVLOG", "S/QVDF", "S/KLTREQ", "P/POLICIES/RGN00001", "tables/", "C/QV.LOK/"}) {
    EXPECT_TRUE(afterwards.contains(path)) << path;
  }
}

// Three shells run one after the other, and nothing carries out their commands in between. The
// hand-off to the host is therefore read from the file itself, and the locks can be seen outliving
// the shell that took them.
TEST(ShellSession, AnOutsideHostIsLeftItsCommandsAndTheLocksStay) {
  Office office;
  office.UseNetwork();
  office.SetVariable("VESKERR", "1");
  // The second field becomes the command, "RUN FILECHK.EXE /ALL", and the third is the name that
  // the menu shows and that is chosen below.
  office.Write("C:QVVESK.UTL", "0,FILECHK.EXE /ALL,File Check\r\n");

  Operator first = office.StartWithoutHost("TALVEN31");
  first.Press("Q U O R V A N T A", Return);
  first.Choose("File Check");
  EXPECT_EQ(first.ExitStatus(), 0);

  Operator second = office.StartWithoutHost("TALVEN31");
  // The shell comes up at its menu here, without the title screen that the first one showed, since
  // it goes on from where that one left off.
  second.Choose("Queue Manager");
  EXPECT_EQ(second.ExitStatus(), 0);
  EXPECT_EQ(office.Read("W:KXH"), "RUN FILECHK.EXE /ALL\r\nRUN TOGRIM45.EXE\r\nRUN KX\r\nRUN UNLOAD.EXE\r\n");
  const std::vector<std::string> owner = office.List("W:WORK.LOK");
  EXPECT_THAT(owner, ElementsAre(StartsWith("WFRONT")));  // The desk's name, as QVU begins it.
  // Both lock folders must name the same owner, and still do so after two shells have ended with a
  // program to be run.
  EXPECT_EQ(office.List("C:QV.LOK"), owner);

  Operator third = office.StartWithoutHost("TALVEN31");
  // Leaving with F2 starts no other program, so this is the exit that gives the lock back.
  third.Press("Login Operator", F2);
  EXPECT_FALSE(office.Exists("W:WORK.LOK"));
}

TEST(ShellSession, AMissingProgramIsSoughtAgainWhereDisksAreChanged) {
  Office office;
  office.SetVariable("VESKERR", "1");
  office.Remove("C:PWGE.EXE");
  Operator fixed_disk = office.StartWithoutHost("TALVEN31");
  fixed_disk.Press("Q U O R V A N T A", Return);
  fixed_disk.Choose("Create Forms");
  // On a fixed disk, Return at this message gives up the search and leads back to the main menu.
  fixed_disk.Press("Please load the Vesform disk", Return);
  fixed_disk.Press("Login Operator", F2);

  // One byte takes the place of one byte, so the rest of the work file keeps its position.
  office.Write("W:QVWORK", office.Read("W:QVWORK").replace(0, 1, "\1"));  // Network mode 1.
  Operator clerk = office.StartWithoutHost("TALVEN31");
  clerk.Press("Q U O R V A N T A", Return);
  clerk.Choose("Create Forms");
  // With this mode Return searches again instead of giving up. The program is still missing, so
  // the same message comes back and is answered a second time below.
  clerk.Press("Please load the Vesform disk", Return);

  // The next disk has a name of its own for the program.
  std::string revisions = office.Read("C:QVREV");
  // Both names are 8 characters long, so what follows in the file does not move. The file is
  // changed while the shell waits, and the new name can be found only if the shell reads the file
  // again before it searches.
  office.Write("C:QVREV", revisions.replace(revisions.find("PWGE.EXE"), 8, "PWG2.EXE"));
  office.Link("C:PWG2.EXE", "placeholder");
  clerk.Press("Please load the Vesform disk", Return);
  EXPECT_EQ(clerk.ExitStatus(), 0);
  EXPECT_EQ(office.Read("W:KXH"), "RUN PWG2.EXE\r\n");
}

TEST(ShellSession, AFacilityRatingThatCameToNothingLeavesBothKindsToChooseFrom) {
  const struct {
    std::string Line, Coverage, Iso, Facility;
  } cases[] = {{"garage", "Garage", "Garage", "Facility Garage"},
               {"auto", "Commercial Auto", "ISO Auto", "Facility Auto"}};
  for (const auto& line : cases) {
    SCOPED_TRACE(line.Line);
    Office office;
    // The added row offers a facility revision next to the ISO one that the sample has, so that
    // there are two kinds to choose from for the same coverage.
    office.AddRow("revisions.txt", "revisions", "NY | " + line.Line + " | F01-95 | 01/01/95 | 01/01/95 | PWGE.EXE |");
    Operator clerk = office.StartShell();
    StartNewPolicy(clerk);
    clerk.Choose("Simplified");

    // Only the program that ought to start is there to be started.
    const auto rate = [&](std::string_view kind, std::string_view revision, std::string_view program) {
      office.Link(program, "placeholder");
      clerk.Press("Next Page", F3);
      clerk.Choose(line.Coverage);
      clerk.Choose(kind);
      clerk.Choose(revision);
      clerk.Press("Select Coverage", F2);
      clerk.Press("not installed", Return);
      // Taking the program away again leaves the next round with its own program alone; a shell
      // that started the wrong kind would then fail to find it.
      office.Remove(program);
    };
    // The sample comes with this program, so without the removal the first facility round would
    // not notice if it were started.
    office.Remove("C:VEHICLES.EEX");
    rate(line.Facility, "F01-95", "C:PWGE.EXE");
    // The kinds alternate, facility, ISO and facility again, so that each follows a rating of the
    // other kind that came to nothing. If such a rating had settled the kind, the next choice
    // would be missing from the menu.
    rate(line.Iso, "s01-95", "C:VEHICLES.EEX");
    rate(line.Facility, "F01-95", "C:PWGE.EXE");
  }
}

// Opening the catalog before each search of the drive meets a drive that is not ready where it can be tried again.
TEST(ShellSession, CopyAllOpensTheCatalogBeforeEachSearchForAPolicyFile) {
  Office office;
  Operator clerk = office.StartShell();
  for (const std::string insured : {"Acme", "Birch"}) {
    StartNewPolicy(clerk, {.Insured = insured});
    LeaveCoverageMenu(clerk, CoveragePage::First);
    LeavePolicy(clerk, OpenedFrom::MainMenu);
  }
  clerk.Press("Select", F2);
  EXPECT_EQ(clerk.ExitStatus(), 0);
  for (const std::string id : {"00001", "00002"}) office.Write("A:RGN" + id, office.Read(R"(P:\POLICIES\RGN)" + id));
  office.Write("A:QVDF", "");  // A catalog of the disk's own, which Copy All only looks at.

  // The log lies beside the installation and not within it, so tracing adds no file to the folders
  // under test.
  const std::filesystem::path log = office.Root().parent_path() / "calls.log";
  Launch shell = office.StartCommand({});  // Traced by itself, without the start command around it.
  shell.Arguments = {std::filesystem::path(shell.Arguments.front()).replace_filename("TALVEN31")};
  Operator copier(Traced(shell, log));
  copier.Press("Q U O R V A N T A", Return);
  copier.Choose("Saved Policy");
  copier.Choose("Copy All");
  copier.Press("Drive to Copy From", Return);
  // The count of calls so far marks where copying begins; catalogs opened before it, such as those
  // for the questions about drives, are left out of the count.
  const std::size_t before = ReadTrace(log, office.Root()).size();
  copier.Press("Drive to Copy To", Return);
  copier.See("List Policies to Printer");

  const std::vector<TracedCall> calls = ReadTrace(log, office.Root());
  const auto opens_catalog = [](const TracedCall& call) {
    // The closing quote ends the path in the trace, so a longer name that begins with QVDF is not
    // counted.
    return call.Name == "openat" && call.Line.find("/A/QVDF\"") != std::string::npos;
  };
  // Two policy files are found, and then none.
  EXPECT_EQ(std::count_if(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end(), opens_catalog), 3);
  // The originals are 00001 and 00002, so the copies become 00003 and 00004. The last of them
  // exists only when both have been copied.
  EXPECT_TRUE(office.Exists(R"(P:\POLICIES\RGN00004)"));
}

TEST(ShellSession, APolicyIsPutBackWhenTheShellCannotGoOn) {
  for (const bool hang_up : {false, true}) {
    Office office;
    office.UseNetwork();
    office.Replace("office.txt", "FRONT |", "FRONT | L");
    // Without this program, choosing Crime ends in a program error, which is the first of the two
    // ways in which the shell is stopped; the other is a signal while it waits at the policy menu.
    office.Remove("C:CRIME001.EEX");
    Operator clerk = office.StartShell();
    if (hang_up) {
      EnterPolicy(clerk);
      clerk.Signal(SIGTERM);
    } else {
      StartNewPolicy(clerk);
      clerk.Choose("Crime");
      clerk.Press("Program error", Return);
    }
    EXPECT_NE(clerk.ExitStatus(), 0);
    // Drive L is the front desk's own since the change to office.txt, and the policy must not
    // remain there, where another desk would not find it.
    EXPECT_THAT(office.List("L:"), IsEmpty());

    // Pulling the policy from another desk shows that it is back in the shared store and that its
    // lock has been released.
    Operator colleague = office.StartShell(Office::BackDesk);
    PullPolicy(colleague, "Acme Hardware");
  }
}

TEST(ShellSession, DravimaxAsksOnlyWhatTheInstalledProductsLeaveOpen) {
  Office office;
  // With this program next to TOGRIM45.EXE there are two products, so the shell has to ask which
  // one is meant.
  office.Link("C:N74FM.EXE", "placeholder");
  Operator clerk = office.StartShell();
  EnterPolicy(clerk);

  clerk.Choose("Dravimax Data Entry");
  clerk.Choose("Dravimax II");
  // F1 goes back one question, to the choice of product, as the next choice shows.
  clerk.Press("Select Function", F1);
  clerk.Choose("Dravimax II");
  clerk.Choose("Data Entry");
  EXPECT_EQ(HandOffLine(office, 14), " 1 ");  // The run mode.
  clerk.Press("not installed", Return);

  office.Remove("C:TOGRIM45.EXE");
  clerk.Choose("Dravimax Data Entry");
  // One product is left, so the question about it is skipped and F1 leads from here straight to
  // the policy menu.
  clerk.Press("Select Function", F1);
  clerk.See("Print Entire Policy");
}

TEST(ShellSession, ARefusedCancellationLeavesThePolicyAsItWas) {
  Office office;
  // A crime program can cancel only when its name ends in EEX.
  office.AddRow("revisions.txt", "revisions", "NY | crime | s01-97 | 01/01/97 | 01/01/97 | FILECHK.EXE |");
  Operator clerk = office.StartShell();
  EnterPolicy(clerk);
  LeavePolicy(clerk, OpenedFrom::MainMenu);

  // The test now edits the stored policy itself, so that crime counts as rated under the revision
  // added above. The clerk must have left the policy first; PullPolicy then brings the edited one
  // into the shell.
  const FileSystem files(office.Root());
  const ShellPolicyFile stored(files, "P:\\POLICIES\\", "00001");
  Policy rated = stored.Read().value();
  rated.Coverages[Coverage::Crime].Rated = RatingKind::Simplified;
  rated.RevisionIds[Coverage::Crime] = "s01-97";
  stored.Write(rated, {});

  PullPolicy(clerk, "Acme Hardware");
  clerk.Choose("Cancel");
  clerk.Press("Effective Date", "070197");
  clerk.Choose("Pro Rata");
  clerk.Press("Factor", Return);
  clerk.Press("Printout Type", F2);
  clerk.Press("Option revision for Crime", Return);
  clerk.Choose("Save Policy");
  // The policy is read from the disk again after saving, so texts that the refused cancellation
  // had changed in memory would show up as a difference.
  EXPECT_EQ(stored.Read().value().Texts, rated.Texts);
}

// Types the shell-to-DOS token at the prompt, and expects the very screen back, with what was painted around the field.
void ShellOutAt(Operator& clerk, std::string_view prompt, std::string_view painted) {
  clerk.See(prompt);
  const std::string before = clerk.Screen().Text();
  clerk.Press("|S" + Return);
  // Comparing with the earlier screen alone would also pass if the surroundings had been missing
  // both times, so the painted part is looked for by itself.
  EXPECT_THAT(clerk.Screen(), Shows(painted));
  EXPECT_EQ(clerk.Screen().Text(), before);
}

TEST(ShellSession, TheCommandInterpreterGivesTheWholeScreenBack) {
  Office office;
  office.SetVariable("SHELL", "/bin/true");  // Which ends at once.
  Operator clerk = office.StartShell();
  ShellOutAt(clerk, "Exit Quorvanta", "╔═════════════════");  // The main menu's frame.
  StartNewPolicy(clerk);
  ShellOutAt(clerk, "Select Coverage", "LCM Revision 07/01/96 Total Revision");
  LeaveCoverageMenu(clerk, CoveragePage::First);
  ShellOutAt(clerk, "Print Entire Policy", R"(Acme Hardware "00001 Q NY 04/01/97 00001)");
  clerk.Choose("Requote Coverage");
  ChooseLiability(clerk);
  ShellOutAt(clerk, "of a factor to change it", "Company Exper. Schedule Expense Term");
}

// What the title box holds.
std::string TitleOf(const Snapshot& screen) {
  // The box side takes three bytes in UTF-8, so its size is added and not 1. Cutting between the
  // first and last side turns "│  Quorvanta  │" into "Quorvanta" once it is trimmed.
  constexpr std::string_view Side = "│";
  const std::string row = screen.Row(2);
  const std::size_t first = row.find(Side) + Side.size();
  return Trim(row.substr(first, row.rfind(Side) - first));
}

// The title is read after a deeper screen has been left, when a title that was not painted over
// would still stand there.
TEST(ShellSession, EachMenuBearsItsOwnTitle) {
  Office office;
  Operator clerk = office.StartShell();
  EnterPolicy(clerk);
  LeavePolicy(clerk, OpenedFrom::MainMenu);

  // Left with nothing run, and then after another program has been started and has come back.
  PullPolicy(clerk, "Acme Hardware");
  clerk.Press(F2);
  clerk.See("Pull Policy");
  EXPECT_EQ(TitleOf(clerk.Screen()), "Quorvanta");
  clerk.Choose("Pull Policy");
  clerk.Answer("Select Policy", "1");
  clerk.Choose("Fill in Forms");
  clerk.Press("not installed", Return);
  clerk.Press("Print Entire Policy", F2);
  clerk.See("Pull Policy");
  EXPECT_EQ(TitleOf(clerk.Screen()), "Quorvanta");
  clerk.Press(F2);

  // A program start that fails ends the shell on the way to the installation.
  office.Remove("C:INSTALL.EXE");
  clerk.Choose("Install System");
  clerk.Press("Program error", Return);
  clerk.See("You are now back in DOS.");
  EXPECT_EQ(TitleOf(clerk.Screen()), "Quorvanta");
}

// Opens each item of the menu by its number, and leaves the screen that it opens with F1.
void OpenAndLeaveEachItem(Operator& clerk, const std::vector<ItemScreen>& items, std::string_view last_item) {
  // The numbers are counted from the position in the list, so its order must be that of the menu:
  // in MainMenuScreens "Saved Policy" comes fourth and is opened with 4.
  for (int item = 1; const auto& [name, screen] : items) {
    SCOPED_TRACE(name);
    clerk.Answer("What do you want to do?", std::to_string(item++));
    // An item with no screen given has nothing to leave, and F1 would then act on the menu itself.
    if (!screen.empty()) clerk.Press(screen, F1);
    clerk.See(last_item);
  }
}

const std::vector<ItemScreen> MainMenuScreens = {
    {"Login Operator", "Enter Operator ID"},
    {"Install System", "stands in for the installation program"},
    {"New Policy", "Enter Insured's Name and Address"},
    {"Saved Policy", "1 - Pull Policy"},
    {"Create Forms", "The forms product is not installed."},
    {"Mainframe Communications", "The communications product is not installed."},
    {"Delayed Printouts", "No Delayed Printout found on disk"},
    {"Queue Manager", "The queue manager is not installed."},
    {"Production Report", "The production report is not installed."},
    {"Customer Utilities", "This product is not installed."},
    {"Korvel Utilities", "This product is not installed."},
    {"Logout Operator", "Q U O R V A N T A"},
};

TEST(ShellSession, F1LeadsBackFromEveryItemOfTheMenus) {
  Office office;
  // Items that start this program meet the placeholder's screen, which F1 can leave at once.
  office.Link("C:GALPER01.EXE", "placeholder");
  Operator clerk = office.StartShell();
  StartNewPolicy(clerk);
  clerk.Choose("Crime");
  clerk.Press("not installed", Return);
  LeaveCoverageMenu(clerk, CoveragePage::First);
  OpenAndLeaveEachItem(clerk, PolicyMenuScreens, "22 - Save Policy");
  LeavePolicy(clerk, OpenedFrom::MainMenu);
  // Logging out comes last and shows the title screen, from which F1 must lead back to the menu
  // like any other item.
  OpenAndLeaveEachItem(clerk, MainMenuScreens, "12 - Logout Operator");
}

}  // namespace
}  // namespace qv
