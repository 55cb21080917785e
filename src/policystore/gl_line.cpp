/*
 * Lets code reach the items of a chain, and the chains of a line, by enum value as well as by
 * member name. Both lookups go through tables of member pointers, so the plain structs need no
 * arrays.
 */
#include "policystore/gl_line.h"

#include "common/checked.h"

namespace qv::gl {
namespace {

// Must follow the order of ChainItem: Exposure is 12, so its pointer stands thirteenth. A pointer
// out of place would silently read another amount.
constexpr std::array<float Chain::*, ChainItemCount> ItemsInOrder{
    &Chain::Rate,          &Chain::SublineFactor,     &Chain::RateDeduction,
    &Chain::BasisFactor,   &Chain::IncreasedLimits,   &Chain::Deductible,
    &Chain::YearsFactor,   &Chain::RateAdjustment,    &Chain::FurtherFactor,
    &Chain::AdjustedRate,  &Chain::Modification,      &Chain::ModifiedRate,
    &Chain::Exposure,      &Chain::PremiumAdjustment, &Chain::BasePremium,
    &Chain::PackageFactor, &Chain::Premium,           &Chain::MinimumAdjustment,
    &Chain::FinalPremium,  &Chain::PriorPremium,      &Chain::Change,
    &Chain::ProRataFactor, &Chain::ProRatedPremium};

// Indexed by ChainKind, so the same rule of order holds.
constexpr std::array ChainsInOrder{&PremiumChains::Premium, &PremiumChains::Minimum, &PremiumChains::Second};

}  // namespace

float& Chain::operator[](ChainItem item) { return this->*At(ItemsInOrder, item); }
float Chain::operator[](ChainItem item) const { return this->*At(ItemsInOrder, item); }

Chain& PremiumChains::operator[](ChainKind kind) { return this->*At(ChainsInOrder, kind); }
const Chain& PremiumChains::operator[](ChainKind kind) const { return this->*At(ChainsInOrder, kind); }

}  // namespace qv::gl
