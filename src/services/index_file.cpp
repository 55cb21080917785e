/*
 * Keeps an index file of bitmaps that narrows a search by key to candidate entries. After the
 * header come groups of equal size; each has a block of active bits and then slice blocks, and an
 * entry owns the same bit position in every block of its group. A key's characters are hashed to
 * slices: adding sets the entry's bit in them, and finding ANDs them with the active block.
 * Operate runs each operation on one IndexFile, whose constructor locks the header; ExtendTo or
 * UnlockHeader gives it back before any bits are read or set.
 */
#include "services/index_file.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <limits>
#include <set>

#include "common/checked.h"
#include "common/layout.h"
#include "common/text.h"

namespace qv {
namespace {

constexpr int BlockSize = 128;
// Serves new indexes only; an existing file goes by the SliceCount in its header.
constexpr int SlicesPerKey = 37;
constexpr int MostKeys = 10;
// The header stores GroupCount in 16 bits, so a higher group could not be recorded.
constexpr int MostGroups = std::numeric_limits<std::int16_t>::max();

// Within a group. Its bit says that an entry is in the index at all.
constexpr int ActiveBlock = 0;

// Which part of the key string a field covers, and the run of slice blocks in each group that it
// hashes into.
struct KeyDescriptor {
  KeyField Field;
  int FirstBlock = 0;
  int SliceCount = 0;

  void Layout(auto& record) {
    record.Int16(1, Field.Position);
    record.Int16(3, Field.Length);
    record.Int16(5, FirstBlock);
    record.Int16(7, SliceCount);
  }
};

struct IndexHeader {
  static constexpr int Size = BlockSize;

  int GroupCount = 0;
  int SliceBlocks = 0;
  int KeyCount = 0;
  // Ten of 8 bytes each, from byte 9, reach byte 88 of the 128.
  std::array<KeyDescriptor, MostKeys> Descriptors;

  std::span<const KeyDescriptor> Keys() const { return {Descriptors.data(), static_cast<std::size_t>(KeyCount)}; }
  std::int64_t GroupSize() const { return std::int64_t{SliceBlocks + 1} * BlockSize; }
  // Groups count from 1, blocks from 0. With 37 slices a group is 38 * 128 = 4864 bytes, so block
  // 3 of group 2 starts at 128 + 4864 + 384 = 5376.
  std::int64_t OffsetOf(int group, int block) const {
    return BlockSize + (group - 1) * GroupSize() + std::int64_t{block} * BlockSize;
  }

  // SliceCount is used as a divisor, and slices within 1 to SliceBlocks can hit neither the active
  // block nor the next group.
  bool IsSound() const {
    const auto fits = [this](const KeyDescriptor& key) {
      return key.Field.Position >= 1 && key.Field.Length >= 0 &&
             key.Field.Position + key.Field.Length - 1 <= IndexKeySize && key.FirstBlock >= 1 && key.SliceCount >= 1 &&
             key.FirstBlock + key.SliceCount - 1 <= SliceBlocks;
    };
    // KeyCount is tested ahead of Keys(), whose span could otherwise run past the ten descriptors.
    return GroupCount >= 0 && KeyCount >= 1 && KeyCount <= MostKeys && std::ranges::all_of(Keys(), fits);
  }

  void Layout(auto& record) {
    record.Int16(1, GroupCount);
    record.Int16(3, SliceBlocks);
    record.Int16(7, KeyCount);
    record.Parts(9, 8, Descriptors);
  }
};

// Where an entry's bit lies in every block of its group.
struct EntryBit {
  // Entry 10 is in group 1, byte 1, mask 0x40: the highest bit of a byte stands for its lowest
  // entry.
  explicit EntryBit(std::int32_t entry)
      : Group((entry - 1) / EntriesPerGroup + 1),
        Byte(static_cast<std::size_t>((entry - 1) % EntriesPerGroup / 8)),
        Mask(0x80 >> ((entry - 1) & 7)) {}

  bool IsSetIn(std::string_view block) const { return (block[Byte] & Mask) != 0; }

