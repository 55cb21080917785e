#include "policystore/catalog.h"

#include <utility>

#include "common/layout.h"
#include "common/text.h"
#include "platform/dos_path.h"
#include "services/policy_files.h"

namespace qv {
namespace {

constexpr int SlotSize = PolicyDirectoryRecord::Size;
constexpr int LastColumnPosition = 89;

// Without an index the keys are sought in the list line, the number from the name's end as far as the state and the
// state as far as the date, and the storage ID in the file name.
std::array<KeyField, 5> ScannedFields() {
  using Entry = PolicyDirectoryRecord;
  const FieldPlace name = PlaceOf<Entry>([](auto& entry) -> auto& { return entry.Columns.InsuredName; });
  const FieldPlace state = PlaceOf<Entry>([](auto& entry) -> auto& { return entry.Columns.State; });
  const FieldPlace date = PlaceOf<Entry>([](auto& entry) -> auto& { return entry.Columns.InceptionDate; });
  const FieldPlace file_name = PlaceOf<Entry>([](auto& entry) -> auto& { return entry.FileName; });
  const int name_end = name.Position + name.Length;
  return {{name,
           {name_end, state.Position - name_end},
           {state.Position, date.Position - state.Position},
           date,
           {file_name.Position + Length(PolicyFilePrefix), StorageIdLength}}};
}

std::string EntryBytes(std::string stored, EntryMode mode, const PolicyPlace& place, CatalogColumns columns) {
  if (mode == EntryMode::NewPolicy || (mode == EntryMode::Copy && columns.PolicyNumber.starts_with('"'))) {
    columns.PolicyNumber = PlaceholderNumber(place.StorageId);
  }
  const PolicyDirectoryRecord entry{
      .Mark = mode == EntryMode::NewPolicy ? PolicyDirectoryRecord::PlaceholderMark
                                           : static_cast<std::int16_t>(place.Slot % RecordMarkModulus),
      .FileName = PolicyFileName(place.StorageId) + ".",
      .Columns = std::move(columns),
      .StorageId = place.StorageId,
      .StorageArea = place.StorageArea,
      .OwnSlot = place.Slot,
      .Request = mode == EntryMode::Update ? Decode<PolicyDirectoryRecord>(stored).Request : std::int16_t{0}};
  return EncodeOver(std::move(stored), entry);
}

std::string KeyOf(const PolicyDirectoryRecord& entry) {
  const CatalogColumns& columns = entry.Columns;
  return IndexKey({columns.InsuredName, columns.PolicyNumber, columns.State, columns.InceptionDate, entry.StorageId});
}

// Reads the whole catalog where the index is missing or fails; `marks` says which entries such a scan takes.
RecordPage Search(const FileSystem& files, std::string_view directory, const PolicyKeys& keys, RecordMarks marks,
                  std::int32_t first, int page_size) {
  const std::string catalog = CatalogPath(directory);
  const std::string index = IndexPath(directory);
  if (!files.Exists(catalog)) return {.Next = first, .AtEnd = true};
  if (files.Exists(index)) {
    RecordPage page = SearchPolicyIndex(files, catalog, index, keys, first, page_size);
    if (page.Error == DosError::None) return page;
  }
  const RecordFilter filter(marks, KeySearches(keys, ScannedFields()));
  RecordPage page = RecordScanner(files, catalog, SlotSize).ReadMatchingRecords(first, page_size, filter);
  if (page.Error == DosError::None) return page;
  const bool may_pass = page.Error == DosError::DriveNotReady || page.Error == DosError::SharingViolation;
  throw RunError(may_pass ? ErrorNumber::DiskNotReady : ErrorNumber::DiskFailure, catalog);
}

}  // namespace

PolicyPlace PolicyDirectoryRecord::Place() const {
  // Old entries have only their mark for a number, and zeros or blanks in place of the long one.
  constexpr std::int32_t FourBlanks = 0x20202020;
  const bool numbered = OwnSlot != 0 && OwnSlot != FourBlanks;
  return {Mid(FileName, 4, StorageIdLength), StorageArea, numbered ? OwnSlot : Mark};
}

std::string PlaceholderNumber(std::string_view storage_id) { return '"' + std::string(storage_id); }

std::string_view ListLine(std::string_view record) { return TextAt(record, 15, 75); }

std::string_view EntryIdentity(std::string_view record) { return TextAt(record, 1, 83); }

std::string CatalogPath(std::string_view directory) { return JoinPath(directory, "QVDF"); }

std::string IndexPath(std::string_view directory) { return JoinPath(directory, "QVWISO00.NDX"); }

Catalog::Catalog(const FileSystem& files, std::string_view directory, int lock_mode)
    : files_(files),
      directory_(directory),
      lock_mode_(lock_mode),
      file_(files.Open(CatalogPath(directory), OpenMode::Random)) {}

std::int32_t Catalog::SlotCount() const { return file_.RecordCount(SlotSize); }

std::string Catalog::ReadSlot(std::int32_t slot) const { return file_.ReadRecord(slot, SlotSize); }

PolicyDirectoryRecord Catalog::ReadEntry(std::int32_t slot) const {
  return Decode<PolicyDirectoryRecord>(ReadSlot(slot));
}

bool Catalog::HasIndex() const { return files_.Exists(IndexPath(directory_)); }

// The mark of a multiple of 32768 would read as free, and no sound list reaches beyond one refill past the end.
bool Catalog::IsAvailable(std::int32_t slot) const {
  return slot > 0 && slot % RecordMarkModulus != 0 && slot <= SlotCount() + FreeList::RefillCount &&
         !ReadEntry(slot).IsInUse();
}

std::int32_t Catalog::Add(EntryMode mode, PolicyPlace place, const CatalogColumns& columns, UsedSlot used_slot) {
  FreeList list = OpenFreeListFile();
  while (true) {
    if (!list.Top()) list.RebuildFreeList(SlotCount());
    place.Slot = list.Top().value_or(0);
    if (IsAvailable(place.Slot)) break;
    if (used_slot == UsedSlot::GoPastEnd) {
      for (place.Slot = SlotCount() + 1; !IsAvailable(place.Slot);) ++place.Slot;
      break;
    }
    list.Pop();
  }
  // The list is held until the entry stands, or another machine's refill could offer the same slot.
  WriteCatalogEntry(mode, place, columns);
  list.Pop();
  list.Close();
  return place.Slot;
}

void Catalog::WriteCatalogEntry(EntryMode mode, const PolicyPlace& place, CatalogColumns columns) {
  const std::string bytes = EntryBytes(ReadSlot(place.Slot), mode, place, std::move(columns));
  const std::string key = KeyOf(Decode<PolicyDirectoryRecord>(bytes));
  const std::string index = IndexPath(directory_);

  const IndexStatus added = HasIndex() ? IDXADD(files_, place.Slot, index, key) : IndexStatus::OpenFailed;
  // An index that lacked this key would hide the policy. One that cannot even be searched does not stop the office.
  if (added != IndexStatus::Done && HasIndex() &&
      (added != IndexStatus::OpenFailed || IDXFIND(files_, index, key, 1).Status != IndexStatus::OpenFailed)) {
    throw RunError(ErrorNumber::DiskFailure, index);
  }
  file_.WriteRecord(place.Slot, bytes);
  if (mode == EntryMode::Copy) file_.Sync();  // The policy that was copied may be deleted next.
  if (mode == EntryMode::Update && added == IndexStatus::Done) KeepOnlyKey(files_, place.Slot, index, key);
}

// Every byte from the mark to the transfer column counts, not only the length of each new text: a policy number that
// got shorter, or a placeholder that was never numbered, is rewritten.
bool Catalog::IsUpToDate(const PolicyPlace& place, const CatalogColumns& columns) const {
  const std::string stored = ReadSlot(place.Slot);
  return stored.starts_with(Left(EntryBytes(stored, EntryMode::Update, place, columns), LastColumnPosition));
}

void Catalog::SetRequest(std::int32_t slot, std::int16_t request, std::string_view transfer_name) {
  PolicyDirectoryRecord entry = ReadEntry(slot);
  entry.Request = request;
  entry.Columns.TransferName = transfer_name;
  UpdateRecord(file_, slot, entry);
}

void Catalog::Remove(std::int32_t slot, FreedSlot freed) {
  std::string bytes = freed == FreedSlot::Blanked ? Blanks(SlotSize) : ReadSlot(slot);
  PutInt16(bytes, 1, PolicyDirectoryRecord::FreeMark);

  // While the list is held nobody can take the slot, and so lose its new key to this deletion.
  FreeList list = OpenFreeListFile();
  file_.WriteRecord(slot, bytes);
  // A catalog without an index has no key to take out; looking for one would only end in a message.
  if (HasIndex()) Idxdelete(files_, slot, IndexPath(directory_));
  // An empty list is refilled whenever it is opened, for a push as for a pop; the freed slot then goes out first.
  if (!list.Top()) list.RebuildFreeList(SlotCount());
  list.Push(slot);
  list.Close();
}

RecordPage SearchCatalog(const FileSystem& files, std::string_view directory, const PolicyKeys& keys,
                         std::int32_t first, int page_size) {
  return Search(files, directory, keys, RecordMarks::OwnNumber, first, page_size);
}

std::optional<PolicyDirectoryRecord> FindCatalogEntry(const FileSystem& files, std::string_view directory,
                                                      std::string_view storage_id) {
  const RecordPage page = Search(files, directory, {.StorageId = std::string(storage_id)}, RecordMarks::NotZero, 1, 1);
  if (page.Records.empty()) return std::nullopt;
  return Decode<PolicyDirectoryRecord>(page.Records.front());
}

std::optional<PolicyDirectoryRecord> FindCatalogEntry(const FileSystem& files, std::string_view directory,
                                                      std::string_view storage_id, std::int16_t area) {
  for (std::int32_t first = 1;;) {
    const RecordPage page =
        Search(files, directory, {.StorageId = std::string(storage_id)}, RecordMarks::NotZero, first, 1);
    if (page.Records.empty()) return std::nullopt;
    auto entry = Decode<PolicyDirectoryRecord>(page.Records.front());
    if (entry.StorageArea == area) return entry;
    if (page.AtEnd || page.Next <= first) return std::nullopt;
    first = page.Next;
  }
}

}  // namespace qv
