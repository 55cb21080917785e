// A classification line of a general liability coverage: one class code on one subline, with its exposure and the
// premium chains that rate it. Plain data, so that it can cross the hand-over between the two programs.
#pragma once

#include <array>
#include <cstdint>

#include "common/enum_array.h"
#include "common/fixed_text.h"
#include "common/flag_word.h"

namespace qv::gl {

// Numbered from `First`. An index outside it is error 9.
template <class T, std::size_t Count, int First = 0>
using Table = EnumArray<int, T, Count, First>;

enum class Subline : std::int16_t { Premises = 0, Products = 1, OwnersContractors = 2 };
inline constexpr std::array Sublines{Subline::Premises, Subline::Products, Subline::OwnersContractors};

// Where a line, a subline or the whole coverage stands in the current transaction.
enum class LineStatus : std::int16_t {
  None = 0,
  FullTerm = 1,
  Added = 2,
  Reinstated = 3,
  Unchanged = 4,
  Rated = 5,  // changed by this transaction, and rated again
  Deleted = 6,
  DeletedEarlier = 7,
};

constexpr bool IsLineEmpty(LineStatus status) { return status == LineStatus::None; }
constexpr bool IsLineRated(LineStatus status) { return status == LineStatus::Rated; }
constexpr bool IsInForce(LineStatus status) { return status > LineStatus::None && status < LineStatus::Deleted; }
// In force, or deleted by this transaction and so still to be shown.
constexpr bool IsLineInUse(LineStatus status) { return IsInForce(status) || status == LineStatus::Deleted; }

// The outcome of a look-up in an installed table.
enum class Lookup : std::int16_t {
  NotTried = 0,
  Found = 1,
  Missing = 2,
  Fixed = 3,  // a class state only: the rate stands as it is
};

// The answer to a Yes/No menu, as it is stored.
enum class YesNo : std::int16_t { NotAsked = 0, Yes = 1, No = 2 };

enum class ExposureState : std::int16_t { NotAsked = 0, IfAny = 1, Given = 2 };
enum class PairingState : std::int16_t { None = 0, Paired = 1, Broken = 2 };
enum class ConversionState : std::int16_t { NotConverted = 0, AsOffered = 1, Converted = 2 };
// Whether a class keeps a line's stored rate bounds over the rate file's, where premium bases are not converted.
enum class StoredBounds : std::int16_t { Replaced = 0, Kept = 1 };

// Which sublines of a class have transition bounds in the file of bounds by kind.
enum class BoundKind : std::int16_t { ByTerritory = 0, Premises = 1, Products = 2, Both = 3 };

// The factors of the chain, in the order in which they are computed. A recompute word has a bit for each.
enum class Factor {
  Rate,
  SublineFactor,
  RateDeduction,
  Basis,
  IncreasedLimits,
  Deductible,
  Years,
  Bound,
  Modification,
  Exposure,
  BoundCounterpart,
  Package,
  MinimumRate,
  Further,
};
using RecomputeWord = Flags<Factor>;

enum class ChainItem : std::int16_t {
  Rate = 0,
  SublineFactor,
  RateDeduction,
  BasisFactor,
  IncreasedLimits,
  Deductible,
  YearsFactor,
  RateAdjustment,
  FurtherFactor,
  AdjustedRate,
  Modification,
  ModifiedRate,
  Exposure,
  PremiumAdjustment,
  BasePremium,
  PackageFactor,
  Premium,
  MinimumAdjustment,
  FinalPremium,
  PriorPremium,
  Change,
  ProRataFactor,
  ProRatedPremium,
};
inline constexpr int ChainItemCount = 23;

// The way from a rate to a premium, item by item as the worksheet prints it. An operator's override of an item is
// stored negative.
struct Chain {
  float Rate = 0;
  float SublineFactor = 0;
  float RateDeduction = 0;
  float BasisFactor = 0;
  float IncreasedLimits = 0;
  float Deductible = 0;
  float YearsFactor = 0;
  float RateAdjustment = 0;  // the bound factor goes here or into PremiumAdjustment, as Factor8Selector says
  float FurtherFactor = 0;
  float AdjustedRate = 0;
  float Modification = 0;
  float ModifiedRate = 0;
  float Exposure = 0;
  float PremiumAdjustment = 0;
  float BasePremium = 0;
  float PackageFactor = 0;
  float Premium = 0;
  float MinimumAdjustment = 0;
  float FinalPremium = 0;
  float PriorPremium = 0;  // the final premium as it stood when the transaction began
  float Change = 0;
  float ProRataFactor = 0;
  float ProRatedPremium = 0;

  float& operator[](ChainItem item);
  float operator[](ChainItem item) const;
  bool operator==(const Chain&) const = default;
};

enum class ChainKind : std::int16_t {
  Premium = 0,
  Minimum = 1,
  Second = 2,  // owners and contractors only: the exposure above the class's threshold
};

struct PremiumChains {
  Chain Premium;
  Chain Minimum;
  Chain Second;

  Chain& operator[](ChainKind kind);
  const Chain& operator[](ChainKind kind) const;
  bool operator==(const PremiumChains&) const = default;
};

// A bureau figure and the insurer's multiplier for it. Either may be an override.
struct MultipliedValue {
  float Value = 0;
  float Multiplier = 0;

