/*
 * Works out the small decisions that rating rests on: rounding, overrides, factor products, table
 * searches and the test for classes rated by city territory. The functions keep no state between
 * calls. Most return a value, but TestTerritoryClass stores its result in the line, where the rate
 * look-up reads it.
 */
#include "glrating/library/rules.h"

#include <algorithm>
#include <cmath>

#include "common/checked.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "common/text.h"

namespace qv::gl {

// With -1.25 stored, a computed 1.1 leaves -1.25 in place, while a computed 1.25 or -1.3 takes
// over. A stored zero or positive value is no override.
float KeepOverride(float stored, float computed, bool force) {
  constexpr float Tolerance = 0.00001F;
  const bool stands =
      stored < -Tolerance && !force && std::abs(std::abs(stored) - computed) > Tolerance && computed >= 0;
  return stands ? stored : computed;
}

float RoundRate(float rate) {
  const float size = std::abs(rate);
  // The sign plays no part in choosing the decimals. A rate of 9.995 is above 9.99 and becomes
  // 10.0, and 0.2494 becomes 0.25.
  if (size > 99.99F) return RoundToWhole(rate);
  if (size > 9.99F) return Round1(rate);
  if (size > 0.249F) return Round2(rate);
  return Round3(rate);
}

// 0.3 rounds to 0 and gains 1; zero itself also becomes 1.
float RoundWholeAtLeastOne(float value) { return RoundWhole(value) + (std::abs(value) < 0.5F ? 1.0F : 0.0F); }

float BasisDivisor(int basis_code) {
  constexpr Table<float, 8, 1> Divisors{{1, 1, 10, 100, 1'000, 10'000, 100'000, 1'000'000}};
  return Divisors[basis_code];
}

bool IsRatedByCount(float class_code) { return class_code == 27111 || class_code == 27112; }

bool IsSpecialClassCode(float class_code) {
  return class_code == 16291 || class_code == 16292 || IsRatedByCount(class_code);
}

bool HasBit7Or8(FlagWord exclusions) { return exclusions.HasAny({7, 8}); }

int RatingColumn(Subline subline, RatingBasis basis) {
  return (subline == Subline::Products ? 2 : 0) + static_cast<int>(basis) - 1;
}

std::int16_t MaturityYear(std::string_view policy_date, std::string_view claims_made_since) {
  // The first year counts as 1: "96" against "94" gives 3, and two equal years give 1.
  const int years = WholeValue(Right(policy_date, 2)) - WholeValue(Right(claims_made_since, 2)) + 1;
  return static_cast<std::int16_t>(std::clamp(years, 1, 5));
}

float FactorProduct(const RmfFactors& factors) {
  // Modifications of 1.10 and 0.95 give 1.05, not 1.045.
  float product =
      factors[rmf::Option] * factors[rmf::FirstOwn] * (factors[rmf::Experience] + factors[rmf::Schedule] - 1);
  for (int k = rmf::Schedule + 1; k < rmf::Product; ++k) product *= factors[k];
  return Round3(product);
}

float SelectedFactorProduct(const RmfFactors& factors, FlagWord selection) {
  // A factor left out counts as 1, which is neutral in the sum too: experience 1.10 alone gives 1
  // - 1 + 1.10.
  const auto selected = [&](int k) { return selection.Has(k) ? factors[k] : 1.0F; };
  float product =
      selected(rmf::Option) * selected(rmf::FirstOwn) * (selected(rmf::Schedule) - 1 + selected(rmf::Experience));
  for (int k = rmf::Schedule + 1; k < rmf::Product; ++k) product *= selected(k);
  return Round3(product);
}

std::optional<float> LookupTableFactor(const ClassFactorTable& table, float class_code) {
  // Installed tables may hold one row more than they count.
  for (int row = 1; row <= table.Count + 1; ++row) {
    if (table.Rows[row].ClassCode == class_code) return table.Rows[row].Thousandths / 1000;
  }
  return std::nullopt;
}

std::optional<int> FindInSortedIntegers(int key, const Table<std::int16_t, 100, 1>& table, int count) {
  for (int low = 1, high = count; low <= high;) {
    const int middle = (low + high) / 2;
    if (table[middle] == key) return middle;
    if (key < table[middle]) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return std::nullopt;
}

std::optional<int> FindAmongThree(float value, const Table<float, 3, 1>& table) {
  for (int position = 1; position <= 3; ++position) {
    if (table[position] == value) return position;
  }
  return std::nullopt;
}

void TestTerritoryClass(const RatingTables& tables, ClassLine& line) {
  const std::optional<int> position = FindAmongThree(line.BatchSingles.ClassCode, tables.TerritoryClasses);
  // Where the city table has no rate for it, the class is rated like any other.
  const std::optional<int> territory =
      FindInSortedIntegers(line.BatchIntegers.Territory, tables.TerritoryList, tables.TerritoryCount);
  // A territory that is not in the list leaves the flag set; CityRate then finds nothing and the
  // class rate stands.
  line.IsTerritoryClass = position && !(territory && tables.TerritoryRates[*position][*territory] == 0);
  // Position 0 means no such class, so the flag must be tested before the position is used as an
  // index.
  line.TerritoryClassPosition = static_cast<std::int16_t>(position.value_or(0));
}

CurrentLine CurrentLineOf(const ClassLine& line) {
  // A copy: changes to it do not reach the line unless they are written back, as TakeRate does
  // with the rate state.
  return {.CurrentIntegers = line.BatchIntegers,
          .CurrentTexts = line.BatchTexts,
          .CurrentSingles = line.BatchSingles,
          .Rate = line.PremiumChain.Premium.Rate,
          .MinimumRate = line.PremiumChain.Minimum.Rate,
          .RateDeduction = line.PremiumChain.Premium.RateDeduction,
          .RateAdjustment = line.PremiumChain.Premium.RateAdjustment};
}

std::string StateCodeText(int code) { return "(" + ZeroPadded(code, 2) + ")"; }

}  // namespace qv::gl
