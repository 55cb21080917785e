/*
 * Checks how a policy is queued for transfer and withdrawn again, byte for byte. Each Toggle flips
 * the state, which is held in three places that must agree: the policy's Transfer field, its slot
 * in the catalog file C:QVDF, and a 192-byte record in C:KLTREQ.
 */
#include "policystore/request_queue.h"

#include <gmock/gmock.h>

#include "policystore/catalog.h"
#include "support/raw_bytes.h"
#include "support/test_machine.h"

namespace qv {
namespace {

class RequestQueueTest : public testing::Test {
 protected:
  RequestQueueTest() {
    work_.Drives.System = work_.Drives.PolicyWork = "C:";
    work_.Firm.ZoneBranch = "001";
    Catalog(machine_.Files, "C:").Add(EntryMode::Copy, {"00042", 2}, {"Acme", "GL-100"});
  }

  void Toggle() { ToggleInterfaceRequest(machine_, work_, 1, policy_, {"ANN", "SECRET"}); }
  // Positions count from 1, as in the record layouts, hence the - 1.
  std::string Slot(std::size_t position, std::size_t size) {
    return machine_.ReadFile("C:QVDF").substr(position - 1, size);
  }

  TestMachine machine_;
  WorkRecord work_;
  PolicyTexts policy_{.PolicyNumber = "GL-100"};
};

TEST_F(RequestQueueTest, BytesOfARequestQueuedWithdrawnAndQueuedAgain) {
  Toggle();
  // Copies part of the catalog slot as it stands at the time of the call, "Trans " mark included,
  // so it must be called while the policy is queued.
  const auto request = [&](int number) {
    return RawBytes(192, ' ',
                    {{1, Word(number)},
                     {3, Slot(3, 122)},
                     {125, Long(1)},
                     {129, "001"},
                     {134, "ANN"},
                     {154, "SECRET"},
                     {164, "GL-100"}});
  };
  EXPECT_EQ(policy_.Transfer, TransferStatus::Queued);
  EXPECT_EQ(Slot(84, 6) + Slot(125, 2), "Trans " + Word(1));
  EXPECT_EQ(machine_.ReadFile("C:KLTREQ"), request(1));

  Toggle();
  EXPECT_EQ(policy_.Transfer, TransferStatus::None);
  EXPECT_EQ(Slot(84, 6) + Slot(125, 2), "      " + Word(0));

  Toggle();
  EXPECT_EQ(Slot(125, 2), Word(2));
  // A withdrawn record is blanked in place and not reused: the new request goes behind it as
  // number 2.
  EXPECT_EQ(machine_.ReadFile("C:KLTREQ"), RawBytes(192, ' ', {{1, Word(0)}}) + request(2));
}

TEST_F(RequestQueueTest, AMarkWithoutARequestIsJustCleared) {
  policy_.Transfer = TransferStatus::Queued;
  Toggle();
  EXPECT_EQ(policy_.Transfer, TransferStatus::None);
  EXPECT_EQ(machine_.ReadFile("C:KLTREQ"), "");
}

TEST_F(RequestQueueTest, ASlotNeverPointsPastTheQueue) {
  machine_.Files.Watch([](FileOperation operation, std::string_view name) {
    if (operation == FileOperation::Write && name.ends_with("KLTREQ")) throw RunError(ErrorNumber::DiskFull);
  });
  EXPECT_THROW(Toggle(), RunError);
  // The slot may not name a request that was never written, so a failed queue write must leave its
  // number at 0.
  EXPECT_EQ(Slot(125, 2), Word(0));
  EXPECT_EQ(policy_.Transfer, TransferStatus::None);
}

}  // namespace
}  // namespace qv
