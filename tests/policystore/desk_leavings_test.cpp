// What a desk's next start clears of what its killed programs left, and what it leaves alone.
#include "policystore/desk_leavings.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "policystore/catalog.h"
#include "policystore/storage_ids.h"
#include "policystore/unfinished_copy.h"
#include "services/locks.h"
#include "support/test_machine.h"

namespace qv {
namespace {

constexpr int LockMode = 3;

// Desk FRONT, whose catalog is on C: with its policies in area 1 on D:. The back desk shares the drives.
class DeskLeavings : public testing::Test {
 protected:
  DeskLeavings() {
    machine_.AddDrive('D');
    machine_.AddDrive('E');
    machine_.Environment.Set("QVU", "ALLOYFRONT");  // Every drive is shared, so policies are locked.
    back_.Environment.Set("QVU", "ALLOYBACK");
    installation_.Drives = {.Work = "W:", .System = "C:"};
    installation_.Options.LockMode = LockMode;
  }

  static LockEntry Lock(std::string_view catalog, std::string_view storage_id) {
    return PolicyLock(catalog, storage_id, 1, LockMode);
  }
  bool Stands(const LockEntry& lock) const { return machine_.Files.IsDirectory(lock.Path()); }
  void Clear(const HandOff& hand_off = {}) { ClearDeskLeavings(machine_, installation_, hand_off); }

  // A new policy, 00007, given its storage ID and slot; its placeholder is the only entry.
  std::int32_t BeginNewPolicy() {
    EXPECT_EQ(TakeLockDir(machine_, Lock("C:", "00007")), LockResult::Taken);
    NoteUnsavedPolicy(machine_, installation_, new_policy_);
    return Catalog(machine_.Files, "C:").Add(EntryMode::NewPolicy, new_policy_.Place, {.InsuredName = "Dogwood"});
  }
  bool Lists(std::string_view storage_id) const {
    return FindCatalogEntry(machine_.Files, "C:", storage_id, 1).has_value();
  }

