// The catalog QVDF: a slot for every stored policy, kept in step with the free list and the index beside it.
// See docs/formats/catalog.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "policystore/free_list.h"
#include "services/index_search.h"
#include "services/record_scanner.h"

namespace qv {

// What the lists show of a policy.
struct CatalogColumns {
  std::string InsuredName;
  std::string PolicyNumber;
  std::string StatusCode;
  std::string State;
  std::string InceptionDate;
  std::string TransferName;
};

// Where a policy is stored.
struct PolicyPlace {
  std::string StorageId;
  std::int16_t StorageArea = 0;
  std::int32_t Slot = 0;
};

// A policy in some catalog, which need not be the system drive's.
struct StoredPolicy {
  std::string CatalogDirectory;
  std::string Directory;  // Where its files lie.
  PolicyPlace Place;
};

struct PolicyDirectoryRecord {
  static constexpr int Size = 128;
  static constexpr std::int16_t FreeMark = 0;
  static constexpr std::int16_t PlaceholderMark = -1;

  std::int16_t Mark = FreeMark;  // Otherwise the slot's number, modulo 32768.
  std::string FileName;
  CatalogColumns Columns;
  std::string StorageId;
  std::int16_t StorageArea = 0;
  std::int32_t OwnSlot = 0;
  std::int16_t Request = 0;  // Its record in the request queue; 0 for none.

  bool IsInUse() const { return Mark != FreeMark; }
  PolicyPlace Place() const;

  void Layout(auto& record) {
    record.Int16(1, Mark);
    record.Text(3, 12, FileName);
    std::string between_columns;
    record.Text(15, 69, between_columns);
    record.Text(15, 29, Columns.InsuredName);
    record.Text(45, 15, Columns.PolicyNumber);
    record.Text(61, 3, Columns.StatusCode);
    record.Text(65, 2, Columns.State);
    record.Text(69, 8, Columns.InceptionDate);
    record.Text(78, 5, StorageId);
    record.Text(84, 6, Columns.TransferName);
    record.Int16(95, StorageArea);
    record.Int32(121, OwnSlot);
    record.Int16(125, Request);
  }
};

// What a policy has for a number until it is given one.
std::string PlaceholderNumber(std::string_view storage_id);

// Of a catalog record: the columns as the lists show them, and the part that says which policy it is.
std::string_view ListLine(std::string_view record);
std::string_view EntryIdentity(std::string_view record);

enum class EntryMode {
  NewPolicy = 0,  // A placeholder, which a list without index leaves out until the policy is saved.
  Update = 1,     // Keeps the link to a queued request.
  Copy = 2,       // A placeholder number follows the new storage ID.
};

// What to do about a slot from the free list that turns out to be in use.
enum class UsedSlot { TakeNextFree, GoPastEnd };

enum class FreedSlot { KeepsColumns, Blanked };

std::string CatalogPath(std::string_view directory);
std::string IndexPath(std::string_view directory);

// Open and shared for as long as it lives; created when missing. Failures throw. At no moment, however an operation
// is cut off, is a slot in use missing from the index.
class Catalog {
 public:
  Catalog(const FileSystem& files, std::string_view directory, int lock_mode = 0);

  std::int32_t SlotCount() const;
  std::string ReadSlot(std::int32_t slot) const;
  PolicyDirectoryRecord ReadEntry(std::int32_t slot) const;

  // Takes a free slot for the policy, whose place says none yet, and returns it.
  std::int32_t Add(EntryMode mode, PolicyPlace place, const CatalogColumns& columns,
                   UsedSlot used_slot = UsedSlot::TakeNextFree);

  // Writes the slot and, where there is an index, its key.
  void WriteCatalogEntry(EntryMode mode, const PolicyPlace& place, CatalogColumns columns);

  // Whether an update would leave the slot's mark, file name and columns as they are.
  bool IsUpToDate(const PolicyPlace& place, const CatalogColumns& columns) const;

  void SetRequest(std::int32_t slot, std::int16_t request, std::string_view transfer_name);

  // Frees the slot, takes it out of the index and returns it to the free list.
  void Remove(std::int32_t slot, FreedSlot freed = FreedSlot::KeepsColumns);

  void Close() { file_.Close(); }

 private:
  FreeList OpenFreeListFile() const { return FreeList::OpenFreeList(files_, directory_, lock_mode_); }
  bool HasIndex() const;
  bool IsAvailable(std::int32_t slot) const;

  const FileSystem& files_;
  std::string directory_;
  int lock_mode_;
  File file_;
};

// A page of the policies that have these keys, from slot `first` on; by the index, where the catalog has one
// that works. Throws rather than give a page that lacks one.
RecordPage SearchCatalog(const FileSystem& files, std::string_view directory, const PolicyKeys& keys,
                         std::int32_t first, int page_size);

// The entry in use, a placeholder included, that has this storage ID. Throws rather than miss one.
std::optional<PolicyDirectoryRecord> FindCatalogEntry(const FileSystem& files, std::string_view directory,
                                                      std::string_view storage_id);

// The same in this storage area only: another area may hold the same ID too.
std::optional<PolicyDirectoryRecord> FindCatalogEntry(const FileSystem& files, std::string_view directory,
                                                      std::string_view storage_id, std::int16_t area);

}  // namespace qv
