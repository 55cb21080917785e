/*
 * Turns a coverage's limits and deductibles into rating factors read from whole-number step
 * tables. An amount first becomes a position in its list of amounts; two limit positions then pick
 * a column and row of the factor tables, while a deductible's position picks a column alone.
 * Factors and codes are stored through KeepOverride with a force switch, but the experience
 * factors are overwritten directly. An amount that is not listed is marked as missing and leaves
 * the stored rating factors as they are.
 */
#include "glrating/library/limits.h"

#include <algorithm>
#include <optional>

#include "common/checked.h"
#include "common/rounding.h"
#include "glrating/library/rules.h"

namespace qv::gl {
namespace {

constexpr std::array LimitLevels{1, 2, 3};
constexpr std::int16_t LookedUp = 2;

// Tables 1 to 3 serve levels 1 to 3, and tables 4 to 6 the same levels of products: products at
// level 2 reads table 5. ExperienceLimitFactors is indexed by the same numbers.
int IncreasedLimitsTable(Subline subline, int level) { return level + (subline == Subline::Products ? 3 : 0); }
int SplitWeightsTable(Subline subline) { return subline == Subline::Products ? 15 : 14; }

// Row 0 of the column holds the number of amounts, which follow from row 1, so a count of 0 gives
// an empty list.
LimitValueList ListedAmounts(const StepTables& steps, int table, int column) {
  LimitValueList amounts;
  const int count = steps.StepTableValue(table, column, 0);
  for (int row = 1; row <= count; ++row) amounts.push_back(steps.StepTableValue(table, column, row));
  return amounts;
}

float StepFactor(const StepTables& steps, int table, int column, int row, float divisor = 100) {
  return static_cast<float>(steps.StepTableValue(table, column, row)) / divisor;
}

std::int16_t KeepCodeOverride(std::int16_t stored, int computed, bool force) {
  return ToInt16(KeepOverride(stored, static_cast<float>(computed), force));
}

LimitChoice ChoiceOf(const LimitValueList& list, int amount) {
  const LimitColumn column = FindLimitColumn(list, amount);
  return {LookedUp, column.Position, column.Listed};
}

bool IsListed(const LimitGroup& group) {
  return group.First.Listed == Lookup::Found && group.Second.Listed == Lookup::Found;
}

// Experience rating wants the factor of the lowest first limit, at a second limit no higher than the fourth on offer.
std::optional<int> ExperienceColumn(const LimitGroup& group, int second_limit) {
  constexpr int HighestColumn = 8;
  const int column = 2 * group.Second.Position;
  // With either limit unlisted, the amount itself stands in for a position: 250 gives 2 * 2 + 2,
  // column 6, and anything below 100 gives column 2.
  if (!IsListed(group) && second_limit < 300) return 2 * std::max(second_limit / 100, 0) + 2;
  // No column means that the experience factors noted earlier stay.
  if (!IsListed(group) && column <= HighestColumn) return std::nullopt;
  return std::min(column, HighestColumn);
}

void NoteExperienceFactors(GlSharedState& state, Subline subline, const LimitGroup& group) {
  const std::optional<int> column = ExperienceColumn(group, state.PolicyIntegers.LimitsOf(subline)[0].Second);
  if (!column) return;
  for (const int level : LimitLevels) {
    const int table = IncreasedLimitsTable(subline, level);
    state.ExperienceLimitFactors[table] = static_cast<std::int16_t>(state.Steps.StepTableValue(table, *column, 0));
  }
}

// The factors of one group's two amounts; all 0 when the tables lack either. They are returned, not left in the
// current line's copy, so the line that was being entered keeps its class code and exposures.
ByLimitLevel<float> LookUpGroup(GlSharedState& state, Subline subline, std::size_t number) {
  const StepTables& steps = state.Steps;
  const LimitPair amounts = state.PolicyIntegers.LimitsOf(subline)[number];
  LimitGroup& group = state.LimitsTable[subline][number];
  group.First = ChoiceOf(FirstLimitAmounts(steps, group), amounts.First);
  group.Second = ChoiceOf(SecondLimitAmounts(steps, group), amounts.Second);

  ByLimitLevel<float> factors{};
  if (IsListed(group)) {
    // Each second limit has two columns, factors in the even one and codes in the next; each first
    // limit has a row, counted from 0. The third first limit with the second second limit reads
    // its factors at column 4, row 2, and its code at column 5 of the level 1 table.
    const int column = 2 * group.Second.Position;
    const int row = group.First.Position - 1;
    for (const int level : LimitLevels) {
      factors[level] = StepFactor(steps, IncreasedLimitsTable(subline, level), column, row);
    }
    const int code = steps.StepTableValue(IncreasedLimitsTable(subline, 1), column + 1, row);
    group.Code = KeepCodeOverride(group.Code, code, state.ForceRecompute);
  }
  NoteExperienceFactors(state, subline, group);
  return factors;
}

void SetSingleLimitFactors(GlSharedState& state, Subline subline, const ByLimitLevel<float>& factors) {
  for (const int level : LimitLevels) {
    float& stored = state.LimitFactorTable[subline][level];
    // A factor of 0 means that none was found, so the stored one must survive even a forced
    // recompute.
    if (factors[level] != 0) stored = KeepOverride(stored, factors[level], state.ForceRecompute);
  }
}

// Bodily injury and property damage weigh differently in each range of classes.
float SplitLimitFactor(const StepTables& steps, Subline subline, int form, float injury, float damage) {
  // The form is the column. Rows 0 and 1 weigh the two factors in percent, and row 2 is added in
  // hundredths after the rounding: weights 60, 40 and 5 with factors 1.20 and 1.10 give 0.72 +
  // 0.44 + 0.05 = 1.21.
  const int table = SplitWeightsTable(subline);
  const auto weight = [&](int row) { return static_cast<float>(steps.StepTableValue(table, form, row)); };
  return Round3(weight(0) * injury / 100 + weight(1) * damage / 100) + weight(2) / 100;
}

void SetSplitLimitFactors(GlSharedState& state, Subline subline, const ByLimitLevel<float>& injury,
                          const ByLimitLevel<float>& damage) {
  for (const int level : LimitLevels) {
    if (injury[level] <= 0 || damage[level] == 0) continue;
    for (int form = 0; form < FormCodeCount; ++form) {
      float& stored = state.LimitFactorTableByForm[subline][level][form];
      const float factor = SplitLimitFactor(state.Steps, subline, form, injury[level], damage[level]);
      stored = KeepOverride(stored, factor, state.ForceRecompute);
    }
  }
}

void LookUpDeductible(const StepTables& steps, Subline subline, Deductible& deductible, bool force) {
  // Cleared before the early return, so that a deductible not in force keeps no position from an
  // earlier lookup. Its factors and code stay.
  deductible.StepTable = deductible.Column = 0;
  deductible.Listed = Lookup::NotTried;
  if (deductible.Kind <= DeductibleKind::None || !IsInForce(deductible.Status)) return;

  const int table = deductible.StepTable = DeductibleTable(subline, deductible.Kind);
  const LimitColumn found = FindLimitColumn(DeductibleAmounts(steps, table), deductible.AmountInTens);
  deductible.Column = found.Position;
  deductible.Listed = found.Listed;
  if (found.Listed == Lookup::Found) TakeListedDeductible(steps, subline, deductible, force);
}

}  // namespace

LimitValueList FirstLimitAmounts(const StepTables& steps, const LimitGroup& group) {
  return ListedAmounts(steps, group.ListTable, 1);
}

LimitValueList SecondLimitAmounts(const StepTables& steps, const LimitGroup& group) {
  return ListedAmounts(steps, group.ListTable, 0);
}

std::int16_t DeductibleTable(Subline subline, DeductibleKind kind) {
  return static_cast<std::int16_t>(static_cast<int>(kind) + (subline == Subline::Products ? 8 : 5));
}

LimitValueList DeductibleAmounts(const StepTables& steps, int table) {
  LimitValueList amounts;
  // These lists have no count: the amounts run across row 0, one to a column.
  for (int column = 0; column < steps.ColumnCount(table); ++column) {
    amounts.push_back(steps.StepTableValue(table, column, 0));
  }
  return amounts;
}

LimitColumn FindLimitColumn(const LimitValueList& list, int amount) {
  // The first of equal amounts wins. In a list of 100, 300 and 500, the amount 300 is found at 2,
  // while 400 is missing at 4.
  const auto found = std::ranges::find(list, amount);
  return {static_cast<std::int16_t>(found - list.begin() + 1), found == list.end() ? Lookup::Missing : Lookup::Found};
}

void TakeListedDeductible(const StepTables& steps, Subline subline, Deductible& deductible, bool force) {
  const int table = DeductibleTable(subline, deductible.Kind);
  // Column must be a found position, not the one past the list. Below the amount in row 0 come the
  // code in row 1 and the factors of levels 1 to 3 in rows 2 to 4, in thousandths, so 450 is 0.45.
  const int column = deductible.Column - 1;
  if (deductible.Basis != BasisWithoutTable) {
    for (const int level : LimitLevels) {
      float& stored = deductible.Factors[level];
      stored = KeepOverride(stored, StepFactor(steps, table, column, level + 1, 1000), force);
    }
  }
  deductible.Code = KeepCodeOverride(deductible.Code, steps.StepTableValue(table, column, 1), force);
}

float TableMinimumRate(const StepTables& steps, Subline subline, int limit_level) {
  const int level = At(LimitLevels, limit_level - 1);
  return static_cast<float>(steps.StepTableValue(IncreasedLimitsTable(subline, level), 0, 0));
}

void LookUpIncreasedLimits(GlSharedState& state) {
  for (const Subline subline : Sublines) {
    // Reset before the status test, so that a subline not in force shows no old position. The
    // group's code is not cleared.
    for (LimitGroup& group : state.LimitsTable[subline]) group.First = group.Second = {};
    if (!IsInForce(state.PolicyIntegers.SublineStatus[subline])) continue;

    // The first group is looked up whatever the limit form, because this also sets its code and
    // the experience factors. Split limits use it for bodily injury and the second group for
    // property damage.
    const ByLimitLevel<float> factors = LookUpGroup(state, subline, 0);
    if (state.PolicyIntegers.LimitForm == LimitForm::Single) {
      SetSingleLimitFactors(state, subline, factors);
    } else if (state.PolicyIntegers.LimitForm == LimitForm::Split) {
      SetSplitLimitFactors(state, subline, factors, LookUpGroup(state, subline, 1));
    }
  }
}

void LookUpDeductibles(GlSharedState& state) {
  // Only a change on an entry screen may take a deductible's overrides away.
  const bool force = state.ForceRecompute && state.ControlIntegers.ChangeMask.Any();
  for (const Subline subline : {Subline::Premises, Subline::Products}) {
    LookUpDeductible(state.Steps, subline, state.LimitTables[subline], force);
  }
}

}  // namespace qv::gl
