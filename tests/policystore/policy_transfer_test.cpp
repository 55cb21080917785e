// Copying a policy into a storage area, and undoing a copy that fails.
#include "policystore/policy_transfer.h"

#include <gmock/gmock.h>

#include "policystore/catalog.h"
#include "policystore/policy_file.h"
#include "support/test_machine.h"

namespace qv {
namespace {

// Another desk has just given its new policy in area 1 the ID that a copy into area 2 claimed: the lock of an ID is
// the area's, and the copy is not listed until it is whole.
TEST(StorePolicyCopy, AFailedCopyLeavesAnotherAreasPolicyOfItsIdListed) {
  TestMachine machine;
  machine.AddDrive('D');
  machine.AddDrive('P');
  Catalog(machine.Files, "C:").Add(EntryMode::NewPolicy, {"00004", 1}, {.InsuredName = "Birch"});
  machine.WriteFile("D:RGN00009", "not a policy");

  bool entered = false;
  const PackResult result =
      StorePolicyCopy(machine.Files, "00009", "D:", {"C:", 0, "P:", "00004", 2}, [&] { entered = true; });
  EXPECT_EQ(result, PackResult::NotAPolicy);
  EXPECT_FALSE(entered);
  const std::optional<PolicyDirectoryRecord> listed = FindCatalogEntry(machine.Files, "C:", "00004");
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->StorageArea, 1);
  EXPECT_THAT(machine.Files.ListFiles("P:*.*"), testing::IsEmpty());
}

// The same, where the copy's own entry is made and then the catalog fails: only the copy's entry is undone.
TEST(StorePolicyCopy, ACopyUndoneAfterItsEntryLeavesAnotherAreasPolicyOfItsIdListed) {
  TestMachine machine;
  machine.AddDrive('D');
  machine.AddDrive('P');
  Catalog(machine.Files, "C:").Add(EntryMode::NewPolicy, {"00004", 1}, {.InsuredName = "Birch"});
  machine.WriteFile("D:RGN00009", EncodePolicy(Policy{}, "00009", {}));

  const auto enter = [&] {
    Catalog(machine.Files, "C:").Add(EntryMode::Copy, {"00004", 2}, {.InsuredName = "Acme"});
    throw RunError(ErrorNumber::DiskFailure, "C:QVDF");
  };
  EXPECT_THROW(static_cast<void>(StorePolicyCopy(machine.Files, "00009", "D:", {"C:", 0, "P:", "00004", 2}, enter)),
               RunError);
  EXPECT_TRUE(FindCatalogEntry(machine.Files, "C:", "00004", 1));
  EXPECT_FALSE(FindCatalogEntry(machine.Files, "C:", "00004", 2));
  EXPECT_THAT(machine.Files.ListFiles("P:*.*"), testing::IsEmpty());
}

}  // namespace
}  // namespace qv