  TestMachine machine_;
  TestMachine back_{machine_.Files.Root()};
  Installation installation_;
  const StoredPolicy new_policy_{"C:", "D:", {"00007", 1}};
};

TEST_F(DeskLeavings, FreeOnlyThisDesksLocksButThatOfThePolicyItResumes) {
  const LockEntry ours = Lock("C:", "00001");
  const LockEntry resumed = Lock("C:", "00002");
  const LockEntry theirs = Lock("C:", "00003");
  const LockEntry beside_copy = Lock("D:", "00004");  // Beside a catalog that a copy went to, which the desk noted.
  const LockEntry unnoted = Lock("E:", "00005");      // Beside one that it never noted.
  const LockEntry registration{"C:", "QV.LOK", LockMode};  // Where the lock drive is the catalog's.
  NoteLockDirectory(machine_, installation_, "D:");
  for (const LockEntry& lock : {ours, resumed, beside_copy, unnoted})
    ASSERT_EQ(TakeLockDir(machine_, lock), LockResult::Taken);
  ASSERT_EQ(TakeLockDir(back_, theirs), LockResult::Taken);
  ASSERT_EQ(TakeLockDir(machine_, registration), LockResult::Taken);
  const LockEntry ownerless = Lock("C:", "00006");  // Cut off between its two directories.
  ASSERT_EQ(machine_.Files.MakeDirectory(ownerless.Path()), DosError::None);

  Clear({.StorageId = "00002", .ActionCode = ActionCode::RateCoverage, .StorageArea = 1});
  EXPECT_FALSE(Stands(ours));
  EXPECT_FALSE(Stands(beside_copy));
  EXPECT_FALSE(Stands(ownerless));
  EXPECT_TRUE(Stands(resumed));
  EXPECT_TRUE(Stands(theirs));
  EXPECT_TRUE(Stands(unnoted));
  EXPECT_TRUE(Stands(registration));
  EXPECT_FALSE(machine_.Files.Exists("W:QVLOCKS"));

  // A hand-off that names a policy but resumes none keeps none.
  Clear({.StorageId = "00002", .ActionCode = ActionCode::None, .StorageArea = 1});
  EXPECT_FALSE(Stands(resumed));
  EXPECT_TRUE(Stands(theirs));
}

TEST_F(DeskLeavings, KeepLookingBesideACatalogThatCouldNotBeRead) {
  machine_.AddDrive('F');
  NoteLockDirectory(machine_, installation_, "F:");
  const LockEntry lock = Lock("F:", "00004");
  ASSERT_EQ(TakeLockDir(machine_, lock), LockResult::Taken);
  const std::string drive = machine_.Files.HostPath("F:");
  std::filesystem::remove_all(drive);  // Not there at this start: a disk taken out.
  Clear();
  EXPECT_TRUE(machine_.Files.Exists("W:QVLOCKS"));

  std::filesystem::create_directory(drive);
  ASSERT_EQ(TakeLockDir(machine_, lock), LockResult::Taken);
  Clear();
  EXPECT_FALSE(Stands(lock));
  EXPECT_FALSE(machine_.Files.Exists("W:QVLOCKS"));
}

TEST_F(DeskLeavings, TakeBackThePlaceholderOfANewPolicyNeverSaved) {
  const std::int32_t slot = BeginNewPolicy();
  machine_.WriteFile("D:_NO00007.TXT", "note");
  Clear();
  EXPECT_FALSE(Lists("00007"));
  EXPECT_FALSE(Catalog(machine_.Files, "C:").ReadEntry(slot).IsInUse());
  EXPECT_FALSE(machine_.Files.Exists("D:_NO00007.TXT"));
  EXPECT_FALSE(Stands(Lock("C:", "00007")));
  EXPECT_FALSE(machine_.Files.Exists("W:QVNEW"));
  // Its slot is the next to be handed out.
  EXPECT_EQ(Catalog(machine_.Files, "C:").Add(EntryMode::NewPolicy, {"00008", 1}, {}), slot);
}

TEST_F(DeskLeavings, KeepANewPolicyOnceItsPolicyFileIsSaved) {
  BeginNewPolicy();
  machine_.WriteFile("D:RGN00007", "policy");  // Cut off before its entry said so.
  Clear();
  EXPECT_TRUE(Lists("00007"));
  EXPECT_TRUE(machine_.Files.Exists("D:RGN00007"));
  EXPECT_FALSE(machine_.Files.Exists("W:QVNEW"));
}

TEST_F(DeskLeavings, LeaveANewPolicyAloneWhileAnotherDeskHoldsItsStorageId) {
  BeginNewPolicy();
  ASSERT_EQ(ReleaseLockDir(machine_, Lock("C:", "00007")), ReleaseResult::Released);  // A hang-up frees it.
  ASSERT_EQ(TakeLockDir(back_, Lock("C:", "00007")), LockResult::Taken);
  Clear();
  EXPECT_TRUE(Lists("00007"));
  EXPECT_TRUE(machine_.Files.Exists("W:QVNEW"));
  EXPECT_TRUE(Stands(Lock("C:", "00007")));

  ASSERT_EQ(ReleaseLockDir(back_, Lock("C:", "00007")), ReleaseResult::Released);
  Clear();
  EXPECT_FALSE(Lists("00007"));
}

TEST_F(DeskLeavings, RemoveTheDraftsThatKilledWritesLeftOnTheWorkDrive) {
  machine_.WriteFile("W:QVP", "the hand-off file");
  const std::string draft = machine_.Files.HostPath("W:") + "/.QVP.0a1b2c3d.new";
  std::ofstream(draft) << "cut off";
  Clear();
  EXPECT_FALSE(std::filesystem::exists(draft));
  EXPECT_TRUE(machine_.Files.Exists("W:QVP"));
}

}  // namespace
}  // namespace qv
