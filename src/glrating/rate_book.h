#pragma once

#include <optional>

#include "glrating/library/class_table.h"
#include "glrating/library/rate_files.h"

namespace qv::gl {

// The figures that the factors look up outside the shared block.
class RateBook {
 public:
  virtual ~RateBook() = default;

  virtual std::optional<ClassTableEntry> FindClass(float class_code) = 0;
  virtual std::optional<ClassRateRecord> FindRates(RateType type, Subline subline, float class_code) = 0;
  // `position` is in the territory's multiplier record.
  virtual std::optional<float> FindMultiplier(int territory, int position) = 0;
};

}  // namespace qv::gl
