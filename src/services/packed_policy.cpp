#include "services/packed_policy.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/checked.h"
#include "common/layout.h"
#include "common/text.h"
#include "platform/dos_path.h"
#include "services/dos_calls.h"
#include "services/policy_files.h"

namespace qv {
namespace {

constexpr int PolicyFileType = 18000;
constexpr int RawMemberType = 31000;
constexpr int PolicyRecordSize = 128;
constexpr int ShortestRecord = 25;

constexpr int ShortestRawHeader = 19;
constexpr int LongestRawHeader = 146;

// In the first record of every member.
constexpr int PrefixPosition = 3;
constexpr int StorageIdPosition = 6;
constexpr int RecordLengthPosition = 14;
constexpr int RecordCountPosition = 16;

// In the first record of the policy file.
constexpr int PolicyNumberPosition = 86;
constexpr int TransferStatusPosition = 122;
constexpr int PackedMarkPosition = 125;
constexpr int PackedMark = 1;
constexpr int UnpackedMark = 2;

struct RawHeader {
  static constexpr int Size = ShortestRawHeader;

  std::string Prefix;
  std::string Extension;
  std::int32_t FileSize = 0;
  int HeaderSize = 0;

  void Layout(auto& record) {
    record.Constant(1, RawMemberType);
    record.Text(PrefixPosition, 3, Prefix);
    record.TrimmedText(11, 3, Extension);
    record.Int32(14, FileSize);
    record.Int16(18, HeaderSize);
  }
};

// One file of the set, as it stands in a packed file.
struct Member {
  std::string Prefix;
  std::string Extension;
  std::string Bytes;
  int HeaderSize = 0;    // Of a raw member.
  int RecordLength = 0;  // Of a record member.

