// Rates are stated on the premium base of their revision. These carry an amount from one base to another.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "glrating/library/rating_tables.h"

namespace qv::gl {

inline constexpr std::int32_t LatestDate = std::numeric_limits<std::int32_t>::max();

// Year x 100 + month of a text such as "04-94", "94-04" or "s04-94". A two-digit year is of the 1900s.
std::int32_t ParseMonthYear(std::string_view text);

// The factors in force at a date; both 0 before the table's first.
PremiumBaseFactorRecord FindPremiumBaseFactors(const PremiumBaseFactorTable& table, std::int32_t date);

// A premises line of period 1 takes the first factor, any other line the second. Both round to three decimals.
float ApplyPremiumBaseFactor(Subline subline, float amount, int period, const PremiumBaseFactorTable& table,
                             std::int32_t date = LatestDate);
float RemovePremiumBaseFactor(Subline subline, float amount, int period, const PremiumBaseFactorTable& table,
                              std::int32_t date);  // Error 11 before the table's first date.

}  // namespace qv::gl
