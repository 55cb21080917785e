// What a copy into a storage area that was cut off leaves behind, and what the next start makes of it.
#include "policystore/unfinished_copy.h"

#include <gmock/gmock.h>

#include <vector>

#include "policystore/catalog.h"
#include "policystore/storage_ids.h"
#include "services/locks.h"
#include "support/test_machine.h"

namespace qv {
namespace {

// A copy of 00004 to area 2, in D:, beside a policy 00005 that nothing lists either.
class UnfinishedCopy : public testing::Test {
 protected:
  UnfinishedCopy() {
    machine_.AddDrive('D');
    machine_.Environment.Set("QVU", "ALLOYFRONT");  // Every drive is shared, so policies are locked.
    installation_.Drives = {.Work = "W:", .System = "C:"};
    installation_.Options.LockMode = 3;
    for (const char* name : {"D:RGN00004", "D:_NO00004.TXT", "D:RGN00005"}) machine_.WriteFile(name, "policy");
  }

  void List(std::string_view storage_id, std::int16_t area) {
    Catalog(machine_.Files, "C:").Add(EntryMode::Copy, {std::string(storage_id), area}, {.InsuredName = "Acme"});
  }

  bool Holds(std::string_view name) const { return machine_.Files.Exists(name); }

  TestMachine machine_;
  Installation installation_;
  const StoredPolicy copy_{"C:", "D:", {"00004", 2}};
  const LockEntry lock_ = PolicyLock("C:", "00004", 2, 3);
};

TEST_F(UnfinishedCopy, GoesUnlessTheCatalogListsItInItsArea) {
  const struct {
    const char* Case;
    std::vector<std::int16_t> ListedInAreas;
    bool Stays;
  } cases[] = {
      {"listed", {2}, true},
      {"never listed", {}, false},
      {"its ID listed in another area", {1}, false},
      {"listed after its ID in another area", {1, 2}, true},
  };
  for (const auto& [name, listed_in_areas, stays] : cases) {
    SCOPED_TRACE(name);
    machine_.Files.RemoveIfPresent("C:QVDF");
    for (const std::int16_t area : listed_in_areas) List("00004", area);
    for (const char* file : {"D:RGN00004", "D:_NO00004.TXT"}) machine_.WriteFile(file, "policy");
    ASSERT_EQ(TakeLockDir(machine_, lock_), LockResult::Taken);
    NoteUnfinishedCopy(machine_, installation_, copy_);
    ClearUnfinishedCopy(machine_, installation_);
    EXPECT_EQ(Holds("D:RGN00004"), stays);
    EXPECT_EQ(Holds("D:_NO00004.TXT"), stays);
    EXPECT_TRUE(Holds("D:RGN00005"));
    EXPECT_FALSE(Holds("W:QVCOPY"));
    // The lock that a copy cut off leaves, which would keep the policy busy on every other desk, goes too.
    EXPECT_FALSE(machine_.Files.IsDirectory(lock_.Path()));
  }
}

TEST_F(UnfinishedCopy, WaitsWhileAnotherDeskHoldsItsStorageId) {
  TestMachine back(machine_.Files.Root());
  back.Environment.Set("QVU", "ALLOYBACK");
  ASSERT_EQ(TakeLockDir(back, lock_), LockResult::Taken);
  NoteUnfinishedCopy(machine_, installation_, copy_);
  ClearUnfinishedCopy(machine_, installation_);
  EXPECT_TRUE(Holds("D:RGN00004"));
  EXPECT_TRUE(Holds("W:QVCOPY"));

  ASSERT_EQ(ReleaseLockDir(back, lock_), ReleaseResult::Released);
  ClearUnfinishedCopy(machine_, installation_);
  EXPECT_FALSE(Holds("D:RGN00004"));
  EXPECT_FALSE(Holds("W:QVCOPY"));
}

}  // namespace
}  // namespace qv
