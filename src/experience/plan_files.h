// The installed rating plans. See docs/formats/plan-index.md and plan-data.md.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/dates.h"
#include "common/states.h"
#include "common/work_record.h"
#include "experience/lines.h"
#include "experience/plan_data.h"
#include "platform/file_system.h"

namespace qv::experience {

inline constexpr int PlanKeyWidth = 10;

// The index knows the states, and after them the insurer.
inline constexpr int PlanStateCount = StateCount + 1;
std::vector<std::string> StateNames();
std::vector<std::string> StateCodes();

struct RatingPlanIndexRecord {
  static constexpr int Size = 38;

  std::string State;
  experience::LineCode LineCode{};
  Date Effective;
  std::int16_t DeductibleFactor = 0;  // In thousandths; 0 stands for 1.
  std::string PlanKey;
  std::string PlanId;

  void Layout(auto& record) {
    record.Text(1, 2, State);
    record.Int16(3, LineCode);
    record.Int16(5, Effective.Month);
    record.Int16(7, Effective.Day);
    record.Int16(9, Effective.Year);
    record.Int16(13, DeductibleFactor);
    record.Text(19, PlanKeyWidth, PlanKey);
    record.Text(29, PlanKeyWidth, PlanId);
  }
};

struct PlanFileRecord {
  static constexpr int Size = 1920;

  std::string Key;
  std::string Name;
  std::int16_t MaximumSchedulePercent = 0;
  PlanData Data;

  void Layout(auto& record) {
    record.Text(1, PlanKeyWidth, Key);
    record.Text(11, PlanKeyWidth, Name);
    record.Int16(21, MaximumSchedulePercent);
    record.Text(23, PlanData::Size, Data.Bytes);
  }
};

// The number of each state's first index record, or 0.
using PlanIndexHeader = std::array<std::int16_t, PlanStateCount>;

struct PlanFiles {
  std::string PlanIndexName;
  std::string PlanFileName;
  PlanIndexHeader Header{};
};

// The index serves every edition of the program, so its name has no edition's digits.
std::string SharedIndexName(std::string_view listed_name);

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

// For the installer: the whole index, with the state table. A state's records keep their order.
std::string EncodePlanIndex(const std::vector<RatingPlanIndexRecord>& records);

}  // namespace qv::experience
