/*
 * Runs the installer on a test machine with the sample tables, mostly with one text replaced, and
 * checks the files byte by byte or through the programs' own readers. The tests cover a first
 * installation, bad tables, a second installation over an office already at work, and the dialog
 * for passwords. Tests that install repeatedly keep the same machine, since what matters there is
 * what the earlier files become.
 */
#include "standins/installer.h"

#include <gmock/gmock.h>

#include "common/installation.h"
#include "common/layout.h"
#include "sample.h"
#include "services/operator_check.h"
#include "support/test_machine.h"

namespace qv::standins {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

Installation Installed(const TestMachine& machine) {
  return ReadInstallationRecord(machine.Files, ReadWorkFile(machine.Files, "W:"));
}

// With this replacement the installer asks for the passwords of operators who have none yet; the
// unchanged sample asks for none.
Tables SampleWithPasswords() { return SampleWith("office.txt", "| open", "| rights"); }

TEST(InstallerTest, WritesEachDesksWorkFile) {
  TestMachine machine;
  ASSERT_TRUE(Install(machine, SampleWith("office.txt", "before title         |", "before title | <27>E<0>")));

  const std::string work = machine.ReadFile("X:QVWORK");
  EXPECT_EQ(Int16At(work, 9), 60);  // Lines per page.
  EXPECT_EQ(TextAt(work, 55, 6), "\xC4\xB3\xDA\xBF\xC0\xD9");
  // The codes in angle brackets become single bytes: <27> is octal 33, and with E and <0> that
  // makes the three bytes counted by the leading 3. The length 12 is needed because the string
  // holds zero bytes.
  EXPECT_EQ(TextAt(work, 69, 12), std::string("\3\0\0\0\0\0\0\0\0\33E\0", 12));
  EXPECT_EQ(TextAt(work, 334, 10), "BACK      ");
  std::string drives;
  // The drive letters stand 14 positions apart, the first at 392 and the sixth at 462.
  for (int slot = 0; slot < 6; ++slot) drives += TextAt(work, 392 + 14 * slot, 1);
  EXPECT_EQ(drives, "CPCXAC");
  EXPECT_EQ(TextAt(work, 503, 5), std::string("S:PS\0", 5));
  EXPECT_EQ(machine.ReadFile("S:QVDF"), "");
  EXPECT_EQ(machine.ReadFile("S:QVWISO00.NDX").size(), 23936U);
  EXPECT_EQ(machine.ReadFile("C:QVUSER.UTL"), "0,GALPER01.EXE,Policy Selection\r\n");
}

// Positions 27-28 of the header give the first record of general liability, coverage row 7: 13 + 2 x 7.
TEST(InstallerTest, AFilingWithoutLiabilityMultipliersSaysThatItHasNone) {
  TestMachine machine;
  // The replacement moves the liability rows from the New York filing to the New Jersey one, so
  // one installation gives both cases.
  ASSERT_TRUE(Install(machine, SampleWith("multipliers.txt", "NYSC0195.LCM | 000 ", "NJSC0195.LCM | 000 ")));

  const std::string without = machine.ReadFile("C:LOSSCOST\\NYSC0195.LCM");
  ASSERT_EQ(without.size(), 384U);
  EXPECT_EQ(Int16At(without, 27), 0);
  // The date for row 7, at 108 + 56 = 164, is written even though no multiplier record follows the
  // header.
  EXPECT_EQ(TextAt(without, 108 + 8 * 7, 8), "01/01/95");
  const std::string with = machine.ReadFile("C:LOSSCOST\\NJSC0195.LCM");
  ASSERT_EQ(with.size(), 3 * 384U);
  // The header is record 1, so the first of the two records after it is 2.
  EXPECT_EQ(Int16At(with, 27), 2);
}

TEST(InstallerTest, ChangesNothingWhenARowIsBad) {
  const struct {
    std::string File, Text, Replacement, Reason;
  } cases[] = {
      {"office.txt", "| 60\n", "| 6\n", "from 30 to 200"},
      {"office.txt", "P:\\POLICIES", "W:\\POLICIES", "a drive that has another use"},
      {"office.txt", "P:\\POLICIES", "P:\\..\\ETC", "must be a directory"},
      {"office.txt", "1    | P:", "2    | P:", "must have an area 1"},
      {"office.txt", "after title          |", "after title | <300>", "control code"},
      {"operators.txt", "| all", "| policies", "must have the right \"all\""},
      {"revisions.txt", "MARINE01.EEX", "MARINE02.EEX", "must be one of the [programs]"},
      {"revisions.txt", "GLHI0796.MAN", "GLHI0797.MAN", "must be one of the [editions]"},
      {"multipliers.txt", "HI    | SC", "HI    | XX", "must be one of the [companies]"},
      {"liability/classes.txt", "10220", "10110", "is listed twice"},
      {"liability/manual.txt", "BI     | 250 ", "BI     | 255 ", "a multiple of 10"},
      {"liability/NY.txt", "102  |", "101  |", "from 102 to 199"},
  };
  TestMachine machine;
  // The earlier firm name differs from the one in the bad tables, so even a partly carried out
  // installation would show in the comparison at the end.
  ASSERT_TRUE(Install(machine, SampleWith("office.txt", "Sample Agency", "Earlier Agency")));
  const HostFolder before = ReadHostFolder(machine.Files.Root());
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Install(machine, SampleWith(bad.File, bad.Text, bad.Replacement)); },
                ThrowsMessage<TableError>(AllOf(StartsWith(bad.File), HasSubstr(bad.Reason))));
  }
  EXPECT_TRUE(ReadHostFolder(machine.Files.Root()) == before);
}

