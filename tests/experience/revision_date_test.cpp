/*
 * Checks the screen on which a revision's effective date is changed, by typing keys and reading
 * the date back from the index file. The fixture adds one revision that the keys to New York
 * should list and two that they should not, one of another line group and one of another state.
 * The locking tests also set up a network and watch which lock directories exist during and after
 * a run.
 */
#include "common/text.h"
#include "desk.h"
#include "services/locks.h"

namespace qv::experience {
namespace {

using testing::HasSubstr;

class RevisionDate : public Desk {
 protected:
  RevisionDate() {
    AddRevision("NY", "17-400-001");
    AddRevision("NY", "L19-100-01", {7, 1, 96}, "19-100-001");
    AddRevision("NC", "19-400-001");
  }

  // On a network, with this user registered.
  void ShareTheDrives(std::int16_t network_mode = 3) {
    office_.Options.NetworkMode = network_mode;
    office_.Options.LockMode = 3;
    machine_.Environment.Set("QVU", "ALLOY1");
    // The directory of all users must come first, because the user's own one is made inside it.
    // Its name depends on the lock mode set above.
    for (const std::string& path :
         {std::string("C:QV.LOK"), R"(C:QV.LOK\)" + LockOwnerName(machine_, office_.Options.LockMode)})
      ASSERT_EQ(machine_.Files.MakeDirectory(path), DosError::None);
  }

  // Four records of 38 bytes come before the one read here. Month, day and year are two-byte
  // integers at its positions 5, 7 and 9.
  std::string StoredDate() const {
    const std::string record = Mid(machine_.ReadFile("C:EXPIDX00.NDX"), 4 * 38 + 1, 38);
    return DateText({Int16At(record, 5), Int16At(record, 7), Int16At(record, 9)});
  }

  const std::string to_new_york_ =
      "45"
      "33\r";
};

TEST_F(RevisionDate, ListsTheLineGroupsRevisionsAndStoresTheDateAsTyped) {
  Run(to_new_york_);
  EXPECT_EQ(machine_.ScreenRow(9), " 1 - L19-100-001     07/01/96      New York");
  EXPECT_EQ(machine_.ScreenRow(11), "");

  // Each edit starts from the date the one before it left, so the rows cannot be reordered. F2 and
  // F1 drop what was typed. Typing goes over the old digits: 1 turns 07/01/96 into 17/01/96, and
  // 0, 2 and 3 turn that into 02/31/96, with x and the slash adding nothing. Neither date is
  // refused for being impossible. Six digits need no Return.
  const std::pair<std::string, const char*> edits[] = {{"12" + F2, "07/01/96"},
                                                       {"1" + F1 + F1, "07/01/96"},
                                                       {"1" + Backspace + Backspace, "17/01/96"},
                                                       {"0x2/3\r", "02/31/96"},
                                                       {"030498", "03/04/98"}};
  for (const auto& [keys, date] : edits) {
    Run(to_new_york_ + "1" + keys);
    EXPECT_EQ(StoredDate(), date) << keys;
  }

  Run("35"
      "33\r");
  EXPECT_THAT(machine_.ScreenText(), HasSubstr("record not found for New York."));
}

// Of the 61 revisions that match, number 52 cannot be chosen, but 51 can. The first listed one has
// 4 records before it, so number 51 has 4 + 50 = 54, and its month is at byte 54 * 38 + 5 = 2057.
TEST_F(RevisionDate, ListsNoMoreThanFiftyOne) {
  for (int i = 0; i < 60; ++i) AddRevision("NY", "19-400-001");
  Run(to_new_york_ +
      "52\r"
      "51\r"
      "020202");
  EXPECT_EQ(Int16At(machine_.ReadFile("C:EXPIDX00.NDX"), (4 + 50) * 38 + 5), 2);
}

TEST_F(RevisionDate, KeepsOthersOutAndLetsThemInAgainEvenAfterAnError) {
  ShareTheDrives();
  machine_.Files.Watch([&](FileOperation operation, std::string_view name) {
    // Writes made while INSTALL.LOK does not exist pass, so only the one under the lock fails. At
    // that moment QV.LOK must be gone; after the error it must be back, and the index read-only
    // again.
    if (operation != FileOperation::Write || name != "C:\\EXPIDX00.NDX" || !machine_.Files.IsDirectory("C:INSTALL.LOK"))
      return;
    EXPECT_FALSE(machine_.Files.IsDirectory("C:QV.LOK"));
    throw RunError(ErrorNumber::DiskFailure);
  });
  EXPECT_TRUE(Run(to_new_york_ + "1"
                                 "030498"
                                 "\r"));
  EXPECT_THAT(machine_.Seen(), HasSubstr("Disk failure"));
  EXPECT_THAT(machine_.Files.ListDirectories("C:*.LOK"), testing::ElementsAre("QV.LOK"));
  EXPECT_EQ(machine_.Files.Attributes("C:EXPIDX00.NDX"), ReadOnlyAttribute);

  // The watcher has to go, or the second run would fail at the same write.
  machine_.Files.Watch({});
  EXPECT_TRUE(Run(to_new_york_ +
                  "1"
                  "030498" +
                  F2 + F2 + F2 + F2));
  EXPECT_EQ(StoredDate(), "03/04/98");
}

TEST_F(RevisionDate, TakesNoLockOffTheNetwork) {
  ShareTheDrives(2);
  EXPECT_TRUE(Run("45" + F2 + F2 + F2));
  EXPECT_TRUE(machine_.Files.IsDirectory(R"(C:QV.LOK\)" + LockOwnerName(machine_, office_.Options.LockMode)));
}

}  // namespace
}  // namespace qv::experience
