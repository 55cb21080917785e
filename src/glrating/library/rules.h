// Small rules that both programs rate by.
#pragma once

#include <optional>
#include <string>

#include "glrating/library/rating_tables.h"
#include "glrating/library/shared_state.h"

namespace qv::gl {

// An operator's override is stored negative. It survives a recomputation unless that is forced, agrees with it, or
// gives an override of its own.
float KeepOverride(float stored, float computed, bool force);

// Three decimals up to 0.249, two up to 9.99, one up to 99.99 and none above.
float RoundRate(float rate);
float RoundWholeAtLeastOne(float value);

// What one unit of exposure is, by basis code 1 to 8. Any other code is error 9.
float BasisDivisor(int basis_code);

// The classes whose exposure above a threshold is rated in the second chain.
bool IsSpecialClassCode(float class_code);
// Those of them whose exposure is a number of things; that of the others is a cost.
bool IsRatedByCount(float class_code);

// Either of the two exclusions that bring a rate deduction.
bool HasBit7Or8(FlagWord exclusions);

// Which of a class's four loss costs a line is rated with.
int RatingColumn(Subline subline, RatingBasis basis);

// The year in the claims-made program, 1 to 5, from two texts that end in two-digit years.
std::int16_t MaturityYear(std::string_view policy_date, std::string_view claims_made_since);

// The experience and schedule modifications add up; the other factors multiply.
float FactorProduct(const RmfFactors& factors);
float SelectedFactorProduct(const RmfFactors& factors, FlagWord selection);

// The special combined minimum premium of a class that has one.
std::optional<float> LookupTableFactor(const ClassFactorTable& table, float class_code);

// The position, from 1, of a city territory and of a class that is rated by such territories.
std::optional<int> FindInSortedIntegers(int key, const Table<std::int16_t, 100, 1>& table, int count);
std::optional<int> FindAmongThree(float value, const Table<float, 3, 1>& table);

void TestTerritoryClass(const RatingTables& tables, ClassLine& line);

// The whole of a batch row as a work copy.
CurrentLine CurrentLineOf(const ClassLine& line);

// "(05)"
std::string StateCodeText(int code);

}  // namespace qv::gl
