// A general liability manual: the rules of every state, followed by the pages of one. See docs/formats/tables.md.
#pragma once

#include <string>
#include <string_view>

#include "glrating/library/rating_tables.h"
#include "standins/table.h"

namespace qv::standins {

// The step table that lists the limits on offer.
inline constexpr int LimitListTable = 16;

// The years for which the transition bounds are filed.
inline constexpr int TransitionYears = 5;

// The files of one edition, which differ from its manual only in their extensions.
struct EditionFiles {
  explicit EditionFiles(std::string_view manual);

  std::string Classes;
  std::string Rates;  // A column for each territory's premises, then one for products.
  std::string ProtectiveRates;
  std::string Bounds;
  std::string TerritoryBounds;
};

struct Manual {
  std::string RatingProgram;
  std::string EntryProgram;
  bool HasSurcharge = false;
  gl::RatingTables Tables;  // Complete, but for the counts of the rate files' entries.
};

float ReadClassCode(const Row& row);  // From the column "code".

// The two are one file once they have been installed.
Manual ReadManual(const TableFile& rules, const TableFile& state_pages);

}  // namespace qv::standins
