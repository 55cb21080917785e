/*
 * Works out statuses, thresholds, names and modification factors from what it is given, and asks
 * the operator nothing. Overridden factors are stored negative. RefreshOptionFactors lets
 * KeepOverride decide whether they stay and ends in FactorProducts, which carries the mark on into
 * the products.
 */
#include "glentry/rules.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <utility>

#include "common/checked.h"
#include "common/rounding.h"
#include "common/text.h"
#include "glrating/library/rules.h"

namespace qv::glentry {
namespace {

namespace rmf = gl::rmf;

constexpr int ProductsItem = 6;  // the last to multiply the premises rate, and the only one to multiply products
constexpr std::array<std::pair<int, int>, 2> RivalItems{{{0, 1}, {7, 8}}};

// 1.25 becomes 1250. Factors above 32.767 do not fit the 16 bits.
std::int16_t Thousandths(float factor) { return ToInt16(Round3(factor) * 1000); }

}  // namespace

// The question is left out in a single case: the switch holds 3 and the line has been rated.
bool AsksMinimumChoice(std::int8_t fresh_rates_switch, LineStatus settings) {
  constexpr std::int8_t KeepRatedChoice = 3;
  return fresh_rates_switch != KeepRatedChoice || !IsLineRated(settings);
}

void DropDeductiblesWithoutTable(GlSharedState& state) {
  for (gl::Deductible& deductible : state.LimitTables) {
    if (deductible.Basis == gl::BasisWithoutTable) deductible.Kind = gl::DeductibleKind::None;
  }
}

LineStatus NewLineStatus(std::int8_t fresh_rates_switch) {
  // ~x equals -x - 1, so -1 gives status 1, 0 gives 2 and 1 gives 3.
  return static_cast<LineStatus>(std::abs(~fresh_rates_switch) + 1);
}

// Any number below 138 counts as Manhattan, zero included. 138, 139, 180 and those above 199 have
// no borough and give an empty name.
std::string_view BoroughName(int territory) {
  if (territory < 138) return "Manhattan";
  if (territory >= 140 && territory <= 161) return "Brooklyn";
  if (territory >= 162 && territory <= 179) return "Queens";
  if (territory >= 181 && territory <= 198) return "Bronx";
  return territory == 199 ? "Richmond" : "";
}

// Both ends of a range belong to it, and where ranges overlap the first one wins.
gl::FormCode CodeRangeIndex(float class_code, const gl::Table<gl::CodeRange, gl::FormCodeCount>& ranges) {
  for (int index = 0; index < gl::FormCodeCount; ++index) {
    if (ranges[index].Low <= class_code && class_code <= ranges[index].High) return static_cast<gl::FormCode>(index);
  }
  return gl::FormCode::Miscellaneous;
}

// Positions count from 1 and 0 means not found: "bc" in "ABC" gives 2. An empty text gives 0 even
// for an empty pattern.
int SearchNoCase(std::string_view text, std::string_view pattern) {
  const std::size_t found = ToUpper(text).find(ToUpper(pattern));
  return text.empty() || found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

float ExposureThreshold(float class_code) { return gl::IsRatedByCount(class_code) ? 100 : 1'000'000; }

void RefreshOptionFactors(GlSharedState& state) {
  const gl::PolicyIntegers& policy = state.PolicyIntegers;
  const auto refresh = [&](int factor, float computed) {
    state.RmfFactors[factor] = gl::KeepOverride(state.RmfFactors[factor], computed, state.ForceRecompute);
  };
  refresh(rmf::Option, state.OptionFactorTable[policy.RatingOption][policy.SubOption]);
  // Without a basis factor in this section, the computed deviation is 1.
  refresh(rmf::Deviation,
          state.BasisFactorInRmf ? state.BasisFactorTable[0][static_cast<int>(state.FixedOptionSwitch)] : 1);
  FactorProducts(state);
}

void FactorProducts(GlSharedState& state) {
  gl::RmfFactors& factors = state.RmfFactors;
  // Two overrides would cancel each other's sign, and the products would no longer look overridden.
  const float sign = factors[rmf::Option] < 0 && factors[rmf::Deviation] < 0 ? -1 : 1;
  // With -0.9 and -1.1 and the other factors at 1, the product is 0.99 and the sign makes it
  // -0.99. A single override turns the product negative by itself.
  factors[rmf::Product] = sign * gl::FactorProduct(factors);
  state.PremiumSummary.JudgmentModification = sign * gl::SelectedFactorProduct(factors, state.JudgmentFactors);
  state.PremiumSummary.MinimumModification = sign * gl::SelectedFactorProduct(factors, state.MinimumFactors);
}

bool HasFactor(int item) { return !gl::HasBit7Or8({item}); }

// Clears both items of a rival pair before setting the chosen one: choosing 1 while 0 is on leaves
// 1 alone. An item outside the pairs is simply added.
void ChooseOptionalItem(FlagWord& items, int item) {
  for (const auto& [first, second] : RivalItems) {
    if (item == first || item == second) items &= ~FlagWord{first, second};
  }
  items.Set(item);
}

// Items not chosen count as 1. With item 0 at 900 and item 6 at 1100, premises get 0.9 times 1.1,
// stored as 990, and products get 1100.
void MultiplyOptionalItems(FlagWord items, gl::PolicyFactorIntegers& factors) {
  const auto factor = [&](int item) { return items.Has(item) ? static_cast<float>(factors.Items[item]) / 1000 : 1; };
  float product = 1;
  for (int item = 0; item <= ProductsItem; ++item) product *= factor(item);
  factors.PremisesFactor = Thousandths(product);
  factors.ProductsFactor = Thousandths(factor(ProductsItem));
}

float TargetFactor(const gl::PremiumTotals& premium, float factor_now, float target) {
  if (premium.Sublines == 0) return std::numeric_limits<float>::max();  // No factor is high enough.
  // The miscellaneous premium does not move with the factor, so it comes off the target first. For
  // a target of 1000 with 100 miscellaneous, 600 in sublines and a factor of 1.2, the result is
  // 900 * 1.2 / 600 = 1.8.
  return Round3((target - premium.Miscellaneous) * factor_now / premium.Sublines);
}

}  // namespace qv::glentry
