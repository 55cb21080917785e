// The free list QVFREE: the catalog slots that may be handed out. See docs/formats/catalog.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/file_system.h"

namespace qv {

// Only one machine at a time has it open, which is what keeps two from taking the same slot.
class FreeList {
 public:
  static constexpr int RefillCount = 256;

  // Waits for as long as another machine holds the list.
  static FreeList OpenFreeList(const FileSystem& files, std::string_view catalog_directory, int lock_mode);

  // The slot that is next in turn; nothing when the list has run dry.
  std::optional<std::int32_t> Top() const;
  void Pop();
  void Push(std::int32_t slot);

  // Refills the list with the slots just past the end of a catalog, the lowest on top.
  void RebuildFreeList(std::int32_t catalog_slots);

  void Close() { file_.Close(); }

 private:
  explicit FreeList(File file);
  void SetCount(int count);

  File file_;
  int count_ = 0;
};

// Opens a file that machines take turns with, trying again without limit while another has it.
File AwaitTurn(const FileSystem& files, std::string_view path, Sharing sharing);

}  // namespace qv
