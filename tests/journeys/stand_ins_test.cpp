// The start command, the installer and the placeholder.
#include <gtest/gtest.h>

#include <filesystem>

#include "policystore/policy_file.h"
#include "support/liability_steps.h"
#include "support/office.h"
#include "support/shell_steps.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::IsEmpty;
using testing::Not;

TEST(StartCommand, InstallsTheSampleOnItsFirstStart) {
  Office office;
  Launch launch = office.StartCommand({});
  // The assignment replaces the variables that the office had set, so the command has nothing but
  // the user's data folder to go by and makes its own "quorvanta" folder there.
  launch.Environment = {{"XDG_DATA_HOME", office.Root()}};
  Operator newcomer(launch);

  newcomer.Press("not for quoting", Return);
  newcomer.Press("Login Operator", F2);
  EXPECT_EQ(newcomer.ExitStatus(), 0);
  EXPECT_THAT(newcomer.Screen(), Shows("You are now back in DOS."));
  EXPECT_TRUE(fs::exists(office.Root() / "quorvanta/tables/office.txt"));
}

TEST(StartCommand, SaysWhatItCannotDo) {
  Office office;
  // Three letters stand where two are allowed, and the space that they take the place of keeps the
  // row's length.
  office.Replace("producers.txt", "| NJ ", "| NJX");
  const Operator bad_row(office.StartCommand({"--install", office.Root().parent_path() / "tables"}));
  EXPECT_THAT(bad_row.Screen(), Shows(R"(producers.txt, line 6: "state" must have at most 2 characters)"));
  // The tables are checked before anything is created, so a bad row leaves no half-made
  // installation behind.
  EXPECT_FALSE(fs::exists(office.Root()));

  office.Replace("producers.txt", "| NJX", "| NJ");
  // This content is the test's own, and the last check looks for it again: none of the starts
  // below may have rebuilt the installation.
  office.Write("C:QVREV", "ours");
  office.Write("X:QVWORK", "cut off");
  // Status 2 is for arguments that the command does not know, 1 for a start that cannot be carried
  // out, and 0 for the two questions that it answers. A program is named without its ending, so
  // "NOSUCH" is reported as C:NOSUCH.EXE.
  const struct {
    std::vector<std::string> Arguments;
    char WorkDrive;
    int Status;
    std::string Text;
  } cases[] = {{{"--install"}, 'W', 1, "is not empty"}, {{"NOSUCH"}, 'W', 1, "C:NOSUCH.EXE"},
               {{}, 'Q', 1, "no desk's work drive"},    {{"--what"}, 'W', 2, "Usage:"},
               {{"--help"}, 'W', 0, "Usage:"},          {{"--version"}, 'W', 0, "quorvanta 1."},
               {{}, 'X', 1, "QVWORK is damaged"}};
  for (const auto& start : cases) {
    const Operator clerk = office.Start(start.Arguments, {start.WorkDrive});
    EXPECT_THAT(clerk.Screen(), Shows(start.Text));
    EXPECT_EQ(clerk.ExitStatus(), start.Status) << start.Text;
  }
  EXPECT_EQ(office.Read("C:QVREV"), "ours");
}

// The command is copied to bin and its program to libexec under a new prefix, and the copy is what
// gets started.
TEST(StartCommand, FindsItsProgramsAfterTheyHaveMoved) {
  Office office;
  const fs::path prefix = office.Root().parent_path() / "usr";
  Launch launch = office.StartCommand({"PROBE"});
  const fs::path built = launch.Arguments.front();
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "libexec/quorvanta");
  fs::copy(built, prefix / "bin");
  fs::copy(built.parent_path() / "screen_probe", prefix / "libexec/quorvanta");
  launch.Arguments.front() = prefix / "bin/quorvanta";
  // The link points to a path that does not exist, as after a move. Only the name at its end is of
  // use, and the program must be found by it under the new prefix.
  office.Link("C:PROBE.EXE", "/no/longer/here/screen_probe");

  EXPECT_THAT(Operator(launch).Screen(), Shows("Select Something"));
}

TEST(StartCommand, CarriesOutTheHostsCommandsAndReportsTheRest) {
  Office office;
  office.Link("C:PROBE.EXE", "screen_probe");
  Operator clerk = office.Start({"PROBE"});
  // The file is written while the probe waits, since the command reads it when the program ends.
  // GONE.EXE cannot be started and is reported, after which PROBE.EXE must still run.
  office.Write("W:KXH", "RUN GONE.EXE\r\nRUN PROBE.EXE\r\nRUN KX\r\nRUN UNLOAD.EXE\r\n");
  clerk.Press("Select Something", F2);
  // The file is removed once its commands have been taken up; otherwise they would be carried out
  // again after the next program.
  EXPECT_FALSE(office.Exists("W:KXH"));

  // With nothing run, the suite is started again, since it has kept its locks for that.
  office.Write("W:KXH", "BATCH QVLOAD.KX BPLOAD\r\n");
  clerk.Press("Select Something", F2);
  clerk.Press("BPLOAD", Return);
  clerk.Press("Q U O R V A N T A", Return + F2);
  EXPECT_EQ(clerk.ExitStatus(), 0);
  // The report is still to be read after the last program has ended. UNLOAD.EXE is passed over
  // without a word, so it must not appear there.
  EXPECT_THAT(clerk.Screen(), AllOf(Shows(R"(cannot carry out "RUN GONE.EXE")"), Not(Shows("UNLOAD"))));
}

