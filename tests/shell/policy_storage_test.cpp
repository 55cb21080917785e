// Giving a new policy its place in a storage area, and taking it back.
#include <gmock/gmock.h>

#include "common/text.h"
#include "shell/policy_storage.h"
#include "shell/shell.h"
#include "support/keystrokes.h"
#include "support/raw_bytes.h"
#include "support/test_machine.h"

namespace qv::shell {
namespace {

class NewPolicyPlace : public testing::Test {
 protected:
  NewPolicyPlace() {
    shell_.Installation.Drives = {.Program = "C:", .PolicyWork = "C:", .Data = "C:", .Work = "W:", .System = "C:"};
    shell_.Installation.InstallationFile = "QVINST";
    shell_.Installation.Record.StorageIdMode = "2";
    machine_.WriteFile("C:QVINST", RawBytes(768, 'x', {{310, Long(41)}}));
  }

  std::string Slot(int slot) const { return Mid(machine_.ReadFile("C:QVDF"), (slot - 1) * 128 + 1, 128); }

  TestMachine machine_;
  Shell shell_{machine_};
};

TEST_F(NewPolicyPlace, IsCountedListedAsAPlaceholderAndTakenBackWithF1) {
  ChooseStorageArea(shell_);

  // The counter held 41: the ID is the last five digits of 41 + 100001 = 100042, and the counter becomes 42.
  EXPECT_EQ(shell_.HandOff.StorageId, "00042");
  EXPECT_EQ(machine_.ReadFile("C:QVINST"), RawBytes(768, 'x', {{310, Long(42)}}));
  EXPECT_EQ(shell_.HandOff.CatalogSlot(), 1);
  EXPECT_EQ(shell_.Policy.Texts.PolicyNumber, "\"00042");
  // Slot 1, the lowest number of a fresh free list: mark -1, then the policy number and date columns as listed while
  // the new policy has neither (45-59 the placeholder, 69-76 the date item's "0").
  const std::string slot = Slot(1);
  EXPECT_EQ(Left(slot, 14), Word(-1) + "RGN00042.   ");
  EXPECT_EQ(Mid(slot, 45, 15), "\"00042         ");
  EXPECT_EQ(Mid(slot, 69, 8), "0       ");

  machine_.WriteFile("C:RGN00042", "");
  machine_.WriteFile("C:GNY00042", "");
  shell_.Screen.SetAnswer(KeyToken1);
  ChooseStorageArea(shell_);
  EXPECT_TRUE(shell_.Screen.Back());
  EXPECT_FALSE(machine_.Files.Exists("C:RGN00042"));
  EXPECT_FALSE(machine_.Files.Exists("C:GNY00042"));
  EXPECT_EQ(Left(Slot(1), 2), Word(0));
}

// The slot goes before the files. Once the policy has left the catalog it is deleted, and logged so, even when a file
// of it will not go: that one waits for the next start.
TEST_F(NewPolicyPlace, TakenBackWithAFileThatWillNotGoIsLoggedAsDeleted) {
  ChooseStorageArea(shell_);
  machine_.WriteFile("C:RGN00042", "");
  machine_.Files.Watch([](FileOperation operation, std::string_view name) {
    if (operation == FileOperation::Remove && name.ends_with("RGN00042")) {
      throw RunError(ErrorNumber::PermissionDenied, name);
    }
  });
  machine_.Type(Return);
  shell_.Screen.SetAnswer(KeyToken1);
  ChooseStorageArea(shell_);
  machine_.Files.Watch({});

  EXPECT_TRUE(machine_.AllKeysRead());
  EXPECT_EQ(Left(Slot(1), 2), Word(0));
  EXPECT_TRUE(machine_.Files.Exists("C:RGN00042"));
  EXPECT_THAT(machine_.ReadFile("W:QVLOG"), testing::ContainsRegex("\n 9[^\n]*00042"));
}

}  // namespace
}  // namespace qv::shell