TEST(InstallerTest, LeavesTheOfficesOwnWorkAlone) {
  TestMachine machine;
  ASSERT_TRUE(Install(machine, SampleTables()));
  Installation office = Installed(machine);
  office.Record.StorageIdCounter = 417;
  WriteInstallationRecord(machine.Files, office.InstallationPath(), office.Record);
  // The second installation has to update this file although it is read-only: the firm's name
  // changes and the counter stays at 417.
  machine.Files.SetAttributes(office.InstallationPath(), ReadOnlyAttribute);
  const std::vector<std::string> kept{"P:\\POLICIES\\RGN00417", "S:QVDF", "S:QVWISO00.NDX", "W:QVP"};
  for (const std::string& path : kept) machine.WriteFile(path, "ours");

  ASSERT_TRUE(Install(machine, SampleWith("office.txt", "Sample Agency", "Another Agency")));
  EXPECT_THAT(Installed(machine).Firm.Name, StartsWith("Another Agency"));
  EXPECT_EQ(Installed(machine).Record.StorageIdCounter, 417);
  for (const std::string& path : kept) EXPECT_EQ(machine.ReadFile(path), "ours") << path;

  // An empty index would hide the catalog's policies.
  machine.Files.Remove("S:QVWISO00.NDX");
  // The catalog S:QVDF is still there, so the missing index is left missing, whereas a first
  // installation creates both.
  ASSERT_TRUE(Install(machine, SampleTables()));
  EXPECT_FALSE(machine.Files.Exists("S:QVWISO00.NDX"));
}

TEST(InstallerTest, AsksOnceForEachMissingPasswordAndNeverShowsIt) {
  TestMachine machine;
  // The first password is complete, but F1 at the next one gives up the whole installation, and
  // nothing is written.
  machine.Type("walnut\rwalnut\r" + F1);
  EXPECT_FALSE(Install(machine, SampleWithPasswords()));
  EXPECT_TRUE(ReadHostFolder(machine.Files.Root()).empty());

  // The empty entry is not accepted, and walnut with walrus does not agree, so the first password
  // is asked for again. Then each operator's password is typed twice.
  machine.Type("\rwalnut\rwalrus\rwalnut\rwalnut\rpecan\rpecan\r");
  ASSERT_TRUE(Install(machine, SampleWithPasswords()));
  EXPECT_TRUE(machine.AllKeysRead());
  EXPECT_THAT(machine.Seen(), AllOf(HasSubstr("did not agree"), Not(HasSubstr("wal")), Not(HasSubstr("pec"))));

  // No keys are scripted for these two.
  ASSERT_TRUE(Install(machine, SampleTables()));
  // The passwords outlast the installation in between, whose tables asked for none.
  ASSERT_TRUE(Install(machine, SampleWithPasswords()));
  EXPECT_TRUE(FindOperator(machine.Files, Installed(machine), "ADMIN", "walnut"));
  EXPECT_TRUE(FindOperator(machine.Files, Installed(machine), "CLERK", "pecan"));
  EXPECT_THAT(machine.ReadFile("C:QVOPER"), Not(HasSubstr("walnut")));
}

}  // namespace
}  // namespace qv::standins