  int Group;
  std::size_t Byte;
  int Mask;
};

// Digits take 55 to 64 and letters 65 and up, so one comparison tells them apart.
constexpr int HighestDigitValue = 64;

// 0 for a character that separates words.
int SignatureValue(char character) {
  // The top bit is dropped, so 0xC1 counts as A.
  const int code = character & 0x7F;
  if (code == '+') return 54;
  if (code >= '0' && code <= '9') return code - '0' + 55;
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ? code : 0;
}

// A word's first character selects three slices, its second two and every later one a single slice.
void SelectSlices(std::string_view field, const KeyDescriptor& key, std::set<int>& blocks) {
  int previous = 0;
  int slices = 0;
  for (const char character : field) {
    const int value = SignatureValue(character);
    // A word also ends where letters meet digits. AB12 is two words: 3 and 2 slices for A and B,
    // then again 3 and 2 for the digits.
    const bool same_word = previous != 0 && (previous > HighestDigitValue) == (value > HighestDigitValue);
    slices = same_word ? std::max(slices - 1, 1) : 3;
    previous = value;
    for (int hash = value, left = slices; value != 0 && left > 0; --left) {
      // For A (65) the hash runs 1950, 56615, 1641900; with 37 slices from block 1 that selects
      // blocks 26, 5 and 25. A character's place matters only through its number of slices, so
      // ABCD and ABDC select the same ones.
      hash = 29 * hash + value;
      blocks.insert(key.FirstBlock + (hash - 1) % key.SliceCount);
    }
  }
}

// How an operation opens the index and signs its messages.
struct Operation {
  OpenMode Mode;
  std::string_view Name;
  std::string_view NameWhenOpening;
};

constexpr Operation Adding{OpenMode::Update, "IDXADD", "IDXADD"};
constexpr Operation Deleting{OpenMode::Update, "Idxdelete", "Idxdel"};
constexpr Operation Finding{OpenMode::Read, "IDXFIND", "IDXFIND"};

struct IndexFailure {
  IndexStatus Status;
  std::string Message;
  std::string Cause;
};

// One operation's hold on the index. Whatever fails throws an IndexFailure; closing gives back any lock.
class IndexFile {
 public:
  // Locks the header before reading it, so that GroupCount cannot change in between. The lock
  // outlasts the constructor.
  IndexFile(const FileSystem& files, std::string_view path, const Operation& operation) : operation_(operation.Name) {
    const std::string message = "Unable To Open Index File - " + std::string(operation.NameWhenOpening);
    Attempt(IndexStatus::OpenFailed, message, [&] {
      file_ = files.Open(path, operation.Mode);
      file_.LockRegion(0, BlockSize);
      header_bytes_ = file_.ReadAt(0, BlockSize);
    });
    // A shorter file leaves the default header, whose KeyCount of 0 IsSound refuses.
    if (header_bytes_.size() == BlockSize) header_ = Decode<IndexHeader>(header_bytes_);
    if (!header_.IsSound()) throw IndexFailure{IndexStatus::OpenFailed, message, "not an index"};
  }

  const IndexHeader& Header() const { return header_; }

  // The header is locked from the opening until here, so that two machines never append the same group.
  void ExtendTo(int group) {
    while (header_.GroupCount < group) {
      ++header_.GroupCount;
      // The zeroed group goes in before the header that counts it. If this write fails, the file
      // keeps its old count and the next call starts the same group over.
      Write(header_.OffsetOf(header_.GroupCount, 0), Repeat('\0', static_cast<int>(header_.GroupSize())));
      Write(0, EncodeOver(header_bytes_, header_));
    }
    UnlockHeader();
  }

  void UnlockHeader() { file_.UnlockRegion(0, BlockSize); }

  // IDXADD passes MostGroups because it can append; the others pass the number of groups there
  // are.
  void RequireEntry(std::int32_t entry, int group_count) const {
    // Entry 0 needs the first test: division rounds toward zero, so it would come out as group 1.
    if (entry < 1 || EntryBit(entry).Group > group_count) {
      throw IndexFailure{IndexStatus::NoSuchEntry, Signed("Storage ID Does not Exist"), std::to_string(entry)};
    }
  }

