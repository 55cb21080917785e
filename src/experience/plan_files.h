// Finding a rating plan among those installed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/work_record.h"
#include "platform/file_system.h"
#include "policystore/plan_records.h"

namespace qv::experience {

struct PlanFiles {
  std::string PlanIndexName;
  std::string PlanFileName;
  PlanIndexHeader Header{};
};

// The two names that the revision list gives; both empty when it has no entry for the program.
PlanFiles FindRevisionEntry(const FileSystem& files, const Drives& drives);

PlanIndexHeader ReadPlanIndexHeader(const FileSystem& files, const Drives& drives, std::string_view index_name);

// Looks plans up on the program drive.
class PlanLookup {
 public:
  PlanLookup(const FileSystem& files, const Drives& drives, const PlanFiles& plans)
      : files_(files), drive_(drives.Program), plans_(plans) {}

  // The state's latest revision that is in effect at inception, its key and id without blanks. An index that cannot be
  // read has none.
  std::optional<RatingPlanIndexRecord> FindRatingPlan(std::string_view state, LineCode lines,
                                                      std::string_view inception) const;

  std::optional<PlanFileRecord> ReadPlanRecord(std::string_view key) const;

 private:
  const FileSystem& files_;
  std::string drive_;
  const PlanFiles& plans_;
};

}  // namespace qv::experience
