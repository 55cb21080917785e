// The factors that follow from a coverage's limits and deductibles, read from the step tables.
#pragma once

#include <cstdint>
#include <vector>

#include "glrating/library/shared_state.h"

namespace qv::gl {

using LimitValueList = std::vector<int>;

// The amounts on offer for the first or the second limit of a group, in thousands.
LimitValueList FirstLimitAmounts(const StepTables& steps, const LimitGroup& group);
LimitValueList SecondLimitAmounts(const StepTables& steps, const LimitGroup& group);

// The step table of a premises or products deductible, and the amounts that it offers, in tens.
std::int16_t DeductibleTable(Subline subline, DeductibleKind kind);
LimitValueList DeductibleAmounts(const StepTables& steps, int table);

// The position of an amount, from 1; one past the list when it is missing.
struct LimitColumn {
  std::int16_t Position = 0;
  Lookup Listed{};
};
LimitColumn FindLimitColumn(const LimitValueList& list, int amount);

// Gives a deductible the factors and the code of its column of the table, overrides aside.
void TakeListedDeductible(const StepTables& steps, Subline subline, Deductible& deductible, bool force);

// The minimum premium, before its factors, of a limit level 1 to 3.
float TableMinimumRate(const StepTables& steps, Subline subline, int limit_level);

// Works out the increased limits factors of every subline in force. Limits that the tables lack keep their factors.
void LookUpIncreasedLimits(GlSharedState& state);

// The same for the deductibles of premises and products.
void LookUpDeductibles(GlSharedState& state);

}  // namespace qv::gl