  bool operator==(const MultipliedValue&) const = default;
};

enum class MultiplierKind : std::int16_t { Rate = 1, IncreasedLimits = 2 };

struct RateDevelopment {
  MultipliedValue Rate;
  MultipliedValue IncreasedLimits;

  MultipliedValue& operator[](MultiplierKind kind) { return kind == MultiplierKind::Rate ? Rate : IncreasedLimits; }
  const MultipliedValue& operator[](MultiplierKind kind) const {
    return kind == MultiplierKind::Rate ? Rate : IncreasedLimits;
  }
  bool operator==(const RateDevelopment&) const = default;
};

enum class ClassFlag { HasBounds, IncludesProducts, Premises, Products, OwnersContractors };

// The flag of a class that may be written on this subline.
constexpr ClassFlag ValidFor(Subline subline) { return static_cast<ClassFlag>(2 + static_cast<int>(subline)); }

// The range of class codes that a class lies in. It picks the class's split limit weights.
enum class FormCode : std::int16_t {
  Mercantile = 0,
  Miscellaneous = 1,
  Manufacturing = 2,
  Buildings = 3,
  Contracting = 4
};

struct LineIntegers {
  std::int16_t LineNumber = 0;
  gl::Subline Subline{};
  LineStatus Status{};  // a copy: LineIndex has the last word
  std::int16_t Location = 0;
  std::int16_t TerritoryChoice = 0;  // from 1 in the subline's pick list; 0 for a territory class
  std::int16_t Territory = 0;
  Lookup ClassState{};
  gl::FormCode FormCode{};
  Lookup RateState{};
  Lookup MinimumRateState{};
  std::int16_t BasisCode = 0;  // see BasisDivisor
  gl::ExposureState ExposureState{};
  YesNo BoundSwitch{};  // Yes: the transition bounds apply
  YesNo RateDeductionSwitch{};
  YesNo PackageFactorSwitch{};  // No: the package factor is never recomputed
  std::int16_t PremiumBaseKind = 0;
  std::int16_t PremisesLimitLevel = 0;  // 1 to 3
  std::int16_t ProductsLimitLevel = 0;
  Flags<ClassFlag> ClassFlags;
  gl::BoundKind BoundKind{};
  std::int16_t Carried20 = 0;
  RecomputeWord DirtyWord;
  bool TableListedMinimum = false;  // the class has a special combined minimum premium
  gl::ConversionState ConversionState{};
  std::array<std::int16_t, 2> Carried24{};
  gl::StoredBounds StoredBounds{};
  std::int16_t PremiumBasePeriod = 0;
  gl::PairingState PairingState{};
  std::int16_t Partner = 0;  // the line number of the other half of a premises and products pair

  // The level of the increased limits and deductible tables that the line is rated with.
  int LimitLevel() const { return Subline == gl::Subline::Products ? ProductsLimitLevel : PremisesLimitLevel; }

  bool operator==(const LineIntegers&) const = default;
};

struct LineTexts {
  FixedText<256> Description;  // 255 characters are stored; loading ends them with a blank
  FixedText<80> TerritoryName;
  FixedText<1> BaseSymbol;
  FixedText<6> Revision;  // month and year of the rates that the line was last rated with
  FixedText<10> Carried;

  bool operator==(const LineTexts&) const = default;
};

// The mark of bounds that the operator typed, which a rating keeps.
inline constexpr float OperatorsBounds = 1;

struct LineSingles {
  float ClassCode = 0;
  float OldExposure = 0;  // on the premium base that the class had before the transition
  float Exposure = 0;
  float LowerBound = 0;
  float UpperBound = 0;
  float BoundRatio = 0;
  float BoundFactor = 0;
  float Carried7 = 0;
  float KeepBounds = 0;  // OperatorsBounds, or 0
  float Carried9 = 0;

  bool operator==(const LineSingles&) const = default;
};

// The 0.995 reduction has been applied to the rate of that chain.
enum class LineFlag { RateReduced, SecondRateReduced };

// What the operator entered, and a class look-up leaves alone.
enum class LineOverride { PremiumBase = 0, LimitLevel = 1, FirstLossCost = 3, Description = 7 };

constexpr LineOverride LossCostOverride(int rating_column) {
  return static_cast<LineOverride>(static_cast<int>(LineOverride::FirstLossCost) + rating_column);
}

// One row of the batch.
struct ClassLine {
  LineIntegers BatchIntegers;
  LineTexts BatchTexts;
  LineSingles BatchSingles;
  PremiumChains PremiumChain;
  Table<float, 5> LineFactors{};  // the class's loss costs by rating column 0 to 3
  EnumArray<ChainKind, RateDevelopment, 3> LineLimitFactors{};
  Flags<LineFlag> LineFlags;
  Flags<LineOverride> LineOverrideBits;
  FixedText<6> TaxLocationCode;
  std::array<float, 2> CarriedSingles{};
  LineStatus CarriedStatus{};

  // Not stored: TestTerritoryClass works them out from the class code.
  bool IsTerritoryClass = false;
  std::int16_t TerritoryClassPosition = 0;  // 1 to 3 in TerritoryClasses

  bool operator==(const ClassLine&) const = default;
};

}  // namespace qv::gl