  // Adding and finding both pass through this upper-casing, so case does not matter. A key without
  // a letter, digit or plus gives an empty set.
  std::set<int> SlicesOf(std::string_view key) const {
    const std::string upper = ToUpper(key);
    std::set<int> blocks;
    for (const KeyDescriptor& descriptor : header_.Keys()) {
      SelectSlices(Mid(upper, descriptor.Field.Position, descriptor.Field.Length), descriptor, blocks);
    }
    return blocks;
  }

  // Returns what the bit was.
  bool SetBit(const EntryBit& bit, int block_number, bool on) {
    const std::int64_t offset = header_.OffsetOf(bit.Group, block_number);
    // Locked over both reading and writing, since the block holds other entries' bits and a change
    // made in between would be lost.
    Lock(offset, BlockSize);
    std::string block = Read(offset);
    const bool was_on = bit.IsSetIn(block);
    if (was_on != on) {
      block[bit.Byte] = static_cast<char>(block[bit.Byte] ^ bit.Mask);
      Write(offset, block);
    }
    file_.UnlockRegion(offset, BlockSize);
    return was_on;
  }

  // Kept slices are left as they are, not set, so the entry must have been added under that key
  // before.
  void ClearSlices(const EntryBit& bit, const std::set<int>& kept) {
    for (int block = 1; block <= header_.SliceBlocks; ++block) {
      if (!kept.contains(block)) SetBit(bit, block, false);
    }
  }

  // The active entries of a group that lie in all these slices; empty when there are none.
  std::string Intersect(int group, const std::set<int>& slices) {
    const std::int64_t start = header_.OffsetOf(group, ActiveBlock);
    // One lock over the whole group, so that no bit changes between the reads of its blocks.
    Lock(start, header_.GroupSize());
    std::string bitmap = Read(start);
    const auto has_any = [&] { return bitmap.find_first_not_of('\0') != std::string::npos; };
    for (auto slice = slices.begin(); slice != slices.end() && has_any(); ++slice) {
      // An entry stays only while its bit is on in each block read: 0xC0 and 0x60 leave 0x40.
      std::ranges::transform(bitmap, Read(header_.OffsetOf(group, *slice)), bitmap.begin(), std::bit_and<char>());
    }
    file_.UnlockRegion(start, header_.GroupSize());
    return has_any() ? bitmap : std::string();
  }

  void Close() {
    Attempt(IndexStatus::CloseFailed, "Unable to Close Index File - Idxclose", [&] { file_.Close(); });
  }

  std::string Signed(std::string_view message) const { return std::string(message) + " - " + operation_; }

 private:
  static void Attempt(IndexStatus status, std::string_view message, const std::function<void()>& work) {
    try {
      work();
    } catch (const RunError& error) {
      throw IndexFailure{status, std::string(message), error.what()};
    }
  }

  void Lock(std::int64_t offset, std::int64_t size) {
    Attempt(IndexStatus::ReadFailed, read_message_, [&] { file_.LockRegion(offset, size); });
  }

  std::string Read(std::int64_t offset) const {
    std::string block;
    Attempt(IndexStatus::ReadFailed, read_message_, [&] { block = file_.ReadAt(offset, BlockSize); });
    // In a short block an entry's byte could lie past the end, so this counts as a read failure.
    if (block.size() < BlockSize) throw IndexFailure{IndexStatus::ReadFailed, read_message_, "the file is cut off"};
    return block;
  }

  void Write(std::int64_t offset, std::string_view bytes) {
    Attempt(IndexStatus::WriteFailed, Signed("Error writing index record"), [&] { file_.WriteAt(offset, bytes); });
  }

