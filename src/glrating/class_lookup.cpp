#include "glrating/class_lookup.h"

#include "common/checked.h"
#include "glrating/library/rules.h"

namespace qv::gl {
namespace {

// The bits of the change mask for the entry screens' recalculation requests.
constexpr int Recalculate = 7;
constexpr int RecalculateLine = 13;

constexpr int HighestLimitLevel = 3;

bool AskedToRecalculate(const GlSharedState& state) {
  const ControlIntegers& control = state.ControlIntegers;
  const bool on_line = control.StartScreen >= EntryScreen::Subline && control.ChangeMask.Has(RecalculateLine);
  return state.ForceRecompute && (control.ChangeMask.Has(Recalculate) || on_line);
}

void TakePremiumBase(const GlSharedState& state, const ClassTableEntry& entry, ClassLine& line) {
  std::int16_t& kind = line.BatchIntegers.PremiumBaseKind;
  const float code = entry.ClassCode;
  if (!line.LineOverrideBits.Has(LineOverride::PremiumBase)) kind = entry.PremiumBaseKind;
  if (IsRatedByCount(code)) kind = premium_base::Each;
  if (code == 16291 || code == 16292 || code == 17982 || code == 91181) kind = premium_base::TotalCost;
  if (kind != 0) line.BatchTexts.BaseSymbol = NameOf(state.BasisSymbols, kind);
}

// A class has no level on a subline that it is not meant for; there the operator's stands.
bool IsLimitLevel(int level) { return level > 0 && level <= HighestLimitLevel; }

// The class's levels do not replace one that the operator chose: the entry screens ask for it, and it holds.
void TakeClassIntegers(const ClassTableEntry& entry, Flags<LineOverride> overrides, LineIntegers& integers) {
  integers.ClassState = Lookup::Found;
  if (!overrides.Has(LineOverride::LimitLevel)) {
    if (IsLimitLevel(entry.PremisesLimitLevel)) integers.PremisesLimitLevel = entry.PremisesLimitLevel;
    if (IsLimitLevel(entry.ProductsLimitLevel)) integers.ProductsLimitLevel = entry.ProductsLimitLevel;
  }
  integers.ClassFlags = entry.ClassFlags;
  integers.BoundKind = entry.BoundKind;
}

}  // namespace

void ReadClassTableLine(const Rating& rating, ClassLine& line, CurrentLine& current) {
  GlSharedState& state = rating.State;
  if (AskedToRecalculate(state)) line.LineOverrideBits = {};

  const std::optional<ClassTableEntry> entry = rating.Rates.FindClass(line.BatchSingles.ClassCode);
  if (!entry) {
    current.CurrentIntegers.ClassState = Lookup::Missing;
    return;
  }
  TakeClassIntegers(*entry, line.LineOverrideBits, line.BatchIntegers);
  TakeClassIntegers(*entry, line.LineOverrideBits, current.CurrentIntegers);
  TakePremiumBase(state, *entry, line);

  const int column = RatingColumn(line.BatchIntegers.Subline, state.PolicyIntegers.RatingBasis);
  if (!line.LineOverrideBits.Has(LossCostOverride(column))) {
    line.LineFactors[column] = At(entry->LossCosts, column);
    state.ControlIntegers.ChangeMask.Set(LossCostsChanged);
  }
  if (!line.LineOverrideBits.Has(LineOverride::Description)) line.BatchTexts.Description = entry->Description;
}

}  // namespace qv::gl
