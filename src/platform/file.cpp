/*
 * Wraps one file descriptor with reads, writes, records, region locks and closing, and turns
 * system failures into RunError. Positions are passed with each read and write, so those calls
 * share no file position; Append alone moves it. The watcher hears of an operation before the
 * system call and can stop it by throwing. The object owns its descriptor: moving hands it over,
 * and the destructor closes what is left.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/system_call.h"

namespace qv {
namespace {

std::int64_t RecordOffset(std::int64_t number, std::size_t size, std::string_view name) {
  // Records start at 1, so record 3 of 128 bytes lies at offset 256. The product is taken in 64
  // bits, as it can pass the range of int.
  if (number < 1 || number > INT32_MAX) throw RunError(ErrorNumber::BadRecordNumber, name);
  return (number - 1) * static_cast<std::int64_t>(size);
}

}  // namespace

File::File(int descriptor, std::string name, std::shared_ptr<FileWatcher> watcher)
    : descriptor_(descriptor), name_(std::move(name)), watcher_(std::move(watcher)) {}

// The member initialisers have already made this one not open, so the assignment finds nothing to
// close.
File::File(File&& other) noexcept { *this = std::move(other); }

File& File::operator=(File&& other) noexcept {
  if (this == &other) return *this;
  if (IsOpen()) close(descriptor_);
  descriptor_ = std::exchange(other.descriptor_, -1);
  name_ = std::move(other.name_);
  watcher_ = std::move(other.watcher_);
  return *this;
}

File::~File() {
  if (IsOpen()) close(descriptor_);
}

std::int64_t File::Size() const {
  struct stat status = {};
  Checked(name_, [&] { return fstat(descriptor_, &status); });
  return status.st_size;
}

std::size_t File::ReadAt(std::int64_t offset, std::span<char> buffer) const {
  Announce(FileOperation::Read);
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    const std::span<char> rest = buffer.subspan(filled);
    // pread may deliver less than was asked before the end of the file, so the loop goes on until
    // the buffer is full or a read gives 0.
    const ssize_t count = Checked(name_, [&] { return pread(descriptor_, rest.data(), rest.size(), offset); });
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
    offset += count;
  }
  return filled;
}

std::string File::ReadAt(std::int64_t offset, std::size_t size) const {
  std::string bytes(size, '\0');
  bytes.resize(ReadAt(offset, bytes));
  return bytes;
}

// The size is taken first; bytes that another writer adds after that are not included.
std::string File::ReadAll() const { return ReadAt(0, static_cast<std::size_t>(Size())); }

void File::WriteAt(std::int64_t offset, std::string_view bytes) {
  Announce(FileOperation::Write);
  while (!bytes.empty()) {
    const ssize_t count = Checked(name_, [&] { return pwrite(descriptor_, bytes.data(), bytes.size(), offset); });
    if (count == 0) throw RunError(ErrorNumber::DiskFull, name_);
    bytes.remove_prefix(static_cast<std::size_t>(count));
    offset += count;
  }
}

void File::Append(std::string_view bytes) {
  Announce(FileOperation::Write);
  // Sets the position for a descriptor opened without O_APPEND; with that flag the kernel finds
  // the end itself at each write.
  Checked(name_, [&] { return lseek(descriptor_, 0, SEEK_END); });
  if (!WriteWhole(descriptor_, bytes)) throw SystemError(errno, name_);
}

void File::Truncate(std::int64_t size) {
  Announce(FileOperation::Write);
  Checked(name_, [&] { return ftruncate(descriptor_, size); });
}

std::string File::ReadRecord(std::int64_t number, int size) const {
  // The zeros stay wherever ReadAt finds no bytes, which is how a record past the end comes out as
  // zeros.
  std::string record(static_cast<std::size_t>(size), '\0');
  ReadAt(RecordOffset(number, record.size(), name_), record);
  return record;
}

void File::WriteRecord(std::int64_t number, std::string_view bytes) {
  WriteAt(RecordOffset(number, bytes.size(), name_), bytes);
}

// 300 bytes in records of 128 count as 2. `size` must not be zero.
int File::RecordCount(int size) const { return static_cast<int>(Size() / size); }

void File::LockRegion(std::int64_t offset, std::int64_t size) {
  if (!Lock(F_OFD_SETLKW, offset, size)) throw RunError(ErrorNumber::PermissionDenied, name_);
}

bool File::TryLockRegion(std::int64_t offset, std::int64_t size) { return Lock(F_OFD_SETLK, offset, size); }

void File::UnlockRegion(std::int64_t offset, std::int64_t size) noexcept {
  RegionLock(descriptor_, F_OFD_SETLK, F_UNLCK, offset, size);
}

bool File::Lock(int command, std::int64_t offset, std::int64_t size) {
  if (RegionLock(descriptor_, command, F_WRLCK, offset, size)) return true;
  // A write lock needs a descriptor open for writing and fails with EBADF otherwise; a file open
  // for reading gets a shared lock instead.
  if (errno == EBADF && RegionLock(descriptor_, command, F_RDLCK, offset, size)) return true;
  if (errno == EAGAIN || errno == EACCES) return false;
  throw SystemError(errno, name_);
}

void File::Sync() {
  Announce(FileOperation::Sync);
  Checked(name_, [&] { return fsync(descriptor_); });
}

void File::Close() {
  if (!IsOpen()) return;
  // Should the watcher throw below, the destructor of `closing` still closes the descriptor.
  File closing = std::move(*this);  // Whatever happens next, this one is no longer open.
  closing.Announce(FileOperation::Close);
  // The descriptor is given up before the call, so that the destructor does not close the same
  // number again after a failure. On Linux it is released even when close reports EINTR.
  if (close(std::exchange(closing.descriptor_, -1)) != 0 && errno != EINTR) {
    throw SystemError(errno, closing.name_);
  }
}

void File::Announce(FileOperation operation) const {
  // Either the pointer or the function it points to may be empty.
  if (watcher_ && *watcher_) (*watcher_)(operation, name_);
}

}  // namespace qv
