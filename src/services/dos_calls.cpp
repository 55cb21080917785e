/*
 * Wraps file system calls so that a failure comes back as a code, an empty name or a default
 * value. DosResult does the catching for several of them; CopyFileAsm catches for itself, since it
 * must also tell which stage failed. Attribute changes start from what the file has now, and
 * DeleteFileForce builds on ClearFileAttr. NameSearch reads the whole list at once and then hands
 * it out name by name.
 */
#include "services/dos_calls.h"

#include <algorithm>
#include <array>

#include "common/text.h"

namespace qv {
namespace {

constexpr std::size_t CopyBlockSize = 4096;

// The low five bits number the letters whatever their case: C (0x43) and c (0x63) both give 3, and
// so C. A blank (0x20) gives 0, the current drive.
char DriveLetter(const FileSystem& files, std::string_view drive) {
  const int number = CharAt(drive, 1) & 0x1F;
  return number == 0 ? files.CurrentDrive() : static_cast<char>('A' + number - 1);
}

// Matches anywhere in the path, folder names included.
bool IsAlwaysWritable(std::string_view path) {
  return Contains(path, "QVDF") || Contains(path, "QVFREE") || Contains(path, "KLTREQ");
}

}  // namespace

DosError MakeDir(const FileSystem& files, std::string_view path) { return files.MakeDirectory(TrimPadding(path)); }

DosError RemoveDir(const FileSystem& files, std::string_view path) { return files.RemoveDirectory(TrimPadding(path)); }

DosError ChangeDir(FileSystem& files, std::string_view path) { return files.ChangeDirectory(TrimPadding(path)); }

DirectoryChange ChangeDirAsm(FileSystem& files, std::string_view path) {
  // Checked first, so a path without a blank changes nothing.
  if (!Contains(path, " ")) return DirectoryChange::NotTerminated;
  return ChangeDir(files, FirstWord(path)) == DosError::None ? DirectoryChange::Done : DirectoryChange::Refused;
}

int GetFileAttr(const FileSystem& files, std::string_view path) {
  int attributes = NoAttributes;
  // The code is dropped: when the attributes cannot be read, the value set above stands.
  DosResult([&] { attributes = files.Attributes(path); });
  return attributes;
}

DosError SetFileAttr(const FileSystem& files, std::string_view path, int attributes) {
  // No drive refuses the shareable mark, which means nothing here, so there is no second try without it.
  return DosResult([&] {
    // For the files named above this also takes off a read-only mark that was there before, not
    // just one asked for here.
    const int combined = attributes | files.Attributes(path);
    files.SetAttributes(path, IsAlwaysWritable(path) ? combined & ~ReadOnlyAttribute : combined);
  });
}

DosError ClearFileAttr(const FileSystem& files, std::string_view path, int mask) {
  return DosResult([&] {
    // Only its owner may change a file's mode, and shared files often belong to somebody else.
    const int attributes = files.Attributes(path);
    if ((attributes & mask) != 0) files.SetAttributes(path, attributes & ~mask);
  });
}

DosError DeleteFileForce(const FileSystem& files, std::string_view path) {
  // A file whose mark cannot be cleared is not removed, and the caller gets that first error.
  const DosError cleared = ClearFileAttr(files, path, ReadOnlyAttribute);
  return cleared != DosError::None ? cleared : DosResult([&] { files.Remove(path); });
}

DosError RenameFile(const FileSystem& files, std::string_view from, std::string_view to) {
  return DosResult([&] { files.RenameOver(from, to); });
}

FileCopy CopyFileAsm(const FileSystem& files, std::string_view source, std::string_view target) {
  // Names the stage under way. It is set before the calls of each stage, and the catch returns it.
  FileCopy failure = FileCopy::SourceNotOpened;
  try {
    File input = files.Open(FirstWord(source), OpenMode::Read);
    failure = FileCopy::NotCreated;
    File output = files.Open(FirstWord(target), OpenMode::Create);

    std::array<char, CopyBlockSize> block{};
    std::int64_t offset = 0;
    // The full count only lets the loop start; a block shorter than 4096 ends it. 5000 bytes go as
    // 4096 and 904, while 8192 take a third pass that reads 0.
    for (std::size_t count = block.size(); count == block.size(); offset += static_cast<std::int64_t>(count)) {
      failure = FileCopy::ReadFailed;
      count = input.ReadAt(offset, block);
      failure = FileCopy::WriteFailed;
      output.WriteAt(offset, {block.data(), count});
    }
    // A failure here still counts as WriteFailed.
    output.Sync();

    failure = FileCopy::CloseFailed;
    // Closed by hand inside the try, so that a failing close is reported.
    input.Close();
    output.Close();
    return FileCopy::Done;
  } catch (const RunError&) {
    return failure;
  }
}

std::string NameSearch::FindFirstName(const FileSystem& files, std::string_view pattern) {
  *this = {};
  // A failed search leaves the list empty, so the first name is empty too.
  DosResult([&] { names_ = files.ListFiles(pattern); });
  return FindNextName();
}

std::string NameSearch::FindNextName() { return next_ < names_.size() ? names_[next_++] : std::string(); }

// Every drive counts as one, whatever its file system: desks on one machine share its own disks at once, as desks on
// several share a file server's.
bool IsNetworkDrive(const Machine& /*machine*/, std::string_view /*drive*/) { return true; }

DiskSpace GetDiskSpace(const FileSystem& files, std::string_view drive) {
  return files.Space(DriveLetter(files, drive)).value_or(DiskSpace{});
}

std::int64_t GetFreeSpace(const FileSystem& files, std::string_view drive) {
  return GetDiskSpace(files, drive).FreeBytes();
}

int CompareNoCase(std::string_view a, std::string_view b) {
  // As signed bytes, 0x80 to 0xFF are -128 to -1 and come before 0x00 to 0x7F, whether or not
  // plain char is signed.
  const auto before = [](char x, char y) { return static_cast<signed char>(x) < static_cast<signed char>(y); };
  const std::string first = ToUpper(a);
  const std::string second = ToUpper(b);
  if (first == second) return 0;
  return std::ranges::lexicographical_compare(first, second, before) ? -1 : 1;
}

}  // namespace qv
