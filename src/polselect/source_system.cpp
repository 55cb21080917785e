#include "polselect/source_system.h"

#include <algorithm>
#include <set>

#include "common/layout.h"
#include "platform/dos_path.h"
#include "policystore/storage_areas.h"
#include "policystore/storage_ids.h"
#include "polselect/matching.h"
#include "services/policy_files.h"

namespace qv::polselect {
namespace {

constexpr int HighestArea = 150;
constexpr int EntriesAtOnce = 256;

bool IsUsable(const PathFileRecord& area) {
  const bool online =
      area.Status != AreaStatus::None && area.Status != AreaStatus::Deleted && area.Status != AreaStatus::Offline;
  return online && area.Number > 0 && area.Number <= HighestArea && !area.Path.empty();
}

}  // namespace

SourceSystem::SourceSystem(const Machine& machine, const Installation& installation)
    : machine_(machine), installation_(installation) {
  const auto add = [&](int number, const std::string& path) {
    if (!machine.Files.IsDirectory(path)) return;
    usable_areas_[number] = {JoinPath(path, ""), LocksPolicies(machine, installation.Options, path)};
  };
  // Area 0 is always the policy drive, never the drive of whichever area the entry before lay in. Like any area, it
  // is skipped when it is not there, since none of its policies can then be read.
  add(0, installation.Drives.PolicyWork);
  std::set<int> listed;  // Of two areas with one number, the first counts.
  for (const PathFileRecord& area : ReadStorageAreas(machine.Files, installation.Drives.System)) {
    if (listed.insert(area.Number).second && IsUsable(area)) add(area.Number, area.Path);
  }
}

void SourceSystem::CatalogFileAccess(const std::function<void(const PolicyDirectoryRecord&)>& visit) const {
  constexpr std::size_t Size = PolicyDirectoryRecord::Size;
  const File catalog = machine_.Files.Open(CatalogPath(installation_.Drives.System), OpenMode::Read);
  PolicyDirectoryRecord entry;
  for (std::int64_t offset = 0;; offset += EntriesAtOnce * Size) {
    const std::string slots = catalog.ReadAt(offset, EntriesAtOnce * Size);
    if (slots.empty()) return;
    for (std::string_view rest = slots; rest.size() >= Size; rest.remove_prefix(Size)) {
      DecodeInto(rest, entry);
      if (entry.IsInUse()) visit(entry);
    }
  }
}

std::optional<std::string> SourceSystem::SetSourceArea(const PolicyDirectoryRecord& entry) const {
  const auto area = usable_areas_.find(entry.StorageArea);
  // An entry whose storage ID is not one is skipped too: its file and lock names could reach beyond its own policy.
  if (area == usable_areas_.end() || !IsStorageId(entry.StorageId)) return std::nullopt;
  return area->second.AreaPath;
}

EntryLock SourceSystem::LockCatalogEntry(const PolicyDirectoryRecord& entry) const {
  if (!usable_areas_.at(entry.StorageArea).Locked) return {};
  const LockEntry lock = LockOf(entry);
  const LockResult result = ClaimLockDir(machine_, lock);
  return {result, result == LockResult::Taken ? LockGuard(machine_, lock) : LockGuard()};
}

std::set<std::string, std::less<>> SourceSystem::ListPolicyLocks() const {
  if (std::ranges::none_of(usable_areas_, [](const auto& area) { return area.second.Locked; })) return {};
  const std::vector<std::string> names = machine_.Files.ListDirectories(installation_.Drives.System + "*.LOK");
  return {names.begin(), names.end()};
}

bool SourceSystem::IsHeldByAnother(const PolicyDirectoryRecord& entry,
                                   const std::set<std::string, std::less<>>& listed) const {
  if (!usable_areas_.at(entry.StorageArea).Locked) return false;
  const LockEntry lock = LockOf(entry);
  return listed.contains(lock.Name) && FindLockHolder(machine_, lock) == LockHolder::Another;
}

LockEntry SourceSystem::LockOf(const PolicyDirectoryRecord& entry) const {
  return PolicyLock(installation_.Drives.System, entry.StorageId, entry.StorageArea, installation_.Options.LockMode);
}

std::string SourceSystem::LeadingBytes(const PolicyDirectoryRecord& entry, const std::string& directory) const {
  try {
    const File file = machine_.Files.Open(directory + PolicyFileName(entry.StorageId), OpenMode::Read);
    return file.ReadAt(0, PolicyTest::LeadingBytes);
  } catch (const RunError& error) {
    // A file whose directory has gone meanwhile is as missing as one that was never there.
    if (error.Number() == ErrorNumber::FileNotFound || error.Number() == ErrorNumber::PathNotFound) return {};
    throw;
  }
}

}  // namespace qv::polselect