  // Has to be declared ahead of read_message_, whose initializer calls Signed and reads it.
  std::string operation_;
  std::string read_message_ = Signed("Error reading index record");
  File file_;
  std::string header_bytes_;
  IndexHeader header_;
};

IndexStatus Operate(const FileSystem& files, std::string_view path, const Operation& operation,
                    const std::function<void(IndexFile&)>& work) {
  try {
    IndexFile index(files, path, operation);
    work(index);
    // Closed here and not left to the destructor, so that a failing close reaches the caller as
    // CloseFailed.
    index.Close();
    return IndexStatus::Done;
  } catch (const IndexFailure& failure) {
    std::cerr << failure.Message << ": " << failure.Cause << '\n';
    return failure.Status;
  }
}

}  // namespace

// Adds to what the entry has: slices of an earlier key stay set until KeepOnlyKey clears them.
// Adding the same key twice changes no bits.
IndexStatus IDXADD(const FileSystem& files, std::int32_t entry, std::string_view index_path, std::string_view key) {
  return Operate(files, index_path, Adding, [&](IndexFile& index) {
    index.RequireEntry(entry, MostGroups);
    const EntryBit bit(entry);
    index.ExtendTo(bit.Group);
    index.SetBit(bit, ActiveBlock, true);
    for (const int slice : index.SlicesOf(key)) index.SetBit(bit, slice, true);
  });
}

IndexStatus KeepOnlyKey(const FileSystem& files, std::int32_t entry, std::string_view index_path,
                        std::string_view key) {
  return Operate(files, index_path, Deleting, [&](IndexFile& index) {
    // No group is appended here, so others need not wait for the header.
    index.UnlockHeader();
    index.RequireEntry(entry, index.Header().GroupCount);
    index.ClearSlices(EntryBit(entry), index.SlicesOf(key));
  });
}

IndexStatus Idxdelete(const FileSystem& files, std::int32_t entry, std::string_view index_path) {
  return Operate(files, index_path, Deleting, [&](IndexFile& index) {
    index.UnlockHeader();
    index.RequireEntry(entry, index.Header().GroupCount);
    const EntryBit bit(entry);
    // Cleared first: from then on IDXFIND passes over the entry while its slices go one at a time.
    if (!index.SetBit(bit, ActiveBlock, false)) {
      throw IndexFailure{IndexStatus::NotActive, index.Signed("Storage ID Not Active"), std::to_string(entry)};
    }
    index.ClearSlices(bit, {});
  });
}

// Raises a lower entry to the group's first, so From(1) starts a walk and the last result plus 1
// continues it. 0 ends it.
std::int32_t Candidates::From(std::int32_t entry) const {
  if (Group == 0) return 0;
  for (entry = std::max(entry, (Group - 1) * EntriesPerGroup + 1); entry <= Group * EntriesPerGroup; ++entry) {
    if (EntryBit(entry).IsSetIn(Bitmap)) return entry;
  }
  return 0;
}

// Stops at the first group with a candidate; a caller can go on from Group + 1. A key that selects
// no slices matches all active entries.
Candidates IDXFIND(const FileSystem& files, std::string_view index_path, std::string_view key, int first_group) {
  Candidates found;
  const IndexStatus status = Operate(files, index_path, Finding, [&](IndexFile& index) {
    index.UnlockHeader();
    const std::set<int> slices = index.SlicesOf(key);
    for (int group = first_group; group >= 1 && group <= index.Header().GroupCount && found.Group == 0; ++group) {
      found.Bitmap = index.Intersect(group, slices);
      if (!found.Bitmap.empty()) found.Group = group;
    }
  });
  // After a failure, even one in closing, the candidates are dropped.
  return status == IndexStatus::Done ? found : Candidates{.Status = status};
}

std::string EmptyIndex(std::span<const KeyField> fields) {
  IndexHeader header{.GroupCount = 1};
  for (const KeyField& field : fields) {
    // Two fields get blocks 1 to 37 and 38 to 74. The one group then has 75 blocks, 9600 bytes
    // after the header.
    At(header.Descriptors, header.KeyCount++) = {field, header.SliceBlocks + 1, SlicesPerKey};
    header.SliceBlocks += SlicesPerKey;
  }
  return Encode(header) + Repeat('\0', static_cast<int>(header.GroupSize()));
}

}  // namespace qv
