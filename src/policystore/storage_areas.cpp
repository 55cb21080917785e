/*
 * Picks a storage area at random among those with room, or finds one by its number, from the path
 * file beside the catalog. ReadPathFile reads that file afresh for each call, so nothing is kept
 * between calls. Picking tests free space, while locating tests only status and reachability. With
 * AreaAccess::ByDrive both also change a drive's current directory, and the "X:" they return means
 * the area only as long as that directory stays.
 */
#include "policystore/storage_areas.h"

#include <algorithm>
#include <vector>

#include "common/checked.h"
#include "common/layout.h"
#include "common/text.h"
#include "platform/dos_path.h"
#include "services/dos_calls.h"

namespace qv {
namespace {

constexpr std::int64_t PolicyRoom = 50'000;
constexpr int DrawRange = 32767;

struct PathFile {
  PathFileHeader Header;
  std::vector<PathFileRecord> Records;  // The header among them: it stands for area 0, at the default path.
};

std::optional<PathFile> ReadPathFile(const FileSystem& files, std::string_view catalog_directory) {
  const std::string path = PathFilePath(catalog_directory);
  if (!files.Exists(path)) return std::nullopt;

  const File file = files.Open(path, OpenMode::Read);
  PathFile contents{ReadRecord<PathFileHeader>(file, 1)};
  // The header's count is capped by the records really in the file, so a file cut short gives
  // fewer areas instead of a read past its end.
  const int last = std::min<int>(contents.Header.LastRecord, file.RecordCount(PathFileRecord::Size));
  for (int number = 1; number <= last; ++number) {
    PathFileRecord& record = contents.Records.emplace_back(ReadRecord<PathFileRecord>(file, number));
    record.Path = Trim(record.Path);
  }
  return contents;
}

std::string PathOfArea(const PathFileRecord& area, AreaAccess access) {
  return access == AreaAccess::ByDrive ? ToUpper(Left(area.Path, 2)) : JoinPath(area.Path, "");
}

DosError Enter(FileSystem& files, const PathFileRecord& area) {
  // A path without a drive letter is refused before ChangeDir is tried, since ByDrive access needs
  // a drive to name.
  return CharAt(area.Path, 2) == ':' ? ChangeDir(files, area.Path) : DosError::PathNotFound;
}

int FreePercent(const DiskSpace& space) {
  if (space.TotalClusters == 0) return 0;
  // Rounds to the nearest whole percent, halves up: 125 free of 1000 clusters gives (25000 + 1000)
  // / 2000 = 13.
  return (200 * space.FreeClusters + space.TotalClusters) / (2 * space.TotalClusters);
}

std::optional<AreaRefusal> Examine(FileSystem& files, const PathFileRecord& area, AreaAccess access) {
  const DosError error = access == AreaAccess::ByDrive ? Enter(files, area) : DosError::None;
  // The free share must exceed the minimum: at a minimum of 13, a volume at 13 percent is refused,
  // with DosError::None as the sign that space was the reason.
  if (error == DosError::None && FreePercent(GetDiskSpace(files, area.Path)) > area.MinimumFreePercent) {
    return std::nullopt;
  }
  return AreaRefusal{area.Path, error};
}

}  // namespace

std::string PathFilePath(std::string_view catalog_directory) { return JoinPath(catalog_directory, "QVWISO00.PAT"); }

std::vector<PathFileRecord> ReadStorageAreas(const FileSystem& files, std::string_view catalog_directory) {
  return ReadPathFile(files, catalog_directory).value_or(PathFile{}).Records;
}

std::optional<StorageArea> PickStorageArea(FileSystem& files, Random& random, std::string_view catalog_directory,
                                           AreaAccess access, const std::function<void(const AreaRefusal&)>& report) {
  const std::optional<PathFile> path_file = ReadPathFile(files, catalog_directory);
  if (!path_file) return StorageArea{0, std::string(catalog_directory)};
  if (!path_file->Header.OffersAreas) return std::nullopt;

  std::vector<const PathFileRecord*> offered;
  // Starts past the header record, so area 0 is never drawn once there is a path file.
  for (std::size_t index = 1; index < path_file->Records.size(); ++index) {
    if (path_file->Records[index].Status == AreaStatus::ReadWrite) offered.push_back(&path_file->Records[index]);
  }
  // A refused area leaves a null in its slot and the list keeps its length. With three areas and
  // the second refused, a draw of 4 gives slot 1 again and is simply repeated, without a second
  // report. `remaining` counts the slots not yet null, which ends the loop once all are refused.
  for (int remaining = Length(offered); remaining > 0;) {
    const PathFileRecord*& area = At(offered, random.Below(DrawRange) % Length(offered));
    if (area == nullptr) continue;
    const std::optional<AreaRefusal> refusal = Examine(files, *area, access);
    if (!refusal) return StorageArea{area->Number, PathOfArea(*area, access)};
    report(*refusal);
    area = nullptr;
    --remaining;
  }
  return std::nullopt;
}

AreaLocation LocateStorageArea(FileSystem& files, std::string_view catalog_directory, std::int16_t number,
                               AreaAccess access) {
  const std::optional<PathFile> path_file = ReadPathFile(files, catalog_directory);
  if (!path_file) return {.Path = std::string(catalog_directory)};

  const auto area = std::ranges::find(path_file->Records, number, &PathFileRecord::Number);
  if (area == path_file->Records.end()) return {AreaFault::NotListed};
  // Only these two statuses bar an area here; picking, in contrast, insists on ReadWrite.
  if (area->Status == AreaStatus::Deleted) return {AreaFault::Deleted};
  if (area->Status == AreaStatus::Offline) return {AreaFault::Offline};

  const bool reachable = access == AreaAccess::ByDrive ? Enter(files, *area) == DosError::None
                                                       : !area->Path.empty() && files.IsDirectory(area->Path);
  if (!reachable) return {AreaFault::InvalidPath, area->Path};
  return {.Path = PathOfArea(*area, access)};
}

bool HasRoomForPolicy(const FileSystem& files, std::string_view area_path) {
  return GetFreeSpace(files, area_path) >= PolicyRoom;
}

}  // namespace qv
