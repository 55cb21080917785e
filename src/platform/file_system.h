// The drives: folders named by one capital letter under a root. No path, however written, leaves its drive.
//
// A path is "[X:][\]DIRECTORY\...\NAME"; what it leaves out comes from the current drive and that drive's current
// directory. Failures are RunErrors: 53 no such file, 61 no space, 64 not a name, 70 sharing conflict, 71 no such
// drive, 72 I/O error, 75 read-only or refused, 76 no such directory.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/file.h"

namespace qv {

enum class OpenMode {
  Read,       // Must exist.
  Update,     // Must exist and be writable.
  Random,     // Created when missing. A read-only file opens too, and refuses writes.
  Create,     // Created, or emptied.
  CreateNew,  // Created; error 58 when it exists.
  Append,     // Created when missing; every write goes to the end.
};

// What others may do while the file is open. A conflict, whichever side came first, is error 70.
enum class Sharing { DenyNone, DenyWrite, Exclusive };

// Who may read and write a file that is made: the office, through the group that owns the installation, or its owner
// alone. Files are made 0660, or 0600, and directories 0770, less the umask.
enum class Readers { Office, Owner };

// Bits of an attribute byte.
inline constexpr int ReadOnlyAttribute = 1;
inline constexpr int DirectoryAttribute = 16;
inline constexpr int ShareableAttribute = 128;  // Accepted and dropped: every file can be shared.

enum class DirectoryHold {
  Taken,     // Just now.
  HeldHere,  // By the descriptor given, already.
  Refused,   // By a descriptor that another program has open.
};

// Scaled so that both counts fit in 15 bits, keeping their ratio, and a nearly full drive still reads as nearly full.
struct DiskSpace {
  int FreeClusters = 0;
  int TotalClusters = 0;
  int SectorsPerCluster = 0;
  int BytesPerSector = 0;

  std::int64_t FreeBytes() const { return std::int64_t{FreeClusters} * SectorsPerCluster * BytesPerSector; }
};

class FileSystem {
 public:
  // Starts on drive C, with every drive at its top.
  explicit FileSystem(std::string root);

  File Open(std::string_view path, OpenMode mode, Sharing sharing = Sharing::DenyNone) const;
  // As Open, but tries again after a pause for as long as the error is 70, up to half a minute.
  File OpenWhenFree(std::string_view path, OpenMode mode, Sharing sharing) const;
  std::string ReadAll(std::string_view path) const;
  // Makes `bytes` the file's contents. Whatever fails, and whenever, the file is whole: the old one or the new.
  void Replace(std::string_view path, std::string_view bytes, Readers readers = Readers::Office) const;

  // False also for a bad name or an absent drive; a failing drive throws.
  bool Exists(std::string_view file) const;
  bool IsDirectory(std::string_view path) const;

  // The names that match the path's last part (see MatchesPattern; all when it is empty), in ascending order.
  std::vector<std::string> ListFiles(std::string_view pattern) const;
  std::vector<std::string> ListDirectories(std::string_view pattern) const;

  void Remove(std::string_view file) const;
  bool RemoveIfPresent(std::string_view file) const;
  int RemoveMatching(std::string_view pattern) const;  // How many there were.
  // Removes the drafts that killed writes left in the directory, and tells how many. Only for a directory in which
  // nothing else can be writing meanwhile, such as a desk's work drive while a program holds the desk.
  int RemoveDrafts(std::string_view directory) const;

  void Rename(std::string_view from, std::string_view to) const;      // Error 58 when the target exists.
  void RenameOver(std::string_view from, std::string_view to) const;  // Atomic; on disk when it returns.
  void SyncDirectory(std::string_view directory) const;               // Puts its new and removed names on disk.

  // Making a directory is atomic among machines; AccessDenied when it exists.
  [[nodiscard]] DosError MakeDirectory(std::string_view path) const;
  // Holds the directory by `hold`, an open descriptor, for as long as that stays open: a sign on this machine that a
  // program is at work there. Where the file system cannot tell, the directory counts as taken and `hold` stays as it
  // was.
  DirectoryHold HoldDirectory(std::string_view path, File& hold) const;
  [[nodiscard]] DosError RemoveDirectory(std::string_view path) const;
  // Moves the current directory of the path's drive; the current drive stays.
  [[nodiscard]] DosError ChangeDirectory(std::string_view path);
  void SelectDrive(char drive);
  char CurrentDrive() const { return drive_; }

  // "X:\DIRECTORY\NAME", or "X:\" for a top. It need not exist.
  std::string FullPath(std::string_view path) const;
  // Whether both exist and are one file or directory, also by way of two drives.
  bool AreSame(std::string_view first, std::string_view second) const;
  // Where the path lies on this machine.
  std::string HostPath(std::string_view path) const;
  const std::string& Root() const { return root_; }

  int Attributes(std::string_view path) const;
  void SetAttributes(std::string_view file, int attributes) const;

  // Nothing for a drive that does not exist.
  std::optional<DiskSpace> Space(char drive) const;

  // The current drive and directories as a text, to carry them across a program start.
  std::string Position() const;
  void RestorePosition(std::string_view position);

  // For tests.
  void LimitFreeSpace(std::int64_t bytes) { free_space_limit_ = bytes; }
  void Watch(FileWatcher watcher) { *watcher_ = std::move(watcher); }

 private:
  struct Place;
  Place Locate(std::string_view path) const;
  std::string OnHost(const Place& place) const;
  std::string StoredAs(const std::string& host_directory, const std::string& name) const;
  [[noreturn]] void Fail(int system_error, const Place& place) const;
  File OpenToRead(const Place& place, Sharing sharing) const;
  // A file that is made gets the mode less the umask.
  File OpenToWrite(const Place& place, const std::string& host_path, OpenMode mode, Sharing sharing,
                   unsigned creation_mode) const;
  File Share(int descriptor, const Place& place, bool writes, Sharing sharing) const;
  std::vector<std::string> List(std::string_view pattern, bool directories) const;
  // What a move may find where it goes.
  enum class Target { Absent, Writable, Any };
  void Move(const Place& from, const std::string& host_from, const Place& to, Target target) const;
  void WriteBeside(const Place& place, std::string_view bytes, unsigned mode, Target target) const;
  void Announce(FileOperation operation, const Place& place) const;

  std::string root_;
  char drive_ = 'C';
  std::array<std::vector<std::string>, 26> directories_;
  // For each host directory looked into, those of its names that somebody stored with small letters.
  mutable std::map<std::string, std::map<std::string, std::string>, std::less<>> other_spellings_;
  std::optional<std::int64_t> free_space_limit_;
  std::shared_ptr<FileWatcher> watcher_ = std::make_shared<FileWatcher>();
};

}  // namespace qv
