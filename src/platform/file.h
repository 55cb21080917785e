// An open file. Nothing is buffered, and every failure is a RunError.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace qv {

enum class FileOperation { Open, Read, Write, Sync, Close, Remove, Rename, MakeDirectory, RemoveDirectory };

// Told of each operation, with the full name, before it happens. A test throws a RunError from it to make that one
// fail.
using FileWatcher = std::function<void(FileOperation, std::string_view name)>;

class File {
 public:
  File() = default;  // Not open.
  File(int descriptor, std::string name, std::shared_ptr<FileWatcher> watcher = {});
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();  // Closes in silence: whoever wrote calls Close to hear of a failure.

  bool IsOpen() const { return descriptor_ >= 0; }
  const std::string& Name() const { return name_; }  // In full, as in "C:\QV\QVDF".
  int Descriptor() const { return descriptor_; }
  std::int64_t Size() const;

  // Offsets count from 0. A read is short only at the end of the file; a write is whole or throws.
  std::size_t ReadAt(std::int64_t offset, std::span<char> buffer) const;
  std::string ReadAt(std::int64_t offset, std::size_t size) const;
  std::string ReadAll() const;
  void WriteAt(std::int64_t offset, std::string_view bytes);
  void Append(std::string_view bytes);  // Atomic among machines when opened with OpenMode::Append.
  void Truncate(std::int64_t size);

  // Records count from 1 (below that: error 63). A read past the end gives zeros; a write past it extends the file.
  std::string ReadRecord(std::int64_t number, int size) const;
  void WriteRecord(std::int64_t number, std::string_view bytes);
  int RecordCount(int size) const;  // Whole records only.

  // Waits until no other open file holds any of the region. Closing gives it back too. On a file open for reading
  // only, the lock keeps out writers but not other such readers.
  void LockRegion(std::int64_t offset, std::int64_t size);
  [[nodiscard]] bool TryLockRegion(std::int64_t offset, std::int64_t size);
  void UnlockRegion(std::int64_t offset, std::int64_t size) noexcept;

  void Sync();
  void Close();  // Does nothing when not open.

 private:
  void Announce(FileOperation operation) const;
  bool Lock(int command, std::int64_t offset, std::int64_t size);

  int descriptor_ = -1;
  std::string name_;
  std::shared_ptr<FileWatcher> watcher_;
};

}  // namespace qv