TEST(InstallSystem, RebuildsFromTheTablesAndLetsTheUsersBackIn) {
  Office office;
  office.UseNetwork();
  Operator clerk = office.StartShell();
  // The table is spoilt while the shell is running, so the error has to come from the installer,
  // which reads the tables anew.
  office.Set("lines per page", "six");
  clerk.Choose("Install System");
  clerk.Press("stands in for the installation program", Return);
  EXPECT_THAT(clerk.Screen(), Shows(R"("lines per page" must be a whole number)"));
  // After the refusal the shell comes back, and the same clerk can try again with the tables put
  // right.
  clerk.Press("Nothing has been changed", Return);

  office.Set("lines per page", "66");
  office.Set("firm name", "Another Agency");
  clerk.Choose("Install System");
  clerk.Press("stands in for the installation program", Return);
  clerk.Press("has been installed", Return);
  clerk.Press("Login Operator", F2);

  // A lock left by the installer or an entry left by the shell would keep others out, so both are
  // checked before another desk starts and shows the new firm name.
  EXPECT_FALSE(office.Exists("C:INSTALL.LOK"));
  EXPECT_THAT(office.List("C:QV.LOK"), IsEmpty());
  EXPECT_THAT(office.Start({}, Office::BackDesk).Screen(), Shows("Another Agency"));
}

TEST(Placeholder, AnswersForEveryFunctionThatIsNotOurs) {
  Office office;
  Operator clerk = office.StartShell();
  for (const char* item :
       {"Create Forms", "Mainframe Communications", "Queue Manager", "Production Report", "File Check"}) {
    clerk.Choose(item);
    clerk.Press("is not installed", Return);
  }
  StartNewPolicy(clerk);
  LeaveCoverageMenu(clerk, CoveragePage::First);
  for (const char* item : {"Fill in Forms", "Immediate Interface", "Dravimax Data Entry"}) {
    clerk.Choose(item);
    clerk.Press("is not installed", Return);
  }
  // The last answer must lead back to the policy menu, not to the main menu where the first five
  // items were chosen.
  clerk.See("Print Entire Policy");
}

TEST(Placeholder, LeavesAnotherLineOffThePolicyAndNotPending) {
  Office office;
  Operator clerk = office.StartShell();
  StartNewPolicy(clerk);
  clerk.Choose("Inland Marine");
  clerk.See("The Inland Marine rating program is not installed");

  // Row 4 of record 18210 begins at position 43: the rated kind, the revision's record, the pending kind.
  const std::string policy = office.Read("P:\\POLICIES\\RGN00001");
  // The record's number is stored with its low byte first: 18210 is 0x4722, hence the bytes 22 and
  // 47.
  const std::size_t table = policy.find("\x22\x47");
  // Records are 128 bytes long, so a match elsewhere than at a record's start is not the number. A
  // search that finds nothing fails here too, since npos leaves 127.
  ASSERT_EQ(table % 128, 0U);
  // Position 43 is index 42, counted from 0. The revision's record takes the next two bytes, which
  // puts the pending kind at index 45.
  EXPECT_EQ(policy[table + 42], 0);
  EXPECT_EQ(policy[table + 45], 0);
  clerk.Press(Return);
  clerk.See("Select Coverage");
}

// General liability starts the next coverage of a pass itself, and leaves the hand-off file naming its own.
TEST(Placeholder, NamesTheCoverageThatAPassHasReached) {
  Office office;
  // The automobile program must first rate its coverage with a premium of 90, so that the later
  // pass over the coverages has a reason to start it.
  office.Replace("programs.txt", "VEHICLES.EEX | placeholder", "VEHICLES.EEX | statepremium");
  Operator clerk = office.StartShell();
  StartNewPolicy(clerk);
  clerk.Press("For Next Page", F3);
  clerk.Choose("Commercial Auto");
  clerk.Answer("Annual Premium", "90");
  ChooseLiability(clerk);
  PassCoverageQuestions(clerk);
  StartPremises(clerk);
  EnterClass(clerk);
  RateNewCoverage(clerk);
  clerk.Press(F2);
  clerk.Press("Item to Change", F2);
  LeaveCoverageMenu(clerk, CoveragePage::First);

  office.Link("C:VEHICLES.EEX", "placeholder");  // The automobile program has since been taken away.
  clerk.Choose("Print Entire Policy");
  clerk.Choose("Coverage Totals");
  // Leaving the totals of general liability lets the pass go on to Commercial Auto, where the
  // placeholder now answers. Its message must name that coverage although the hand-off file still
  // names general liability.
  clerk.Press(F2);
  clerk.Press("The Commercial Auto rating program is not installed", Return);
  clerk.See("Print Entire Policy");
  // The stored file is decoded directly, because a coverage left pending would not be seen on the
  // policy menu.
  const Policy policy = DecodePolicy(office.Read(R"(P:\POLICIES\RGN00001)"));
  EXPECT_FALSE(policy.Coverages[Coverage::CommercialAuto].IsPending());
}

}  // namespace
}  // namespace qv
