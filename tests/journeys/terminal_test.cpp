// The console and the screen driver on a real terminal.
#include <gtest/gtest.h>

#include <csignal>

#include "support/office.h"

namespace qv {
namespace {

using testing::Not;

// Puts the screen_probe program on drive C: as PROBE.EXE, so that the tests start it by its DOS
// name.
class TerminalTest : public testing::Test {
 protected:
  TerminalTest() { office_.Link("C:PROBE.EXE", "screen_probe"); }

  Office office_;
};

TEST_F(TerminalTest, ShowsBoxesAndColors) {
  const Snapshot screen = office_.Start({"PROBE"}).Screen();

  // A title of 7 characters: the box begins in column 34 - 3.5, rounded to the even 30, and is 7 + 12 wide.
  EXPECT_EQ(screen.Row(1, 30), "╔═════════════════╗");
  EXPECT_EQ(screen.Row(2, 30), "║     Probe *     ║");
  EXPECT_EQ(screen.Row(3, 30), "╚═════════════════╝");
  EXPECT_EQ(screen.ColorOf("╔"), 11);
  EXPECT_EQ(screen.ColorOf("Probe"), 14);
  EXPECT_EQ(screen.ColorOf("Select"), 7);
  EXPECT_EQ(screen.ColorOf("Something"), 15);
}

TEST_F(TerminalTest, EditsALineInPlace) {
  Operator clerk = office_.Start({"PROBE"});
  clerk.Choose("Edit the Name");
  // Step by step: Acme becomes "Acme Café", then "The Acme Café" with Insert on; the right arrow
  // passes the A, and Delete takes the c.
  clerk.Press(End + " Café" + Home + Insert + "The " + RightArrow + Delete + Return);
  EXPECT_EQ(clerk.Screen().Row(25), "Name: The Ame Café");

  clerk.Choose("Edit the Name");
  // Ctrl-Q empties the line first, so nothing of the old name is left around Zed.
  clerk.Press(CtrlQ + "Zed" + Return);
  EXPECT_EQ(clerk.Screen().Row(25), "Name: Zed");
}

TEST_F(TerminalTest, TakesEveryCommonFormOfAFunctionKey) {
  Operator clerk = office_.Start({"PROBE"});
  // Terminals send F1 in different byte sequences. Whichever arrives must cancel the edit, so the
  // typed Zed is dropped and Acme stays.
  for (const std::string f1 : {"\x1bOP", "\x1b[11~", "\x1b[[A"}) {
    clerk.Choose("Edit the Name");
    clerk.Press("Zed" + F3);  // Without a label it does nothing.
    clerk.Press("Enter Name", f1);
    EXPECT_EQ(clerk.Screen().Row(25), "Name: Acme") << testing::PrintToString(f1);
  }
}

TEST_F(TerminalTest, KeepsKeysTypedAheadAcrossProgramStarts) {
  Operator clerk = office_.Start({"PROBE"});
  // Both 2s start the program again and the 1 edits the name. The keys arrive in one burst, so
  // those not yet read must survive two program changes; the title gains a star with each start.
  clerk.Press("221Zeds" + Return);

  EXPECT_THAT(clerk.Screen(), Shows("Probe ***"));
  EXPECT_EQ(clerk.Screen().Row(25), "Name: Zeds");
}

TEST_F(TerminalTest, HandsAStartedProgramItsOwnArgumentsAsTheyAre) {
  Operator clerk = office_.Start({"PROBE", "first"});
  EXPECT_EQ(clerk.Screen().Row(22), "[first]");
  clerk.Choose("Start Again");
  // The second argument holds a dollar sign, a semicolon and a space; it must arrive as one piece,
  // neither expanded nor split.
  EXPECT_EQ(clerk.Screen().Row(22), "[again][$HOME; two words]");
}

TEST_F(TerminalTest, GivesTheTerminalBackHoweverTheProgramEnds) {
  Operator leaves = office_.Start({"PROBE"});
  // The terminal has to be restored by the second program, which took it over from the first, and
  // not just by the one that found it cooked.
  leaves.Choose("Start Again");
  EXPECT_FALSE(leaves.TerminalIsCooked());
  leaves.Press(F2);
  EXPECT_EQ(leaves.ExitStatus(), 0);
  EXPECT_TRUE(leaves.TerminalIsCooked());
  EXPECT_THAT(leaves.Screen(), Shows("Select Something"));

  for (const int signal : {SIGTERM, SIGABRT}) {
    Operator stopped = office_.StartWithoutHost("screen_probe");
    stopped.Signal(signal);
    EXPECT_TRUE(stopped.HasEnded()) << signal;
    EXPECT_TRUE(stopped.TerminalIsCooked()) << signal;
  }

  Operator cut_off = office_.Start({"PROBE"});
  cut_off.HangUp();
  EXPECT_TRUE(cut_off.HasEnded());
}

TEST_F(TerminalTest, MakesDoWithTwentyFourRowsButNoFewer) {
  Operator clerk = office_.Start({"PROBE"});
  clerk.Resize(24, 80);
  // With one row missing, the picture still starts at the top of the window.
  EXPECT_THAT(clerk.Screen().Row(2), Shows("Probe *"));

  clerk.Resize(20, 60);
  EXPECT_THAT(clerk.Screen(), Not(Shows("Probe *")));

  clerk.Resize(30, 100);
  EXPECT_EQ(clerk.Screen().Row(25), "Name: Acme");
}

}  // namespace
}  // namespace qv
