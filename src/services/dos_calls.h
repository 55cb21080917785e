// File and directory calls that report failure in their result instead of throwing. Paths may be blank-padded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace qv {

// Runs `work` and gives the DOS code of the RunError that stopped it, if one did.
template <class Work>
DosError DosResult(Work&& work) {
  try {
    work();
    return DosError::None;
  } catch (const RunError& error) {
    return error.Dos();
  }
}

DosError MakeDir(const FileSystem& files, std::string_view path);
DosError RemoveDir(const FileSystem& files, std::string_view path);
DosError ChangeDir(FileSystem& files, std::string_view path);

enum class DirectoryChange { Done = 0, Refused = 1, NotTerminated = 2 };

// ChangeDir for a path that ends at its first blank, and must have one.
DirectoryChange ChangeDirAsm(FileSystem& files, std::string_view path);

inline constexpr int NoAttributes = -1;

int GetFileAttr(const FileSystem& files, std::string_view path);  // NoAttributes when there is no such path.
// Adds to the attributes that the file has. The catalog, free list and request queue are never left read-only.
DosError SetFileAttr(const FileSystem& files, std::string_view path, int attributes);
DosError ClearFileAttr(const FileSystem& files, std::string_view path, int mask);

DosError DeleteFileForce(const FileSystem& files, std::string_view path);                  // Read-only or not.
DosError RenameFile(const FileSystem& files, std::string_view from, std::string_view to);  // Replaces `to` atomically.

enum class FileCopy { Done = 0, SourceNotOpened = 1, NotCreated = 2, ReadFailed = 3, WriteFailed = 4, CloseFailed = 5 };

// Done means that the copy is on disk. After a failure the target stays as far as it was written.
[[nodiscard]] FileCopy CopyFileAsm(const FileSystem& files, std::string_view source, std::string_view target);

// Walks the files that match a pattern. A name is empty when there are no more, or when the search fails.
class NameSearch {
 public:
  std::string FindFirstName(const FileSystem& files, std::string_view pattern);
  std::string FindNextName();

 private:
  std::vector<std::string> names_;
  std::size_t next_ = 0;
};

// Whether other desks reach the drive, and so its locks are needed: every drive, since desks work side by side.
bool IsNetworkDrive(const Machine& machine, std::string_view drive);

// These two look only at the first character of `drive`. A drive that does not exist has no space at all.
DiskSpace GetDiskSpace(const FileSystem& files, std::string_view drive);
std::int64_t GetFreeSpace(const FileSystem& files, std::string_view drive);  // In bytes.

// -1, 0 or 1. Codes from 128 up sort below all others.
int CompareNoCase(std::string_view a, std::string_view b);

}  // namespace qv
