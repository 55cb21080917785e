/*
 * Picks the figures that premiums are made from out of fixed-size records, with one size for
 * automobile and one for garage. A record type gives its Size and Code, and its Layout hands
 * positions and fields to whatever record object the caller supplies. Slots and rated values lay
 * themselves out the same way, so a record's Layout is mostly a table of positions.
 * VehiclePremiums takes the figures by their order in the array, so reordering positions here
 * changes the arithmetic there.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// What experience rating reads of the automobile ("O") and garage ("J") line files, which other products write. See
// docs/formats/vehicle-line-files.md.
namespace qv::experience {

// One coverage of a record, and the figures that its premium is made from.
template <std::size_t Count>
struct CoverageSlot {
  std::int16_t Code = 0;
  std::array<float, Count> Figures{};

  // Both ends are included: 2 and 63 count, while 1, 64 and the initial 0 do not. The premium code
  // asks this before it uses Figures, so a slot that fails adds nothing.
  bool Counts() const { return Code >= 2 && Code <= 63; }

  // Figures[i] belongs to positions[i], so the list sets the order of the figures and need not
  // ascend. A list shorter than Count still compiles and leaves the remaining positions at 0, so
  // check every caller when Count changes.
  void Layout(auto& record, int code_position, const std::array<int, Count>& positions) {
    record.Int16(code_position, Code);
    for (std::size_t i = 0; i < Count; ++i) record.Single(positions[i], Figures[i]);
  }
};

inline constexpr int AutoRecordSize = 1792;

struct AutoStateRecord {
  static constexpr int Size = AutoRecordSize;
  static constexpr int Code = 15010;

  float NoFault = 0;

  void Layout(auto& record) { record.Single(815, NoFault); }
};

struct AutoCoverageRecord {
  static constexpr int Size = AutoRecordSize;
  static constexpr int Code = 15020;

  std::array<CoverageSlot<1>, 4> LiabilityPremiums;
  std::array<CoverageSlot<2>, 2> LiabilityFactors;
  std::array<CoverageSlot<2>, 2> DamageFactors;

  void Layout(auto& record) {
    LiabilityPremiums[0].Layout(record, 11, {412});
    LiabilityPremiums[1].Layout(record, 13, {468});
    LiabilityPremiums[2].Layout(record, 19, {631});
    LiabilityPremiums[3].Layout(record, 21, {687});
    LiabilityFactors[0].Layout(record, 27, {978, 1014});
    LiabilityFactors[1].Layout(record, 29, {1038, 1074});
    DamageFactors[0].Layout(record, 43, {1278, 1314});
    DamageFactors[1].Layout(record, 45, {1338, 1374});
  }
};

struct AutoVehicleRecord {
  static constexpr int Size = AutoRecordSize;
  static constexpr int Code = 15004;

  std::string Territory;
  std::int16_t Kind = 0;
  // VehiclePremiums::Add unpacks these in order as a rate, a factor, two figures that it sums, and
  // a last factor.
  std::array<CoverageSlot<5>, 2> LiabilityFactors;
  CoverageSlot<1> LiabilityPremium;
  std::array<CoverageSlot<4>, 2> ModifiedDamage;  // A premium, then three modifications that it includes.
  std::array<CoverageSlot<1>, 2> DamagePremiums;

  // Finds three nines anywhere in the text, so both "00999" and "99900" are zone rated.
  bool IsZoneRated() const { return Territory.find("999") != std::string::npos; }
  bool IsPublic() const { return Kind == 3; }

  void Layout(auto& record) {
    record.Text(163, 5, Territory);
    record.Int16(1214, Kind);
    LiabilityFactors[0].Layout(record, 9, {494, 498, 506, 510, 514});
    LiabilityFactors[1].Layout(record, 11, {550, 554, 562, 566, 570});
    LiabilityPremium.Layout(record, 37, {494});
    // The premium lies after its modifications in the record but must come first in Figures, so
    // 922 stands before 910, 914 and 918.
    ModifiedDamage[0].Layout(record, 29, {922, 910, 914, 918});
    ModifiedDamage[1].Layout(record, 31, {978, 966, 970, 974});
    DamagePremiums[0].Layout(record, 49, {886});
    DamagePremiums[1].Layout(record, 51, {942});
  }
};

inline constexpr int GarageRecordSize = 1536;

struct GarageStateRecord {
  static constexpr int Size = GarageRecordSize;
  static constexpr int Code = 10000;

  float NoFault = 0;

  void Layout(auto& record) { record.Single(1304, NoFault); }
};

// A value, and its rate for each 100.
struct RatedValue {
  float Value = 0;
  float Rate = 0;

  void Layout(auto& record, int value_position, int rate_position) {
    record.Single(value_position, Value);
    record.Single(rate_position, Rate);
  }
};

struct GarageDamageRecord {
  static constexpr int Size = GarageRecordSize;
  static constexpr int Code = 10010;

  std::array<CoverageSlot<3>, 2> DamageFactors;
  CoverageSlot<3> Layered;  // Two factors for each layer, then one for their sum.
  std::array<RatedValue, 3> Layers;

  void Layout(auto& record) {
    DamageFactors[0].Layout(record, 777, {987, 991, 995});
    DamageFactors[1].Layout(record, 779, {1043, 1047, 1051});
    Layered.Layout(record, 815, {923, 927, 959});
    // The values lie 8 apart and the rates 4 apart in a separate run, so each layer needs both
    // positions.
    Layers[0].Layout(record, 931, 1407);
    Layers[1].Layout(record, 939, 1411);
    Layers[2].Layout(record, 947, 1415);
  }
};

struct GarageCoverageRecord {
  static constexpr int Size = GarageRecordSize;
  static constexpr int Code = 10020;

  std::array<CoverageSlot<1>, 2> LiabilityPremiums;
  std::array<CoverageSlot<2>, 2> LiabilityFactors;
  std::array<CoverageSlot<4>, 2> DamageFactors;

  void Layout(auto& record) {
    LiabilityPremiums[0].Layout(record, 9, {106});
    LiabilityPremiums[1].Layout(record, 11, {162});
    LiabilityFactors[0].Layout(record, 25, {628, 664});
    LiabilityFactors[1].Layout(record, 27, {688, 664});
    DamageFactors[0].Layout(record, 41, {928, 932, 936, 964});
    DamageFactors[1].Layout(record, 43, {988, 992, 996, 1024});
  }
};

struct GarageLocationRecord {
  static constexpr int Size = GarageRecordSize;
  static constexpr int Code = 10004;

  CoverageSlot<4> LiabilityFactors;
  CoverageSlot<2> DamageFactors;  // For each of the values.
  std::array<RatedValue, 5> Values;

  void Layout(auto& record) {
    LiabilityFactors.Layout(record, 13, {738, 774, 750, 770});
    DamageFactors.Layout(record, 31, {1274, 1278});
    // Value and rate lie side by side, each pair 12 after the one before: 1214 and 1218, then 1226
    // and 1230, up to 1262 and 1266 for the fifth. A sixth would start at 1274, where the first
    // damage factor lies.
    for (int at = 1214; RatedValue & value : Values) {
      value.Layout(record, at, at + 4);
      at += 12;
    }
  }
};

}  // namespace qv::experience
