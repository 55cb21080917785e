#include "glentry/limits.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/checked.h"
#include "common/number_text.h"
#include "common/text.h"
#include "glentry/amount_list.h"
#include "glentry/asking.h"
#include "glentry/changes.h"
#include "glentry/factor_form.h"
#include "glentry/limit_rules.h"
#include "glentry/statuses.h"
#include "screen/steps.h"

namespace qv::glentry {
namespace {

using gl::LimitForm;

constexpr int Thousand = 1000;
constexpr std::int16_t JustChosen = 1;

// A work copy of what the coverage holds on the limits, as one subline sees it.
struct LimitSettings {
  LimitForm Form{};
  gl::SublineLimits Premises{};
  gl::SublineLimits Products{};
  gl::ByLimitLevel<float> SingleFactors{};
  gl::ByLimitLevel<gl::Table<float, gl::FormCodeCount>> SplitFactors{};

  bool IsSplit() const { return Form == LimitForm::Split; }
  gl::SublineLimits& Of(Subline subline) { return subline == Subline::Products ? Products : Premises; }
  bool operator==(const LimitSettings&) const = default;
};

LimitSettings LimitsOf(const gl::GlCoverage& coverage, Subline subline) {
  const gl::PolicyIntegers& policy = coverage.PolicyIntegers;
  return {policy.LimitForm, policy.PremisesLimits, policy.ProductsLimits, coverage.LimitFactorTable[subline],
          coverage.LimitFactorTableByForm[subline]};
}

// Afterwards the work copy holds what it replaced.
void SwapLimitsWithCurrent(gl::GlCoverage& coverage, Subline subline, LimitSettings& current) {
  std::swap(coverage.PolicyIntegers.LimitForm, current.Form);
  std::swap(coverage.PolicyIntegers.PremisesLimits, current.Premises);
  std::swap(coverage.PolicyIntegers.ProductsLimits, current.Products);
  std::swap(coverage.LimitFactorTable[subline], current.SingleFactors);
  std::swap(coverage.LimitFactorTableByForm[subline], current.SplitFactors);
}

// Who asks for the limits: a subline that is being added, the first subline of a coverage, or the limits field.
enum class Asker { NewSubline, NewCoverage, LimitsField };

// One of the up to four amounts of a subline's limits.
struct SubLimit {
  Insert GroupName;
  Insert Name;
  LimitsList List;
  std::int16_t& Amount;
  gl::LimitChoice& Choice;
  Asker AskedBy;
};

void NameSubLimit(Session& session, const SubLimit& limit) {
  const ScreenTables& tables = session.Screen.Tables;
  SetInserts(session, tables.MarkupText(limit.GroupName), tables.MarkupText(limit.Name));
}

// An amount taken over from another subline is only looked up, unless the operator comes back to it.
void ChooseSubLimit(Session& session, const SubLimit& limit, bool came_back) {
  gl::LimitChoice& choice = limit.Choice;
  gl::LimitColumn place{choice.Position, choice.Listed};
  if (limit.Amount == 0 || choice.Mark == JustChosen || came_back) {
    NameSubLimit(session, limit);
    if (!ChooseFromLimitsList(session, Field::LimitList, limit.List, limit.Amount, place)) return;
    choice.Mark = JustChosen;
  } else {
    place = FindInLimitsList(limit.List, limit.Amount);
  }
  choice.Position = place.Position;
  choice.Listed = place.Listed;
}

void TypeSubLimit(Session& session, const SubLimit& limit) {
  if (limit.Choice.Mark != JustChosen || limit.Choice.Listed != Lookup::Missing) return;
  // Only the limits field offers the amount that stands; a subline being added starts from none.
  float dollars = limit.AskedBy == Asker::LimitsField ? static_cast<float>(limit.Amount * Thousand) : 0;
  NameSubLimit(session, limit);
  if (Ask(session, Field::TypedLimit, dollars, {.LowerLimit = Thousand, .UpperLimit = 32'000'000.0F})) {
    limit.Amount = ToInt16(dollars / Thousand);
  }
}

void AskSubLimit(Session& session, const SubLimit& limit) {
  RunSteps(session.Screen,
           {[&] { ChooseSubLimit(session, limit, session.Screen.Back()); }, [&] { TypeSubLimit(session, limit); }});
}

void CheckOrder(Session& session, const gl::LimitPair& amounts) {
  if (session.Screen.Back() || amounts.First <= amounts.Second) return;
  const auto money = [](std::int16_t thousands) { return MoneyText(static_cast<float>(thousands * Thousand)); };
  const int width = std::max(10, Length(money(amounts.First)));
  SetInserts(session, PadLeft(money(amounts.First), width), PadLeft(money(amounts.Second), width));
  session.TellAfresh(Field::LimitsOutOfOrder, {.KeyLabel2 = Field::PressReturn});
  session.Screen.SetAnswer(KeyToken1);
}

void AskLimitGroup(Session& session, Subline subline, LimitSettings& current, int number, Asker asker) {
  if (number > 0 && !current.IsSplit()) return;
  const gl::StepTables& steps = session.State.Steps;
  gl::LimitGroup& group = At(session.State.LimitsTable[subline], number);
  gl::LimitPair& amounts = At(current.Of(subline), number);
  const Insert name = LimitGroupName(current.Form, number);
  const SubLimit first{
      name, Insert::EachOccurrence, {gl::FirstLimitAmounts(steps, group), Thousand}, amounts.First, group.First, asker};
  const SubLimit second{name,           Insert::Aggregate, {gl::SecondLimitAmounts(steps, group), Thousand},
                        amounts.Second, group.Second,      asker};
  RunSteps(session.Screen, {[&] { AskSubLimit(session, first); }, [&] { AskSubLimit(session, second); },
                            [&] { CheckOrder(session, amounts); }});
}

// Edits the increased limits factors. Owners and contractors has only those of the second level.
void AskLimitFactors(Session& session, Subline subline, LimitSettings& current) {
  const auto stored = [&](int level) {
    return current.IsSplit() ? current.SplitFactors[level][0] : current.SingleFactors[level];
  };
  gl::ByLimitLevel<float> factors{{std::abs(stored(1)), std::abs(stored(2)), std::abs(stored(3))}};
  const auto entry = [&](Field field, int level) { return FormEntry{field, &factors[level], 0.001F, 100}; };
  std::vector entries{entry(Field::LimitFactor1, 1), entry(Field::LimitFactor2, 2), entry(Field::LimitFactor3, 3)};
  NameLimitLevels(session, subline);
  if (subline == Subline::OwnersContractors) {
    session.Screen.Tables.MarkupText(Insert::SecondLevel) = "2";
    entries = {entries[1]};
    factors[1] = factors[3] = 1;
  }
  if (!FactorForm(session, current.IsSplit() ? Field::SplitFactorsHeading : Field::SingleFactorsHeading, entries))
    return;

  for (const int level : {1, 2, 3}) {
    // Against the stored factor, signed, so that an override that the operator leaves as it was stays one.
    const float factor = OverrideSign(factors[level], stored(level));
    if (current.IsSplit()) {
      std::ranges::fill(current.SplitFactors[level], factor);
    } else {
      current.SingleFactors[level] = factor;
    }
  }
}

void AskMissingFactors(Session& session, Subline subline, LimitSettings& current) {
  const auto& [first, second] = session.State.LimitsTable[subline];
  if (LacksLimitFactors(first) || (current.IsSplit() && LacksLimitFactors(second)))
    AskLimitFactors(session, subline, current);
}

// Gives the other sublines these limits, and these places in the lists where they have none.
void ShareLimits(GlSharedState& state, Subline subline, LimitSettings& current) {
  current.Premises = current.Products = SharedLimits(current.Of(subline), current.Form);
  ShareListPlaces(state.LimitsTable, subline);
}

// With `for_coverage` the subline settles the form of the limits, and their amounts for the others too.
void AskSublineLimits(Session& session, Subline subline, bool for_coverage, Asker asker) {
  SetSublineTitle(session, subline);
  LimitSettings current = LimitsOf(session.State, subline);
  RunSteps(session.Screen, {[&] {
                              if (for_coverage) Ask(session, Field::LimitForm, current.Form);
                            },
                            [&] { AskLimitGroup(session, subline, current, 0, asker); },
                            [&] { AskLimitGroup(session, subline, current, 1, asker); },
                            [&] { AskMissingFactors(session, subline, current); },
                            [&] {
                              if (for_coverage) ShareLimits(session.State, subline, current);
                            }});
  SwapLimitsWithCurrent(session.State, subline, current);
}

bool AskLimits(Session& session, Subline subline, Asker asker, bool with_products) {
  Steps steps{[&] { AskSublineLimits(session, subline, asker != Asker::NewSubline, asker); }};
  if (subline == Subline::Premises && with_products) {
    steps.emplace_back([&] { AskSublineLimits(session, Subline::Products, false, asker); });
  }
  return RunSteps(session.Screen, steps);
}

}  // namespace

void SublineLimitsDialogue(Session& session, Subline subline) {
  const gl::PolicyIntegers& policy = session.State.PolicyIntegers;
  // Once the subline has lines, its limits are changed on the coverage screen, where the lines are rated again.
  if (!IsLineEmpty(policy.SublineStatus[subline])) return;
  const bool is_first = std::ranges::all_of(policy.SublineStatus, gl::IsLineEmpty);
  AskLimits(session, subline, is_first ? Asker::NewCoverage : Asker::NewSubline,
            IsLineEmpty(policy.SublineStatus[Subline::Products]));
}

bool ChangeLimits(Session& session) {
  GlSharedState& state = session.State;
  const Flags<Subline> in_force = SublinesInForce(state);
  const auto* const first = std::ranges::find_if(gl::Sublines, [&](Subline subline) { return in_force.Has(subline); });
  if (first == gl::Sublines.end()) return false;

  const gl::GlCoverage before = state;
  state.PolicyIntegers.PremisesLimits = state.PolicyIntegers.ProductsLimits = {};
  // Products need their factors even without lines, since any premises line may bring one.
  if (!AskLimits(session, *first, Asker::LimitsField, true)) {
    static_cast<gl::GlCoverage&>(state) = before;
    return false;
  }

  bool changed = false;
  for (const Subline subline : gl::Sublines) {
    changed = ValueChanged(LimitsOf(state, subline), LimitsOf(before, subline), changed);
  }
  SetRecomputeBit(state.ControlIntegers.GlobalRecompute, Factor::IncreasedLimits, changed);
  SetRecomputeBit(state.ControlIntegers.SublineRecompute[*first], Factor::IncreasedLimits,
                  ValueChanged(LimitsOf(state, *first), LimitsOf(before, *first)));
  return changed;
}

bool ChangeLimitFactors(Session& session, Subline subline) {
  GlSharedState& state = session.State;
  LimitSettings current = LimitsOf(state, subline);
  AskLimitFactors(session, subline, current);
  SwapLimitsWithCurrent(state, subline, current);
  const bool changed = ValueChanged(LimitsOf(state, subline), current);
  SetRecomputeBit(state.ControlIntegers.SublineRecompute[subline], Factor::IncreasedLimits, changed);
  return changed;
}

}  // namespace qv::glentry
