// The storage system that policies are selected from: where each one lies, and its lock.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "common/installation.h"
#include "platform/machine.h"
#include "policystore/catalog.h"
#include "services/locks.h"

namespace qv::polselect {

// A policy's lock for as long as the utility looks at it or works on it. Only a lock made here is given back.
struct EntryLock {
  LockResult Result = LockResult::Taken;
  LockGuard UnlockCatalogEntry;
};

class SourceSystem {
 public:
  SourceSystem(const Machine& machine, const Installation& installation);

  // Visits every entry in use, in the order of the slots.
  void CatalogFileAccess(const std::function<void(const PolicyDirectoryRecord&)>& visit) const;

  // The directory of the entry's files; nothing when its area is unknown, deleted, offline or not there.
  std::optional<std::string> SetSourceArea(const PolicyDirectoryRecord& entry) const;

  EntryLock LockCatalogEntry(const PolicyDirectoryRecord& entry) const;

  // The names of the policy locks that stand in the catalog directory now; none where no area locks its policies.
  std::set<std::string, std::less<>> ListPolicyLocks() const;

  // Whether another user holds the entry's lock, seen without taking it. Only a lock among those listed is looked at.
  bool IsHeldByAnother(const PolicyDirectoryRecord& entry, const std::set<std::string, std::less<>>& listed) const;

  // The start of the entry's policy file in that directory; empty when there is none.
  std::string LeadingBytes(const PolicyDirectoryRecord& entry, const std::string& directory) const;

 private:
  struct Area {
    std::string AreaPath;
    bool Locked = false;  // Its policies are locked while somebody works on them.
  };

  LockEntry LockOf(const PolicyDirectoryRecord& entry) const;

  const Machine& machine_;
  const Installation& installation_;
  std::map<int, Area> usable_areas_;
};

}  // namespace qv::polselect
