/*
 * Keeps a stack of catalog slots in a file of four-byte records: the count in record 1, the slots
 * from record 2 up, the top at record count + 1. The exclusive open lasts as long as the list's
 * file does, so Top and a following Pop see the same slot.
 */
#include "policystore/free_list.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "common/layout.h"
#include "platform/dos_path.h"
#include "services/dos_calls.h"
#include "services/locks.h"

namespace qv {
namespace {

constexpr int RecordSize = 4;

// The first record holds the count, each later one a slot.
std::string FreeListRecord(std::int32_t number) {
  std::string record(RecordSize, '\0');
  PutInt32(record, 1, number);
  return record;
}

}  // namespace

File AwaitTurn(const FileSystem& files, std::string_view path, Sharing sharing) {
  while (true) {
    try {
      return files.OpenWhenFree(path, OpenMode::Random, sharing);
    } catch (const RunError& error) {
      // Only a refusal is tried again; any other error goes to the caller.
      if (error.Number() != ErrorNumber::PermissionDenied) throw;
    }
  }
}

FreeList FreeList::OpenFreeList(const FileSystem& files, std::string_view catalog_directory, int lock_mode) {
  const std::string path = JoinPath(catalog_directory, "QVFREE.");
  File file = AwaitTurn(files, path, Sharing::Exclusive);
  if (file.Size() == 0 && lock_mode == FileServerLockMode) SetFileAttr(files, path, ShareableAttribute);
  return FreeList(std::move(file));
}

FreeList::FreeList(File file) : file_(std::move(file)) {
  // The count is held to the slot records present, so Top never reads past the end.
  const int numbers = std::max(file_.RecordCount(RecordSize) - 1, 0);
  count_ = std::clamp<int>(Int16At(file_.ReadRecord(1, RecordSize), 1), 0, numbers);
}

std::optional<std::int32_t> FreeList::Top() const {
  if (count_ == 0) return std::nullopt;
  return Int32At(file_.ReadRecord(count_ + 1, RecordSize), 1);
}

void FreeList::Pop() {
  SetCount(count_ - 1);
  // SetCount has already lowered count_, so + 2 is the old top: from 5 slots, record 6 is zeroed.
  file_.WriteRecord(count_ + 2, FreeListRecord(0));
}

void FreeList::Push(std::int32_t slot) {
  if (count_ == std::numeric_limits<std::int16_t>::max()) return;  // The slot just stays unused.
  // The slot goes in before the count that makes it visible.
  file_.WriteRecord(count_ + 2, FreeListRecord(slot));
  SetCount(count_ + 1);
}

void FreeList::RebuildFreeList(std::int32_t catalog_slots) {
  std::string numbers;
  // Written highest first: for 100 catalog slots, record 2 gets 356 and record 257, the top, gets
  // 101.
  for (int step = RefillCount; step > 0; --step) numbers += FreeListRecord(catalog_slots + step);
  file_.WriteAt(RecordSize, numbers);
  SetCount(RefillCount);
}

void FreeList::SetCount(int count) {
  file_.WriteRecord(1, FreeListRecord(count));
  count_ = count;
}

}  // namespace qv
