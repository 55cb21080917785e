/*
 * Holds the fixed traits of the five lines in one constant table and hands out references to its
 * rows.
 */
#include "experience/lines.h"

namespace qv::experience {
namespace {

constexpr std::array OneKind{Risk::AllOther};
constexpr std::array WithPublic{Risk::AllOther, Risk::Public};
constexpr std::array WithZoneAndPublic{Risk::Public, Risk::Zone, Risk::AllOther};

// Rows follow the order of the Line values from GeneralLiability on. Line::None has no row, so
// TraitsOf must not be called with it.
constexpr ByLine<LineTraits> Traits{{{
    {"General Liability", LineCode::GeneralLiability, Coverage::GeneralLiability, OneKind, 110},
    {"Automobile Liability", LineCode::Liability, Coverage::CommercialAuto, WithZoneAndPublic, 55},
    {"Automobile Physical Damage", LineCode::PhysicalDamage, Coverage::CommercialAuto, WithPublic, 60},
    {"Garage Liability", LineCode::Liability, Coverage::Garage, OneKind, 55},
    {"Garage Physical Damage", LineCode::PhysicalDamage, Coverage::Garage, OneKind, MostLosses},
}}};

}  // namespace

const LineTraits& TraitsOf(Line line) { return Traits[line]; }

}  // namespace qv::experience
