// Users of one machine who share an installation through their group, each with the umask that the README asks for.
// Only root can be several users, so elsewhere these are skipped.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "support/file_modes.h"
#include "support/liability_steps.h"
#include "support/office.h"
#include "support/shell_steps.h"
#include "support/snapshot.h"
#include "support/traced_calls.h"

namespace qv {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const Office::Desk FirstAtFront{'W', "FRONT", FirstClerk};
const Office::Desk SecondAtFront{'W', "FRONT", SecondClerk};

// An office that the first clerk installed, with the passwords given where log-in asks for them.
class SharedOffice : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!CanActAsOthers()) GTEST_SKIP() << "Only root can act as several users.";
    office_.ShareThroughGroup();
  }

  void Install(const std::vector<std::string>& passwords = {}) { office_.Install(passwords, FirstAtFront); }

  // Whether that user can open the file for reading.
  bool CanRead(UnixUser user, std::string_view name) {
    const std::filesystem::path path = office_.Path(name);
    return RunAs(user, [&] {
      if (open(path.c_str(), O_RDONLY) < 0) throw std::runtime_error("refused");
    });
  }

  Office office_;  // Its tables are everyone's to read, as the sample is.
  Umask umask_{007};
};

TEST_F(SharedOffice, TheNextUserTakesUpADeskLeftInTheMiddleOfRating) {
  Install();
  Operator first = office_.StartShell(FirstAtFront);
  StartNewPolicy(first);
  ChooseLiability(first);
  PassCoverageQuestions(first);
  first.Signal(SIGKILL);

  Operator second = office_.Start({}, SecondAtFront);
  second.See("Select Coverage");
  LeaveCoverageMenu(second, CoveragePage::First);
  EXPECT_THAT(second.Screen(), Shows("Acme Hardware"));
  LeavePolicy(second, OpenedFrom::MainMenu);
  second.Press(F2);
  EXPECT_EQ(second.ExitStatus(), 0);
}

// As a write left it when it was killed before its rename: the first user's, for their eyes only.
TEST_F(SharedOffice, ADraftThatAKilledWriteLeftStandsInNobodysWay) {
  Install();
  const std::filesystem::path draft = office_.Path("W:QVP").replace_filename(".QVP.new");
  ASSERT_TRUE(RunAs(FirstClerk, [&] {
    const int made = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (made < 0 || write(made, "a full form", 11) != 11) throw std::runtime_error("not made");
  }));

  Operator second = office_.StartShell(SecondAtFront);
  second.Choose("Mainframe Communications");
  second.Press("not installed", Return);
  second.Press("Login Operator", F2);
  EXPECT_EQ(second.ExitStatus(), 0);
  EXPECT_THAT(second.Screen(), Shows("You are now back in DOS."));
  EXPECT_TRUE(CanRead(FirstClerk, "W:QVP"));
}

// While the communications product runs, the hand-off file holds the operator's password; its draft, too, is made for
// its writer alone. Once the shell is back, the password is gone and the desk is the office's again.
TEST_F(SharedOffice, APasswordInTheHandOffFileIsNeverAnotherUsersToRead) {
  office_.Set("log-in", "password");
  Install({"overseer", "marigold"});
  const std::filesystem::path log = office_.Root() / "calls.log";  // Where the first clerk may write.
  Launch shell = office_.StartCommand({}, FirstAtFront);  // Traced by itself, without the start command around it.
  shell.Arguments = {std::filesystem::path(shell.Arguments.front()).replace_filename("TALVEN31")};
  Operator first(Traced(shell, log));
  first.Press("Q U O R V A N T A", Return);
  first.Choose("Login Operator");
  first.Answer("Operator ID", "admin");
  first.Answer("Password", "overseer");
  first.Choose("Mainframe Communications");
  first.See("not installed");

  ASSERT_THAT(office_.Read("W:QVP"), HasSubstr("overseer"));
  EXPECT_FALSE(CanRead(SecondClerk, "W:QVP"));
  std::vector<std::string> drafts_made;
  for (const TracedCall& call : ReadTrace(log, office_.Root())) {
    if (call.Name == "openat" && call.Line.find("/W/.QVP.") != std::string::npos) drafts_made.push_back(call.Line);
  }
  ASSERT_FALSE(drafts_made.empty());
  EXPECT_THAT(drafts_made.back(), HasSubstr("O_CREAT|O_EXCL"));
  EXPECT_THAT(drafts_made.back(), HasSubstr(", 0600)"));

  first.Press(Return);
  first.See("Login Operator");
  EXPECT_THAT(office_.Read("W:QVP"), Not(HasSubstr("overseer")));
  EXPECT_TRUE(CanRead(SecondClerk, "W:QVP"));
}

// The one who comes next cannot take up what was left, and starts afresh; the password leaves the disk at once.
TEST_F(SharedOffice, ADeskLeftWithAPasswordStartsAfreshForTheNextUser) {
  office_.Set("log-in", "password");
  Install({"overseer", "marigold"});
  Operator first = office_.StartShell(FirstAtFront);
  first.Choose("Login Operator");
  first.Answer("Operator ID", "admin");
  first.Answer("Password", "overseer");
  first.Choose("Mainframe Communications");
  first.See("not installed");
  first.Signal(SIGKILL);

  Operator second = office_.Start({}, SecondAtFront);
  second.Press("Another user left this desk in the middle of a program.", Return);
  second.Press("Q U O R V A N T A", Return);
  second.See("Login Operator");
  EXPECT_THAT(office_.Read("W:QVP"), Not(HasSubstr("overseer")));
  EXPECT_EQ(ModeOf(office_.Path("W:QVP")), "660");
  second.Press(F2);
  EXPECT_EQ(second.ExitStatus(), 0);
}

// Whichever program is started first.
TEST_F(SharedOffice, SomebodyOutsideTheGroupIsToldThatThePermissionIsDenied) {
  Install();
  const Office::Desk outside{'W', "FRONT", Outsider};
  const std::string work_file = office_.Path("W:QVWORK");
  for (const char* program : {"TALVEN31", "GALPER01", "BRENTA01", "MORDAK31"}) {
    Operator stranger = office_.StartWithoutHost(program, outside);
    stranger.See("Permission denied");
    EXPECT_THAT(stranger.Screen(), Shows(work_file)) << program;
  }
  Operator stranger = office_.Start({}, outside);
  EXPECT_EQ(stranger.ExitStatus(), 1);
  EXPECT_THAT(stranger.Screen(), Shows("quorvanta: Permission denied: " + office_.Root().string()));
}

}  // namespace
}  // namespace qv
