/*
 * Queues or withdraws the request of one catalog slot. The call waits for its turn at the queue
 * file, reads the slot's entry, writes or blanks a queue record, and then stores the record's
 * number and the transfer name in the catalog. Queue record and slot thus refer to each other by
 * number.
 */
#include "policystore/request_queue.h"

#include <string>

#include "common/layout.h"
#include "common/text.h"
#include "platform/dos_path.h"
#include "policystore/catalog.h"
#include "policystore/free_list.h"
#include "policystore/storage_ids.h"
#include "services/dos_calls.h"

namespace qv {
namespace {

constexpr std::string_view QueueName = "KLTREQ";

struct InterfaceRequestRecord {
  static constexpr int Size = 192;
  static constexpr char Fill = ' ';

  int Number = 0;  // Its own record number; 0 once it is withdrawn, when all the rest is blank.
  std::string CatalogEntry;
  std::int32_t Slot = 0;
  std::string ZoneBranch;
  qv::Requester Requester;
  std::string PolicyNumber;

  void Layout(auto& record) {
    record.Int16(1, Number);
    if (Number == 0) return;
    // The record's own number takes the place of the entry's first two bytes; the others keep
    // their positions.
    record.Text(3, 122, Mid(CatalogEntry, 3));
    record.Int32(125, Slot);
    record.Text(129, 5, ZoneBranch);
    record.Text(134, 20, Requester.OperatorId);
    record.Text(154, 8, Requester.Password);
    record.Text(164, 25, PolicyNumber);
  }
};

// The queue manager watches the attributes of this file.
void SignalQueueManager(const Machine& machine, const WorkRecord& work) {
  const std::string& drive = work.Drives.PolicyWork;
  if (!LocksPolicies(machine, work.Options, drive)) return;
  const int attributes = ShareableAttribute | (work.Options.MarksReadOnly() ? ReadOnlyAttribute : 0);
  SetFileAttr(machine.Files, JoinPath(drive, QueueName), attributes);
}

}  // namespace

void ToggleInterfaceRequest(const Machine& machine, const WorkRecord& work, std::int32_t slot, PolicyTexts& policy,
                            const Requester& requester) {
  Catalog catalog(machine.Files, work.Drives.System);
  File queue = AwaitTurn(machine.Files, JoinPath(work.Drives.System, QueueName), Sharing::DenyWrite);
  // Read after the wait, so that a change made by the machine ahead in the queue is seen.
  const std::string stored = catalog.ReadSlot(slot);
  auto entry = Decode<PolicyDirectoryRecord>(stored);

  const TransferStatus status =
      policy.Transfer == TransferStatus::Queued ? TransferStatus::None : TransferStatus::Queued;
  entry.Columns.TransferName = TransferName(status);

  // The queue is written first, so that no slot ever points to a record that another policy may yet get.
  int request = 0;
  if (status == TransferStatus::Queued) {
    // A new request goes after the last record, and blanked ones are not reused: a file of 576
    // bytes holds three, so the next is 4.
    request = queue.RecordCount(InterfaceRequestRecord::Size) + 1;
    WriteRecord(queue, request,
                InterfaceRequestRecord{request, EncodeOver(stored, entry), slot, work.Firm.ZoneBranch, requester,
                                       policy.PolicyNumber});
  } else if (entry.Request > 0) {
    // Blanking keeps the record in place, so the numbers that other slots hold stay right. The
    // slot itself then gets request 0.
    WriteRecord(queue, entry.Request, InterfaceRequestRecord{});
  }
  catalog.SetRequest(slot, static_cast<std::int16_t>(request), entry.Columns.TransferName);
  policy.Transfer = status;

  // The size includes blanked records, so this holds after the first request is queued and also
  // after a sole record is withdrawn.
  const bool holds_one = queue.Size() == InterfaceRequestRecord::Size;
  catalog.Close();
  queue.Close();
  if (holds_one) SignalQueueManager(machine, work);
}

}  // namespace qv