  bool IsPolicyFile() const { return Int16At(Bytes, 1) == PolicyFileType; }
  std::string_view Contents() const { return std::string_view(Bytes).substr(static_cast<std::size_t>(HeaderSize)); }
  std::string FileName(std::string_view storage_id) const {
    return ToUpper(Prefix).append(storage_id) + (Extension.empty() ? "" : "." + ToUpper(Extension));
  }
};

// The members one after another, with no header and no directory.
using PackedPolicyFile = std::vector<Member>;

struct PackFailure {
  PackResult Result;
};

template <class Work>
PackResult ResultOf(Work&& work) {
  try {
    return static_cast<PackResult>(DosResult(work));
  } catch (const PackFailure& failure) {
    return failure.Result;
  }
}

bool StartsMember(std::string_view bytes) {
  return bytes.size() >= 2 && Int16At(bytes, 1) != 0 && Int16At(bytes, 1) % 1000 == 0;
}

// Names come from the file, so they must not be able to point anywhere else.
bool HasPlainName(const Member& member) {
  const std::string name = member.FileName("00000");
  return !Contains(member.Prefix + member.Extension, ".") && CanonicalName(name) == name;
}

std::optional<Member> ReadRawMember(std::string_view bytes) {
  if (Length(bytes) < RawHeader::Size) return std::nullopt;
  const auto header = Decode<RawHeader>(bytes);
  if (header.HeaderSize < ShortestRawHeader || header.HeaderSize > LongestRawHeader) return std::nullopt;
  if (header.FileSize < 0 || header.FileSize > Length(bytes) - header.HeaderSize) return std::nullopt;
  return Member{header.Prefix, header.Extension, Left(bytes, header.HeaderSize + header.FileSize), header.HeaderSize};
}

std::optional<Member> ReadRecordMember(std::string_view bytes) {
  if (Length(bytes) < ShortestRecord) return std::nullopt;
  const int length = Int16At(bytes, RecordLengthPosition);
  if (length < ShortestRecord || (Int16At(bytes, 1) == PolicyFileType && length != PolicyRecordSize)) {
    return std::nullopt;
  }
  int size = length;
  while (size < Length(bytes) && !StartsMember(bytes.substr(static_cast<std::size_t>(size)))) size += length;
  if (size > Length(bytes)) return std::nullopt;
  return Member{.Prefix = Mid(bytes, PrefixPosition, 3), .Bytes = Left(bytes, size), .RecordLength = length};
}

// The member that `bytes` begin with; nothing when it is damaged or cut off.
std::optional<Member> ReadMember(std::string_view bytes) {
  if (!StartsMember(bytes)) return std::nullopt;
  std::optional<Member> member = Int16At(bytes, 1) == RawMemberType ? ReadRawMember(bytes) : ReadRecordMember(bytes);
  return member && HasPlainName(*member) ? member : std::nullopt;
}

std::string ReadWhole(const FileSystem& files, std::string_view path) {
  File file = files.Open(path, OpenMode::Read);
  std::string bytes = file.ReadAll();
  file.Close();
  return bytes;
}

void WriteWhole(const FileSystem& files, std::string_view path, std::string_view bytes) {
  File file = files.Open(path, OpenMode::Create);
  const DosError error = DosResult([&] {
    file.WriteAt(0, bytes);
    file.Sync();
    file.Close();
  });
  if (error != DosError::None) throw PackFailure{PackResult::WriteFailed};
}

// The policy's own records come first. A policy file that is not packed has no further members.
PackedPolicyFile ReadPolicyMembers(const FileSystem& files, std::string_view storage_id, std::string_view directory) {
  const std::string own_name = PolicyFileName(storage_id);
  if (!IsStorageId(storage_id)) throw RunError(ErrorNumber::BadFileName, own_name);
  const std::string contents = ReadWhole(files, JoinPath(directory, own_name));

  PackedPolicyFile members;
  for (std::string_view rest = contents; members.empty() || !rest.empty();) {
    std::optional<Member> member = ReadMember(rest);
    const bool in_its_place =
        member && (members.empty() ? member->IsPolicyFile() : member->FileName(storage_id) != own_name);
    if (!in_its_place) throw PackFailure{PackResult::NotAPolicy};
    rest.remove_prefix(member->Bytes.size());
    members.push_back(std::move(*member));
  }
  return members;
}

// A file is packed as records only if unpacking would give it back under its own name and in one piece.
Member MemberOfFile(std::string_view name, std::string_view storage_id, std::string_view contents) {
  const std::optional<Member> records = name.starts_with('_') ? std::nullopt : ReadMember(contents);
  if (records && records->RecordLength != 0 && records->Bytes.size() == contents.size() &&
      records->FileName(storage_id) == name) {
    return *records;
  }
  // The header's length brings the member to a multiple of 128 bytes.
  const int size = Length(contents);
  const RawHeader header{Left(name, 3), Mid(name, 10), size, LongestRawHeader - (size + 18) % 128};
  return {header.Prefix, header.Extension, EncodeOver(Repeat('\0', header.HeaderSize), header).append(contents),
          header.HeaderSize};
}

void AddLooseFiles(const FileSystem& files, std::string_view storage_id, std::string_view directory,
                   PackedPolicyFile& members) {
  for (const std::string& name : ListPolicyFiles(files, directory, storage_id)) {
    const auto has_this_name = [&](const Member& member) { return member.FileName(storage_id) == name; };
    if (name == PolicyFileName(storage_id) || name.ends_with(".TMP") || std::ranges::any_of(members, has_this_name)) {
      continue;
    }
    const std::string contents = ReadWhole(files, JoinPath(directory, name));
    if (!contents.empty()) members.push_back(MemberOfFile(name, storage_id, contents));
  }
}

std::string WithoutDeadRecords(const Member& member) {
  std::string live;
  for (int position = 1; position <= Length(member.Bytes); position += member.RecordLength) {
    if (Int16At(member.Bytes, position) != 0) live += TextAt(member.Bytes, position, member.RecordLength);
  }
  PutUInt16(live, RecordCountPosition, Length(live) / member.RecordLength);
  return live;
}

std::string PackedBytes(const Member& member, std::string_view new_id, bool renumber) {
  std::string bytes = member.RecordLength == 0 ? member.Bytes : WithoutDeadRecords(member);
  PutText(bytes, StorageIdPosition, StorageIdLength, new_id);
  if (!member.IsPolicyFile()) return bytes;

  PutByte(bytes, PackedMarkPosition, PackedMark);
  if (renumber && CharAt(bytes, PolicyNumberPosition) == '"') {
    PutText(bytes, PolicyNumberPosition + 1, StorageIdLength, new_id);
    PutText(bytes, TransferStatusPosition, 1, " ");
  }
  return bytes;
}

std::string WorkCopyName(std::string_view storage_id) { return std::string(storage_id) + ".TMP"; }

}  // namespace

PackResult CopyPolicyFiles(const FileSystem& files, std::string_view source_id, std::string_view target_name,
                           std::string_view source_directory, std::string_view target_directory) {
  const bool has_prefix = ToUpper(target_name).starts_with('R');
  const std::string new_id = Mid(target_name, has_prefix ? 4 : 1, StorageIdLength);
  const bool renumber = CharAt(target_name, Length(target_name)) <= '9';

  return ResultOf([&] {
    PackedPolicyFile members = ReadPolicyMembers(files, source_id, source_directory);
    AddLooseFiles(files, source_id, source_directory, members);
    std::string packed;
    for (const Member& member : members) packed += PackedBytes(member, new_id, renumber);
    WriteWhole(files, JoinPath(target_directory, target_name), packed);
    files.SyncDirectory(target_directory);
  });
}

PackResult PackPolicyInPlace(const FileSystem& files, std::string_view storage_id, std::string_view directory) {
  const PackResult packed = CopyPolicyFiles(files, storage_id, WorkCopyName(storage_id), directory, directory);
  const std::string work_copy = JoinPath(directory, WorkCopyName(storage_id));
  if (packed != PackResult::Done ||
      RenameFile(files, work_copy, JoinPath(directory, PolicyFileName(storage_id))) != DosError::None) {
    if (IsStorageId(storage_id)) DeleteFileForce(files, work_copy);
    return packed != PackResult::Done ? packed : PackResult::NotRenamed;
  }
  // A file that stays behind does no harm: the packed member of its name takes precedence.
  DosResult([&] {
    for (const std::string& name : ListPolicyFiles(files, directory, storage_id)) {
      if (name != PolicyFileName(storage_id)) DeleteFileForce(files, JoinPath(directory, name));
    }
  });
  return PackResult::Done;
}

PackResult UnpackPolicyFiles(const FileSystem& files, std::string_view storage_id, std::string_view directory) {
  const std::string work_copy = JoinPath(directory, WorkCopyName(storage_id));
  std::vector<std::string> made;
  const PackResult result = ResultOf([&] {
    PackedPolicyFile members = ReadPolicyMembers(files, storage_id, directory);
    PutByte(members.front().Bytes, PackedMarkPosition, UnpackedMark);
    for (const Member& member : members) {
      const std::string path =
          &member == &members.front() ? work_copy : JoinPath(directory, member.FileName(storage_id));
      if (path == work_copy || !files.Exists(path)) made.push_back(path);
      WriteWhole(files, path, member.Contents());
    }
    files.SyncDirectory(directory);

    if (RenameFile(files, work_copy, JoinPath(directory, PolicyFileName(storage_id))) == DosError::None) return;
    // The rename may have happened and only its sync have failed. The members are then all there is.
    if (GetFileAttr(files, work_copy) == NoAttributes) made.clear();
    throw PackFailure{PackResult::NotRenamed};
  });
  if (result != PackResult::Done) {
    for (const std::string& path : made) DeleteFileForce(files, path);
  }
  return result;
}

bool IsPackedPolicy(const FileSystem& files, std::string_view storage_id, std::string_view directory) {
  const std::string path = JoinPath(directory, PolicyFileName(storage_id));
  return files.Exists(path) &&
         ByteAt(files.Open(path, OpenMode::Read).ReadRecord(1, PolicyRecordSize), PackedMarkPosition) == PackedMark;
}

}  // namespace qv
