// One run of the rating program.
#pragma once

#include <optional>

#include "glrating/library/session.h"
#include "glrating/rate_book.h"
#include "glrating/rating_build.h"

namespace qv::gl {

// What the error box says was going on. A step that fails is abandoned, and the next one runs.
enum class RatingStep {
  CheckMultipliers = 100,
  IncreasedLimits = 200,
  Deductibles = 210,
  BatchLoop = 300,
  LoadLine = 310,
  RateLine = 320,
  SaveLine = 330,
  SettleLine = 400,
  Totals = 410,
  RateOverride = 500,
  MiscCoverages = 600,
  OutputMenu = 700,
  Worksheet = 710,
  SaveLineFile = 800,
  SavePolicyFile = 810,
};

// The class table, the rate files and the multiplier file of the revision.
class InstalledRateBook : public RateBook {
 public:
  InstalledRateBook(Session& session, const RatingBuild& build) : session_(session), build_(build) {}

  std::optional<ClassTableEntry> FindClass(float class_code) override;
  std::optional<ClassRateRecord> FindRates(RateType type, Subline subline, float class_code) override;
  std::optional<float> FindMultiplier(int territory, int position) override;

 private:
  Session& session_;
  const RatingBuild& build_;
  std::optional<ClassRateTableFile> class_table_;
};

struct RatingRun : Session {
  RatingRun(qv::Machine& machine, const RatingBuild& build) : Session(machine, "RBA"), Build(build) {}

  const RatingBuild& Build;
  InstalledRateBook Rates{*this, Build};
};

}  // namespace qv::gl
