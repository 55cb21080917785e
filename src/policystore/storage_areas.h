// The storage areas: the directories that hold policies, as the path file beside the catalog lists them.
// See docs/formats/path-file.md.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/file_system.h"

namespace qv {

enum class AreaStatus : std::int16_t { None = 0, Deleted = 1, ReadWrite = 2, Offline = 8 };

struct PathFileRecord {
  static constexpr int Size = 128;

  std::int16_t Number = 0;
  std::string Path;
  AreaStatus Status = AreaStatus::None;
  std::int16_t MinimumFreePercent = 0;

  void Layout(auto& record) {
    record.Int16(1, Number);
    record.TrimmedText(3, 64, Path);
    record.Int16(69, Status);
    record.Int16(71, MinimumFreePercent);
  }
};

struct PathFileHeader {
  static constexpr int Size = PathFileRecord::Size;

  std::string DefaultPath;
  std::int16_t LastRecord = 0;
  bool OffersAreas = false;

  void Layout(auto& record) {
    record.TrimmedText(3, 64, DefaultPath);
    record.Int16(71, LastRecord);
    record.Int16(73, OffersAreas);
  }
};

std::string PathFilePath(std::string_view catalog_directory);

// The listed areas; none without a path file.
std::vector<PathFileRecord> ReadStorageAreas(const FileSystem& files, std::string_view catalog_directory);

// How an area's files are to be reached.
enum class AreaAccess {
  ByDrive,     // The area becomes its drive's current directory, and its path is just "X:".
  ByFullPath,  // "X:\AREA\". No current directory moves.
};

struct StorageArea {
  std::int16_t Number = 0;
  std::string Path;
};

// Why an area was passed over.
struct AreaRefusal {
  std::string Path;
  DosError Error = DosError::None;  // Of entering it. None: its volume is too full.
};

// Draws one of the read/write areas that has room; nothing when there is none. A catalog without a path file is its
// own area, number 0.
std::optional<StorageArea> PickStorageArea(FileSystem& files, Random& random, std::string_view catalog_directory,
                                           AreaAccess access, const std::function<void(const AreaRefusal&)>& report);

enum class AreaFault { None, NotListed, Deleted, Offline, InvalidPath };

struct AreaLocation {
  AreaFault Fault = AreaFault::None;
  std::string Path;  // With InvalidPath, as it is listed.
};

// Where the first area of this number lies: in the catalog directory when there is no path file.
AreaLocation LocateStorageArea(FileSystem& files, std::string_view catalog_directory, std::int16_t number,
                               AreaAccess access);

// With less room than this, nothing is stored in an area or unpacked there.
bool HasRoomForPolicy(const FileSystem& files, std::string_view area_path);

}  // namespace qv
