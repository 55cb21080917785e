#pragma once

#include "experience/experience_line.h"
#include "experience/vehicle_line_files.h"

namespace qv::experience {

// Adds up the current premiums of the automobile or garage lines, record by record and state after state.
class VehiclePremiums {
 public:
  void Add(const AutoStateRecord& record) { SelectRow(record.NoFault); }
  void Add(const AutoCoverageRecord& record);
  void Add(const AutoVehicleRecord& record);

  void Add(const GarageStateRecord& record) { SelectRow(record.NoFault); }
  void Add(const GarageDamageRecord& record);
  void Add(const GarageCoverageRecord& record);
  void Add(const GarageLocationRecord& record);

  const ByRisk<ByPremiumRow<float>>& Liability() const { return liability_; }
  const ByRisk<float>& PhysicalDamage() const { return damage_; }

 private:
  // The row holds until the next state record, even into a file that has none.
  void SelectRow(float no_fault) { row_ = no_fault != 0.0F ? PremiumRow::NoFault : PremiumRow::OtherStates; }
  float& LiabilityOf(Risk risk) { return liability_[risk][row_]; }

  PremiumRow row_ = PremiumRow::OtherStates;
  ByRisk<ByPremiumRow<float>> liability_;
  ByRisk<float> damage_;
};

}  // namespace qv::experience
