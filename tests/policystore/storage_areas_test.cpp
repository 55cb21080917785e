/*
 * Checks how a storage area is drawn or located from the area list, and how storage IDs are
 * counted and claimed. The area tests write the list as raw records of 128 bytes, a header and
 * then the areas, and ask for an area while drive P has a single directory, P:\AREA. The ID tests
 * set up a counter in the installation file, or the locks, catalog entries and files that make an
 * ID taken.
 */
#include "policystore/storage_areas.h"

#include <gmock/gmock.h>

#include "policystore/catalog.h"
#include "policystore/storage_ids.h"
#include "support/raw_bytes.h"
#include "support/test_machine.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Positions count from 1: the number is at 1, the path at 3, the status at 69 and the percentage
// right behind it at 71.
std::string Area(int number, const std::string& path, int status, int percent = 0) {
  return RawBytes(128, ' ', {{1, Word(number)}, {3, path}, {69, Word(status) + Word(percent)}});
}

class StorageAreasTest : public testing::Test {
 protected:
  StorageAreasTest() {
    machine_.AddDrive('P');
    EXPECT_EQ(files_.MakeDirectory(R"(P:\AREA)"), DosError::None);
  }

  // The header is record 1, so two areas make record 3 the last. With in_use at 0 the list is
  // there but gives no area.
  void ListAreas(const std::string& areas, int in_use = 1) {
    const int last = 1 + static_cast<int>(areas.size() / 128);
    machine_.WriteFile("C:QVWISO00.PAT", RawBytes(128, 0, {{71, Word(last) + Word(in_use)}}) + areas);
  }

  std::optional<StorageArea> Pick(AreaAccess access = AreaAccess::ByDrive) {
    return PickStorageArea(files_, random_, "C:", access, [&](const AreaRefusal& refusal) {
      refusals_.push_back(refusal.Path + " " + std::to_string(static_cast<int>(refusal.Error)));
    });
  }

  TestMachine machine_;
  FileSystem& files_ = machine_.Files;
  Random random_{1};
  // Refusals add up over the calls of Pick in a test, as nothing clears them.
  std::vector<std::string> refusals_;
};

TEST_F(StorageAreasTest, PicksAReadWriteAreaThatCanBeEntered) {
  EXPECT_EQ(Pick().value().Path, "C:");

  // Area 3 alone will do: 1 names no directory, 2 has status 8 and 4 has a percentage of 100. The
  // blanks before its path must be dropped. The draw is random, hence the ten tries.
  ListAreas(Area(1, "P:\\GONE", 2) + Area(2, "P:\\AREA", 8) + Area(3, "  P:\\AREA", 2) + Area(4, "P:\\AREA", 2, 100));
  for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(Pick().value().Number, 3);
  // Access by drive makes the area the current directory of P, so the path is the bare drive and
  // "P:X" lands in the area.
  EXPECT_EQ(Pick().value().Path, "P:");
  EXPECT_EQ(files_.FullPath("P:X"), R"(P:\AREA\X)");
}

TEST_F(StorageAreasTest, ReportsEachUnusableAreaOnce) {
  ListAreas(Area(1, "P:\\GONE", 2) + Area(2, "P:\\AREA", 2, 100));
  EXPECT_FALSE(Pick());
  // Error 3 is "path not found" in DOS. P:\AREA can be entered and is refused for its percentage,
  // so its error is 0. The order depends on the draw.
  EXPECT_THAT(refusals_, UnorderedElementsAre("P:\\GONE 3", "P:\\AREA 0"));

  ListAreas(Area(1, "Q:\\AREA", 2));  // A drive that is not there has no room.
  EXPECT_FALSE(Pick(AreaAccess::ByFullPath));
  ListAreas(Area(1, "P:\\AREA", 2), 0);
  EXPECT_FALSE(Pick());
}

TEST_F(StorageAreasTest, LocatesTheFirstAreaOfANumber) {
  const auto locate = [&](std::int16_t number) {
    return LocateStorageArea(files_, "C:", number, AreaAccess::ByFullPath);
  };
  EXPECT_EQ(locate(1).Path, "C:");

  // Number 1 is listed twice, and the first one counts. Access by full path leaves the current
  // directory alone, so "P:X" still means the root.
  ListAreas(Area(1, "P:\\AREA", 4) + Area(1, "W:", 2) + Area(2, "W:", 1) + Area(3, "W:", 8) + Area(4, "P:\\GONE", 2));
  EXPECT_EQ(locate(1).Path, R"(P:\AREA\)");
  EXPECT_EQ(files_.FullPath("P:X"), R"(P:\X)");
  EXPECT_EQ(locate(2).Fault, AreaFault::Deleted);
  EXPECT_EQ(locate(3).Fault, AreaFault::Offline);
  EXPECT_EQ(locate(4).Fault, AreaFault::InvalidPath);
  EXPECT_EQ(locate(5).Fault, AreaFault::NotListed);
}

// The counter is a long at position 310, and the "x" bytes around it must survive. An ID has five
// digits, so 99999 is followed by 00000.
TEST(StorageIds, TheCounterAdvancesInPlaceAndWraps) {
  TestMachine machine;
  Installation installation;
  installation.InstallationFile = "C:QVINST";
  installation.Options.LockMode = 3;
  machine.WriteFile("C:QVINST", RawBytes(768, 'x', {{310, Long(99998)}}));

  EXPECT_EQ(CountStorageId(machine.Files, installation), "99999");
  EXPECT_EQ(CountStorageId(machine.Files, installation), "00000");
  EXPECT_EQ(machine.ReadFile("C:QVINST"), RawBytes(768, 'x', {{310, Long(0)}}));
  EXPECT_EQ(machine.Files.Attributes("C:QVINST"), ReadOnlyAttribute);
}

TEST(StorageIds, AClaimPassesOverWhatIsLockedListedOrOnDisk) {
  TestMachine machine;
  TestMachine other(machine.Files.Root());
  machine.Environment.Set("QVU", "ALLOY1");
  const InstallOptions options{.LockMode = 3};
  TakeLockDir(other, PolicyLock("C:", "00001", 2, 3));
  TakeLockDir(machine, PolicyLock("C:", "00002", 2, 3));
  Catalog(machine.Files, "C:").Add(EntryMode::NewPolicy, {"00003"}, {});
  machine.WriteFile("W:GNY00004.BAK", "");
  {
    // A lock's name is the storage ID and the area, so 000052.LOK is 00005 in area 2. The
    // machine's own lock on 00002 bars that ID just as another machine's would. The claim keeps
    // its lock until it goes out of scope.
    const ClaimedId claimed = ClaimStorageId(machine, options, "C:", {2, "W:"}, "00001", FollowingStorageId);
    EXPECT_EQ(claimed.StorageId, "00005");
    EXPECT_THAT(machine.Files.ListDirectories("C:"), ElementsAre("000012.LOK", "000022.LOK", "000052.LOK"));
  }
  EXPECT_THAT(machine.Files.ListDirectories("C:"), ElementsAre("000012.LOK", "000022.LOK"));
  // A directory that does not exist ends the claim with an error, whereas a lock already held only
  // moves it on to the next ID.
  EXPECT_THROW(ClaimStorageId(machine, options, R"(C:\GONE)", {2, "W:"}, "00001", FollowingStorageId), RunError);
}

}  // namespace
}  // namespace qv
