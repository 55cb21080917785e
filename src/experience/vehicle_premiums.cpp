/*
 * Turns the slots of each record into premiums and adds them to running totals by risk. Liability
 * goes to the row that the last state record selected, so that record must be added before those
 * that belong to it; damage has no rows. Premiums made from factors are rounded before they are
 * summed, so moving a rounding can change a total.
 */
#include "experience/vehicle_premiums.h"

#include "common/checked.h"
#include "common/rounding.h"

namespace qv::experience {
namespace {

// The premium of a slot that holds it as it is.
float Premium(const CoverageSlot<1>& slot) { return slot.Counts() ? slot.Figures[0] : 0.0F; }

// The premium of a slot that holds its factors.
template <std::size_t Count>
float Premium(const CoverageSlot<Count>& slot) {
  if (!slot.Counts()) return 0;
  float product = 1;
  for (const float factor : slot.Figures) product *= factor;
  return RoundWhole(product);
}

// The slot's Count picks the overload: a single figure is added as it is, several are multiplied
// and rounded.
void AddPremiums(const auto& slots, float& total) {
  for (const auto& slot : slots) total += Premium(slot);
}

// A modification of zero means none; left as it is, it would make the whole divisor zero.
float OneIfZero(float factor) { return factor == 0.0F ? 1.0F : factor; }

}  // namespace

void VehiclePremiums::Add(const AutoCoverageRecord& record) {
  AddPremiums(record.LiabilityPremiums, LiabilityOf(Risk::AllOther));
  AddPremiums(record.LiabilityFactors, LiabilityOf(Risk::AllOther));
  AddPremiums(record.DamageFactors, damage_[Risk::AllOther]);
}

void VehiclePremiums::Add(const AutoVehicleRecord& record) {
  const Risk use = record.IsPublic() ? Risk::Public : Risk::AllOther;
  for (const auto& slot : record.LiabilityFactors) {
    if (!slot.Counts()) continue;
    const auto [rate, factor, primary, secondary, last] = slot.Figures;
    // Zone rating takes precedence over public use. Figures of 200, 1.5, 1, 0.25 and 0.8 give 200
    // * 1.5 * 1.25 * 0.8 = 300.
    LiabilityOf(record.IsZoneRated() ? Risk::Zone : use) += RoundWhole(rate * factor * (primary + secondary) * last);
  }
  LiabilityOf(Risk::AllOther) += Premium(record.LiabilityPremium);

  for (const auto& slot : record.ModifiedDamage) {
    if (!slot.Counts()) continue;
    const auto [premium, first, second, third] = slot.Figures;
    // Dividing takes the modifications back out: 990 with 1.1, 0 and 0 gives 900. Zone rating
    // plays no part in damage.
    damage_[use] += RoundWhole(Divide(premium, OneIfZero(first) * OneIfZero(second) * OneIfZero(third)));
  }
  AddPremiums(record.DamagePremiums, damage_[Risk::AllOther]);
}

void VehiclePremiums::Add(const GarageDamageRecord& record) {
  AddPremiums(record.DamageFactors, damage_[Risk::AllOther]);
  if (!record.Layered.Counts()) return;
  const auto [first, second, overall] = record.Layered.Figures;
  float layers = 0;
  for (const RatedValue& layer : record.Layers)
    layers += RoundWhole(layer.Value / 100.0F * layer.Rate * first * second);
  damage_[Risk::AllOther] += RoundWhole(overall * layers);
}

void VehiclePremiums::Add(const GarageCoverageRecord& record) {
  AddPremiums(record.LiabilityPremiums, LiabilityOf(Risk::AllOther));
  AddPremiums(record.LiabilityFactors, LiabilityOf(Risk::AllOther));
  for (const auto& slot : record.DamageFactors) {
    if (!slot.Counts()) continue;
    const auto [first, second, third, last] = slot.Figures;
    // Rounded before the last factor and again after it; a single rounding could give another
    // premium.
    damage_[Risk::AllOther] += RoundWhole(RoundWhole(first * second * third) * last);
  }
}

void VehiclePremiums::Add(const GarageLocationRecord& record) {
  LiabilityOf(Risk::AllOther) += Premium(record.LiabilityFactors);
  if (!record.DamageFactors.Counts()) return;
  const auto [first, second] = record.DamageFactors.Figures;
  for (const RatedValue& value : record.Values) {
    // The rate is for each 100: a value of 50000 with factors 1 and 0.5 and a rate of 2 adds 500.
    damage_[Risk::AllOther] += RoundWhole(value.Value * first * second * value.Rate / 100.0F);
  }
}

}  // namespace qv::experience
