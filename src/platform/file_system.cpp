/*
 * Maps drive-letter paths onto a host directory tree and carries out file and directory operations
 * there. Locate turns a path into a drive and canonical names, OnHost finds how these are spelt on
 * disk, and Fail turns errno into a RunError that names the path. Opens go through Share, which
 * settles the sharing modes by locks. Replacing a file writes a draft beside it and renames that.
 * The current drive, the directory of each drive and a cache of spellings are the state that calls
 * share.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/dos_path.h"
#include "platform/system_call.h"

namespace qv {

// A path with nothing left out and nothing left to interpret.
struct FileSystem::Place {
  char Drive = 'C';
  // In canonical form, from the top down. Empty means the top of the drive, whose parent is
  // itself.
  std::vector<std::string> Names;

  Place Parent() const { return {Drive, {Names.begin(), Names.end() - (Names.empty() ? 0 : 1)}}; }

  std::string Text() const {
    std::string text{Drive, ':', '\\'};
    // JoinPath adds no bar after "C:\", so the first name follows it directly.
    for (const std::string& name : Names) text = JoinPath(text, name);
    return text;
  }
};

namespace {

constexpr std::chrono::seconds LongestWaitForFile(30);
// A file counts as read-only when none of these bits is set, whoever asks.
constexpr mode_t WriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// Sharing modes are locks on three bytes far past the end of any file, where no region lock reaches.
constexpr long OpenMark = 0x7FFF'FFFF'0000;
// The marks lie two bytes apart, each lock covering one byte, so they never overlap.
constexpr long WriterMark = OpenMark + 2;
constexpr long DenyWriteMark = OpenMark + 4;

std::optional<char> DriveLetter(char character) {
  if (character >= 'a' && character <= 'z') return static_cast<char>(character - 'a' + 'A');
  if (character >= 'A' && character <= 'Z') return character;
  return std::nullopt;
}

// Nothing when there is no such entry.
std::optional<struct stat> StatusOf(const std::string& host_path) {
  struct stat status = {};
  // stat follows symbolic links, so a link counts as what it points to, and a dangling one as no
  // entry.
  if (stat(host_path.c_str(), &status) == 0) return status;
  if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
  throw SystemError(errno, host_path);
}

bool IsHostDirectory(const std::string& host_path) {
  const auto status = StatusOf(host_path);
  return status && S_ISDIR(status->st_mode);
}

// Tested here and not left to the kernel, so that it binds root too.
bool IsReadOnly(const std::string& host_path) {
  const auto status = StatusOf(host_path);
  return status && (status->st_mode & WriteBits) == 0;
}

// Visits those entries of a host directory whose names fit the 8.3 rules. False, with errno set, on a failure.
bool ForEachEntry(const std::string& host_directory, const std::function<void(std::string, const dirent&)>& visit) {
  const std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir(host_directory.c_str()), closedir);
  if (!directory) return false;
  for (;;) {
    // readdir returns null both at the end and on failure and leaves errno alone at the end. It is
    // cleared on every pass because `visit` may have changed it.
    errno = 0;
    const dirent* entry = readdir(directory.get());
    if (entry == nullptr) return errno == 0;
    const std::string_view stored = static_cast<const char*>(entry->d_name);
    auto name = CanonicalName(stored);
    // A canonical name shorter than the stored one was cut or trimmed: "longfilename.txt" would
    // come out as "LONGFILE.TXT", which is not its name, so it is passed over. The entries "." and
    // ".." have no base and drop out too.
    if (name && name->size() == stored.size()) visit(std::move(*name), *entry);
  }
}

int OpenDescriptor(const std::string& host_path, int flags, mode_t creation_mode = OfficeFileMode) {
  // O_CLOEXEC keeps the descriptor from programs started later; O_NOCTTY keeps a terminal device
  // from becoming the controlling terminal.
  return Uninterrupted([&] { return open(host_path.c_str(), flags | O_CLOEXEC | O_NOCTTY, creation_mode); });
}

int WritingFlags(OpenMode mode) {
  switch (mode) {
    case OpenMode::Update:
      return O_RDWR;
    case OpenMode::CreateNew:
      return O_RDWR | O_CREAT | O_EXCL;
    case OpenMode::Append:
      return O_RDWR | O_CREAT | O_APPEND;
    default:
      // Serves Create and Random. There is no O_TRUNC for Create, because OpenToWrite empties the
      // file only after the sharing claim.
      return O_RDWR | O_CREAT;
  }
}

// Each side makes its own mark before it looks for the other's, so two that conflict never both get in.
bool ClaimSharing(int descriptor, bool writes, Sharing sharing) {
  // Read locks on one byte coexist, so any number of opens can hold the same mark. The test asks
  // whether a write lock would be possible, and the locks of this same open do not count against
  // it.
  const auto mark = [&](long at) { return RegionLock(descriptor, F_OFD_SETLK, F_RDLCK, at, 1); };
  const auto unmarked = [&](long at) { return RegionLock(descriptor, F_OFD_GETLK, F_WRLCK, at, 1); };
  // A write lock on the first byte fails while anybody else has the file open and keeps out later
  // opens. It needs a descriptor open for writing, so an exclusive reader takes the path below,
  // which only denies writers.
  if (sharing == Sharing::Exclusive && writes) return RegionLock(descriptor, F_OFD_SETLK, F_WRLCK, OpenMark, 1);
  // A writer marks byte +2 and then looks at +4; one that denies writing marks +4 and then looks
  // at +2. If both arrive together, at least one sees the other's mark.
  return mark(OpenMark) && (!writes || (mark(WriterMark) && unmarked(DenyWriteMark))) &&
         (sharing == Sharing::DenyNone || (mark(DenyWriteMark) && unmarked(WriterMark)));
}

int RenameWithoutReplacing(const std::string& from, const std::string& to) {
  const int result = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  if (result == 0 || errno != EINVAL) return result;
  if (!StatusOf(to)) return std::rename(from.c_str(), to.c_str());  // A file server that cannot do it in one step.
  // Gives the caller the same error as the one-step rename when the target exists.
  errno = EEXIST;
  return -1;
}

template <class Work>
DosError DosResultOf(Work work) {
  try {
    work();
    return DosError::None;
  } catch (const RunError& error) {
    // For calls about directories, a missing entry is a missing path: code 2 becomes 3.
    return error.Dos() == DosError::FileNotFound ? DosError::PathNotFound : error.Dos();
  }
}

template <class Test>
bool FalseForBadPath(Test test) {
  try {
    return test();
  } catch (const RunError& error) {
    // Dos() gives this code for impossible names as well, so those simply test false. Other
    // failures, such as a refusal, still reach the caller.
    if (error.Dos() == DosError::PathNotFound) return false;
    throw;
  }
}

}  // namespace

FileSystem::FileSystem(std::string root) : root_(std::move(root)) {}

FileSystem::Place FileSystem::Locate(std::string_view path) const {
  const std::string_view whole = path;
  // With C: at \QV, "C:DATA\..\X.TXT" starts from QV, adds DATA, drops it again and ends as
  // C:\QV\X.TXT.
  Place place{.Drive = drive_};
  if (path.size() >= 2 && path[1] == ':') {
    const auto letter = DriveLetter(path[0]);
    if (!letter) throw RunError(ErrorNumber::BadFileName, whole);
    place.Drive = *letter;
    path.remove_prefix(2);
  }
  if (!path.starts_with('\\') && !path.starts_with('/')) {
    // The directory is that of the drive named in the path, not of the current drive.
    place.Names = directories_.at(static_cast<std::size_t>(place.Drive - 'A'));
  }
  while (!path.empty()) {
    std::string_view part = path.substr(0, path.find_first_of("\\/"));
    // The last part has no separator after it, so the step is limited to what is left.
    path.remove_prefix(std::min(part.size() + 1, path.size()));
    part = part.substr(0, part.find_last_not_of(std::string_view(" \0", 2)) + 1);
    if (part == "..") {
      // Climbing above the top of the drive is an error, so the result never leaves the drive's
      // own folder by way of "..".
      if (place.Names.empty()) throw RunError(ErrorNumber::PathNotFound, whole);
      place.Names.pop_back();
    } else if (auto name = CanonicalName(part)) {
      place.Names.push_back(std::move(*name));
    } else if (!part.empty() && part != ".") {
      // Empty parts, as between two bars, and "." are skipped; whatever else CanonicalName rejects
      // ends here.
      throw RunError(ErrorNumber::BadFileName, whole);
    }
  }
  return place;
}

std::string FileSystem::OnHost(const Place& place) const {
  std::string host_path = root_ + '/' + place.Drive;
  // Goes from the top down, because each name is looked up in the parent as it is really spelt. A
  // missing name stays in capitals, so the result also serves to create it.
  for (const std::string& name : place.Names) host_path += '/' + StoredAs(host_path, name);
  return host_path;
}

// The suite stores every name in capitals, so a directory is searched for other spellings only when that one is
// missing, and then only once.
std::string FileSystem::StoredAs(const std::string& host_directory, const std::string& name) const {
  auto known = other_spellings_.find(host_directory);
  // This directory has been searched already and had no other spelling of the name, so the disk
  // need not be asked.
  if (known != other_spellings_.end() && !known->second.contains(name)) return name;
  if (access((host_directory + '/' + name).c_str(), F_OK) == 0) return name;
  if (known == other_spellings_.end()) {
    known = other_spellings_.try_emplace(host_directory).first;
    ForEachEntry(host_directory, [&](std::string canonical, const dirent& entry) {
      const std::string_view stored = static_cast<const char*>(entry.d_name);
      // emplace keeps the first spelling found when two entries differ only in case.
      if (canonical != stored) known->second.emplace(std::move(canonical), stored);
    });
  }
  const auto spelling = known->second.find(name);
  return spelling == known->second.end() ? name : spelling->second;
}

// Throws on every path, so callers need no return after it. Taking the error by value matters,
// because the lookups below change errno.
void FileSystem::Fail(int system_error, const Place& place) const {
  // A refusal names the path on this machine, which tells its user whose folder it is.
  if (IsRefusal(system_error)) throw SystemError(system_error, OnHost(place));
  ErrorNumber number = ErrorNumberOf(system_error);
  if (system_error == ENOENT || system_error == ENOTDIR) {
    // A missing entry can mean three things. With the parent there, the number from the table
    // stands; with only the drive's folder there, the path is at fault; without that folder, the
    // drive is not ready.
    if (!IsHostDirectory(OnHost(place.Parent()))) {
      number = IsHostDirectory(OnHost({place.Drive})) ? ErrorNumber::PathNotFound : ErrorNumber::DiskNotReady;
    }
  }
  throw RunError(number, place.Text());
}

void FileSystem::Announce(FileOperation operation, const Place& place) const {
  if (*watcher_) (*watcher_)(operation, place.Text());
}

File FileSystem::Open(std::string_view path, OpenMode mode, Sharing sharing) const {
  const Place place = Locate(path);
  // The second test catches a path that ends in a separator, such as "C:\QV\": it has names but
  // names no file.
  if (place.Names.empty() || NamePart(path).find_first_not_of(' ') == std::string_view::npos) {
    throw RunError(ErrorNumber::BadFileName, path);
  }
  return mode == OpenMode::Read ? OpenToRead(place, sharing)
                                : OpenToWrite(place, OnHost(place), mode, sharing, OfficeFileMode);
}

// Trying the usual spelling first saves a look at each name of the path, which counts in a search of every policy.
File FileSystem::OpenToRead(const Place& place, Sharing sharing) const {
  Announce(FileOperation::Open, place);
  std::string in_capitals = root_ + '/' + place.Drive;
  for (const std::string& name : place.Names) in_capitals.append("/").append(name);
  int descriptor = OpenDescriptor(in_capitals, O_RDONLY);
  // Only a missing entry leads to the search for other spellings; any other error is reported as
  // it came from the first open.
  if (descriptor < 0 && errno == ENOENT) descriptor = OpenDescriptor(OnHost(place), O_RDONLY);
  return Share(descriptor, place, false, sharing);
}

File FileSystem::OpenToWrite(const Place& place, const std::string& host_path, OpenMode mode, Sharing sharing,
                             unsigned creation_mode) const {
  Announce(FileOperation::Open, place);
  bool writes = true;
  int descriptor = -1;
  // An existing file is left to O_EXCL for CreateNew, which then fails because the file exists and
  // not because it is read-only.
  if (mode != OpenMode::CreateNew && IsReadOnly(host_path)) {
    // Makes this look like a refusal by the kernel, so that the fallback below covers both cases.
    errno = EACCES;
  } else {
    descriptor = OpenDescriptor(host_path, WritingFlags(mode), creation_mode);
  }
  if (descriptor < 0 && mode == OpenMode::Random && (errno == EACCES || errno == EROFS)) {
    // A file that may not be written is opened for reading instead, and Share is told so: it must
    // not set the writer's mark.
    writes = false;
    descriptor = OpenDescriptor(host_path, O_RDONLY);
    // The file was missing and could not be created. The refusal is the true cause, so it replaces
    // the error of the second attempt.
    if (descriptor < 0 && errno == ENOENT) errno = EACCES;
  }
  File file = Share(descriptor, place, writes, sharing);
  if (mode == OpenMode::Create) file.Truncate(0);  // Only now, or a refused open would have emptied it.
  return file;
}

// Takes the result of an open, and fails as that did or when others' sharing modes forbid this one.
File FileSystem::Share(int descriptor, const Place& place, bool writes, Sharing sharing) const {
  if (descriptor < 0) Fail(errno, place);
  // The File owns the descriptor from here on, so a failed claim below closes it.
  File file(descriptor, place.Text(), watcher_);
  // A conflicting lock may be reported as EACCES; as EAGAIN it cannot be mistaken for a refusal to
  // access the file.
  if (!ClaimSharing(descriptor, writes, sharing)) Fail(errno == EACCES ? EAGAIN : errno, place);
  return file;
}

File FileSystem::OpenWhenFree(std::string_view path, OpenMode mode, Sharing sharing) const {
  const auto deadline = std::chrono::steady_clock::now() + LongestWaitForFile;
  for (;; PauseBeforeRetry()) {
    try {
      return Open(path, mode, sharing);
    } catch (const RunError& error) {
      // Only a file in use is worth another try; other errors leave at once. The deadline is
      // looked at after a failed attempt, so at least one is made.
      if (error.Number() != ErrorNumber::PermissionDenied || std::chrono::steady_clock::now() > deadline) throw;
    }
  }
}

std::string FileSystem::ReadAll(std::string_view path) const { return Open(path, OpenMode::Read).ReadAll(); }

void FileSystem::Replace(std::string_view path, std::string_view bytes, Readers readers) const {
  const Place place = Locate(path);
  if (place.Names.empty()) throw RunError(ErrorNumber::BadFileName, path);
  // Taking the umask off here means that WriteBeside finds no bits to give back and leaves out its
  // fchmod.
  WriteBeside(place, bytes, (readers == Readers::Owner ? OwnerFileMode : OfficeFileMode) & ~CreationMask(),
              Target::Writable);
}

// The draft is made with the file's mode, so that nobody who may not read the file ever opens it, and under a name of
// its own (see DraftName).
void FileSystem::WriteBeside(const Place& place, std::string_view bytes, unsigned mode, Target target) const {
  // The draft lies in the same directory because a rename cannot cross file systems.
  const std::string host_directory = OnHost(place.Parent());
  std::string draft_path;
  File draft;
  while (!draft.IsOpen()) {
    draft_path = host_directory + '/' + DraftName(place.Names.back());
    try {
      // `place` is the final file, which errors and the watcher name; the draft's own path is what
      // gets created.
      draft = OpenToWrite(place, draft_path, OpenMode::CreateNew, Sharing::DenyNone, mode);
    } catch (const RunError& error) {
      // A draft name that is already taken sends the loop round for another; any other failure
      // ends it.
      if (error.Number() != ErrorNumber::FileExists) throw;
    }
  }
  try {
    // The umask may have taken bits that the copy of another's file is to keep; giving them back narrows nothing.
    if ((mode & CreationMask()) != 0 && fchmod(draft.Descriptor(), mode) != 0) Fail(errno, place);
    draft.WriteAt(0, bytes);
    // Must come before the rename: otherwise a crash could leave the file's name on bytes that
    // never reached the disk.
    draft.Sync();
    Move(place, draft_path, place, target);
  } catch (const RunError&) {
    // Up to here the old file is untouched, so removing the draft undoes everything.
    unlink(draft_path.c_str());
    throw;
  }
  // Outside the try block, because the draft's path is gone once the rename has succeeded. Closing
  // by hand lets a late write error be heard.
  draft.Close();
  // The rename itself is a change to the directory and lasts through a crash only once that is
  // synced.
  SyncDirectory(place.Parent().Text());
}

int FileSystem::RemoveDrafts(std::string_view directory) const {
  const Place place = Locate(directory);
  const std::string host_directory = OnHost(place);
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(host_directory.c_str()), closedir);
  if (!listing) Fail(errno, place);
  int count = 0;
  // Reads the host's names directly and not through ForEachEntry, which would pass over names
  // outside the 8.3 rules.
  while (const dirent* entry = readdir(listing.get())) {
    const std::string name = static_cast<const char*>(entry->d_name);
    // A draft that cannot be removed is left out of the count and does not stop the rest.
    if (IsDraftName(name) && unlinkat(dirfd(listing.get()), name.c_str(), 0) == 0) ++count;
  }
  return count;
}

bool FileSystem::Exists(std::string_view file) const {
  return FalseForBadPath([&] {
    const auto status = StatusOf(HostPath(file));
    return status && !S_ISDIR(status->st_mode);
  });
}

bool FileSystem::IsDirectory(std::string_view path) const {
  return FalseForBadPath([&] { return IsHostDirectory(HostPath(path)); });
}

std::vector<std::string> FileSystem::ListFiles(std::string_view pattern) const { return List(pattern, false); }

std::vector<std::string> FileSystem::ListDirectories(std::string_view pattern) const { return List(pattern, true); }

std::vector<std::string> FileSystem::List(std::string_view pattern, bool directories) const {
  Place place = Locate(DirectoryPart(pattern));
  const std::string host_directory = OnHost(place);
  std::string_view wanted = NamePart(pattern);
  // A pattern that ends in a separator lists everything in that directory.
  if (wanted.find_first_not_of(' ') == std::string_view::npos) wanted = "*.*";

  std::vector<std::string> names;
  const bool listed = ForEachEntry(host_directory, [&](std::string name, const dirent& entry) {
    if (!MatchesPattern(name, wanted)) return;
    const char* stored = static_cast<const char*>(entry.d_name);
    // The entry type can be unknown or a link; only then is a further look at the disk needed.
    const bool is_directory =
        entry.d_type == DT_DIR || (entry.d_type != DT_REG && IsHostDirectory(host_directory + '/' + stored));
    // The cached spellings may be older than this entry. Dropping them makes the next lookup
    // search again, so a name listed here can also be opened.
    if (name != stored) other_spellings_.erase(host_directory);
    if (is_directory == directories) names.push_back(std::move(name));
  });
  if (!listed) {
    // Saved first, because adding the name may change errno.
    const int system_error = errno;
    // Fail judges by the parent, so the pattern is added as a last name to make the searched
    // directory that parent.
    place.Names.emplace_back(wanted);
    Fail(system_error, place);
  }
  std::ranges::sort(names);
  // Host names that differ only in case share one canonical name and are listed once; the sort has
  // put them side by side.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

void FileSystem::Remove(std::string_view file) const {
  const Place place = Locate(file);
  const std::string host_path = OnHost(place);
  Announce(FileOperation::Remove, place);
  // unlink goes by the rights on the directory and would remove a read-only file, so this is
  // tested first.
  if (place.Names.empty() || IsReadOnly(host_path)) Fail(EACCES, place);
  if (unlink(host_path.c_str()) != 0) Fail(errno, place);
}

bool FileSystem::RemoveIfPresent(std::string_view file) const {
  try {
    Remove(file);
    return true;
  } catch (const RunError& error) {
    // Only a missing file gives false; a missing directory or drive is still an error.
    if (error.Number() == ErrorNumber::FileNotFound) return false;
    throw;
  }
}

int FileSystem::RemoveMatching(std::string_view pattern) const {
  int count = 0;
  for (const std::string& name : ListFiles(pattern)) {
    // A file that somebody else removed after the listing is not counted.
    if (RemoveIfPresent(JoinPath(DirectoryPart(pattern), name))) ++count;
  }
  return count;
}

void FileSystem::Rename(std::string_view from, std::string_view to) const {
  const Place source = Locate(from);
  Move(source, OnHost(source), Locate(to), Target::Absent);
}

void FileSystem::RenameOver(std::string_view from, std::string_view to) const {
  const Place source = Locate(from);
  const Place target = Locate(to);
  Move(source, OnHost(source), target, Target::Writable);
  SyncDirectory(target.Parent().Text());
}

// `from` serves the messages and `host_from` is what moves, so WriteBeside can move a draft under
// the name of its final file.
void FileSystem::Move(const Place& from, const std::string& host_from, const Place& to, Target target) const {
  const std::string host_to = OnHost(to);
  Announce(FileOperation::Rename, to);
  // Target::Any leaves out the read-only test, which SetAttributes needs to replace such a file.
  if (from.Names.empty() || to.Names.empty() || (target == Target::Writable && IsReadOnly(host_to))) Fail(EACCES, to);
  const bool replace = target != Target::Absent;
  if ((replace ? std::rename(host_from.c_str(), host_to.c_str()) : RenameWithoutReplacing(host_from, host_to)) != 0) {
    const int system_error = errno;
    // Blames the target while the source still exists, and the source otherwise. errno was saved
    // because this lookup changes it.
    Fail(system_error, StatusOf(host_from) ? to : from);
  }
}

void FileSystem::SyncDirectory(std::string_view directory) const {
  const Place place = Locate(directory);
  const int descriptor = open(OnHost(place).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) Fail(errno, place);
  // Closes the descriptor on each way out, including a throw from the watcher.
  const File held(descriptor, place.Text());
  Announce(FileOperation::Sync, place);
  if (fsync(descriptor) != 0 && errno != EINVAL) Fail(errno, place);  // Some file servers have no such request.
}

DosError FileSystem::MakeDirectory(std::string_view path) const {
  return DosResultOf([&] {
    const Place place = Locate(path);
    Announce(FileOperation::MakeDirectory, place);
    if (place.Names.empty()) Fail(EACCES, place);
    if (mkdir(OnHost(place).c_str(), OfficeDirectoryMode) != 0) Fail(errno, place);
  });
}

// Only a lock held through another open gives Refused. Where the lock cannot be tried, as with a
// missing directory, the answer is Taken and `hold` stays as it was.
DirectoryHold FileSystem::HoldDirectory(std::string_view path, File& hold) const {
  try {
    const std::string host_path = HostPath(path);
    const auto status = StatusOf(host_path);
    if (!status) return DirectoryHold::Taken;
    // Device and inode are compared, not names, because a directory may have been removed and made
    // anew under the same path.
    struct stat held = {};
    // Taking it again through the same descriptor succeeds, and so tells that the hold is this one's.
    if (hold.IsOpen() && fstat(hold.Descriptor(), &held) == 0 && held.st_dev == status->st_dev &&
        held.st_ino == status->st_ino && flock(hold.Descriptor(), LOCK_EX | LOCK_NB) == 0) {
      return DirectoryHold::HeldHere;
    }
    File candidate(
        Uninterrupted([&] { return open(host_path.c_str(), O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC); }),
        std::string(path));
    if (!candidate.IsOpen()) return DirectoryHold::Taken;
    if (flock(candidate.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
      return errno == EWOULDBLOCK ? DirectoryHold::Refused : DirectoryHold::Taken;
    }
    // Replaced only after the new lock is won. The assignment closes the old descriptor and so
    // gives up whatever that held.
    hold = std::move(candidate);
    return DirectoryHold::Taken;
  } catch (const RunError&) {
    return DirectoryHold::Taken;
  }
}

DosError FileSystem::RemoveDirectory(std::string_view path) const {
  return DosResultOf([&] {
    const Place place = Locate(path);
    Announce(FileOperation::RemoveDirectory, place);
    if (place.Names.empty()) Fail(EACCES, place);
    const std::string host_path = OnHost(place);
    if (rmdir(host_path.c_str()) != 0) Fail(errno, place);
    // What was learnt of its names goes with it: else every lock taken and freed would leave its entry here for good.
    other_spellings_.erase(host_path);
  });
}

DosError FileSystem::ChangeDirectory(std::string_view path) {
  return DosResultOf([&] {
    Place place = Locate(path);
    if (!IsHostDirectory(OnHost(place))) Fail(ENOENT, place);
    // Done last, so a failed change keeps the old directory. The current drive does not change,
    // even when the path names another.
    directories_.at(static_cast<std::size_t>(place.Drive - 'A')) = std::move(place.Names);
  });
}

void FileSystem::SelectDrive(char drive) {
  // Going through Locate checks the letter and makes it a capital.
  const Place top = Locate(std::string{drive, ':', '\\'});
  if (!IsHostDirectory(OnHost(top))) Fail(ENOENT, top);
  drive_ = top.Drive;
}

std::string FileSystem::FullPath(std::string_view path) const { return Locate(path).Text(); }

bool FileSystem::AreSame(std::string_view first, std::string_view second) const {
  return FalseForBadPath([&] {
    const auto one = StatusOf(HostPath(first));
    const auto other = StatusOf(HostPath(second));
    // One device and inode mean one file, however the paths are spelt. Two missing files are not
    // the same.
    return one && other && one->st_dev == other->st_dev && one->st_ino == other->st_ino;
  });
}

std::string FileSystem::HostPath(std::string_view path) const { return OnHost(Locate(path)); }

int FileSystem::Attributes(std::string_view path) const {
  const Place place = Locate(path);
  const auto status = StatusOf(OnHost(place));
  if (!status) Fail(ENOENT, place);
  if (S_ISDIR(status->st_mode)) return DirectoryAttribute;
  return (status->st_mode & WriteBits) == 0 ? ReadOnlyAttribute : 0;
}

void FileSystem::SetAttributes(std::string_view file, int attributes) const {
  const Place place = Locate(file);
  const std::string host_path = OnHost(place);
  const auto status = StatusOf(host_path);
  if (!status) Fail(ENOENT, place);
  const bool read_only = (attributes & ReadOnlyAttribute) != 0;
  // Directories are left alone, and so is a file already in the wanted state, which avoids a
  // needless copy below.
  if (S_ISDIR(status->st_mode) || read_only == ((status->st_mode & WriteBits) == 0)) return;

  // Write permission returns only as far as the umask allows, but the owner gets it in any case;
  // otherwise the file could stay read-only.
  const mode_t granted = (OfficeFileMode & ~CreationMask() & WriteBits) | S_IWUSR;
  // Setting read-only turns mode 0664 into 0444. The mask removes the file type and special bits
  // that stat also reports.
  const mode_t mode = (read_only ? status->st_mode & ~WriteBits : status->st_mode | granted) & ACCESSPERMS;
  if (chmod(host_path.c_str(), mode) == 0) return;
  if (errno != EPERM) Fail(errno, place);
  // Only its owner may change a file's mode, and in an office that is often another user: a copy of our own, with the
  // new mode, takes its place.
  WriteBeside(place, OpenToRead(place, Sharing::DenyNone).ReadAll(), mode, Target::Any);
}

std::optional<DiskSpace> FileSystem::Space(char drive) const {
  constexpr std::int64_t MostClusters = 32767;
  constexpr int SectorSize = 512;
  constexpr int MostSectorsPerCluster = 64;

  const auto letter = DriveLetter(drive);
  struct statfs volume = {};
  if (!letter || statfs(OnHost({*letter}).c_str(), &volume) != 0) return std::nullopt;
  const auto block = static_cast<double>(volume.f_frsize);
  // Kept at 1 or more because it divides below.
  const double total = std::max(static_cast<double>(volume.f_blocks) * block, 1.0);
  double free = static_cast<double>(volume.f_bavail) * block;
  if (free_space_limit_) free = std::min(free, static_cast<double>(*free_space_limit_));

  // Every drive shows as the same number of clusters, which settles the percentage. A cluster's size then follows the
  // bytes that are really free, so that a large drive's last hundredths still count as room.
  const double share = free / total * MostClusters;
  // Less than one sector counts as none. Otherwise there is at least one cluster, and never more
  // clusters than free sectors.
  const double clusters = free < SectorSize ? 0 : std::max(1.0, std::min(share, free / SectorSize));
  const int free_clusters = static_cast<int>(clusters);
  const double sectors = free / SectorSize / std::max(free_clusters, 1);
  // Few clusters may be larger. With 1,000,000 bytes free of 100,000,000,000 there is one cluster,
  // which may have up to 32767 sectors and gets 1953.
  const int most_sectors = std::max(MostSectorsPerCluster, static_cast<int>(MostClusters) / std::max(free_clusters, 1));
  return DiskSpace{.FreeClusters = free_clusters,
                   .TotalClusters = MostClusters,
                   .SectorsPerCluster = static_cast<int>(std::clamp<double>(sectors, 1, most_sectors)),
                   .BytesPerSector = SectorSize};
}

// The current drive's letter, then each directory that is not a top, followed by a bar.
std::string FileSystem::Position() const {
  // With C: current and at \QV, and D: at \DATA, this gives "CC:\QV|D:\DATA|".
  std::string position{drive_};
  for (char drive = 'A'; const auto& names : directories_) {
    if (!names.empty()) position += Place{drive, names}.Text() + '|';
    ++drive;
  }
  return position;
}

void FileSystem::RestorePosition(std::string_view position) {
  if (position.empty()) return;
  drive_ = DriveLetter(position.front()).value_or('C');
  // Position leaves out drives that stand at their top, so all are reset before the listed ones
  // are filled in.
  directories_ = {};
  // Starts after the drive letter. Text without a closing bar is ignored, and no directory is
  // checked for existence.
  for (std::size_t start = 1, bar = 0; (bar = position.find('|', start)) != std::string_view::npos; start = bar + 1) {
    Place place = Locate(position.substr(start, bar - start));
    directories_.at(static_cast<std::size_t>(place.Drive - 'A')) = std::move(place.Names);
  }
}

}  // namespace qv
