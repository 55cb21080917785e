/*
 * Rates one line under one plan, from its premiums and losses to a modification per part, and
 * turns a schedule total into a fraction. RateByPlan hands the two company plans to their own
 * functions and returns what they give. Other ids go through DevelopPremiums, TotalLimitedLosses,
 * pooling for loss cost plans, and ComputeExperienceMod, which share one RatingResults. That order
 * must hold, because the last step divides by the subject totals and reads the losses that the
 * earlier steps leave there.
 */
#include "experience/modification.h"

#include <algorithm>
#include <cstdlib>

#include "common/checked.h"
#include "common/rounding.h"
#include "experience/company_plans.h"
#include "experience/damage_plans.h"
#include "experience/gl_plans.h"
#include "experience/liability_plans.h"
#include "experience/limited_losses.h"
#include "experience/statement_line.h"

namespace qv::experience {
namespace {

// A credit is positive here: an expected ratio of 0.6, an actual one of 0.45 and a credibility of
// 0.4 give 0.15 * 0.4 / 0.6 = 0.100.
float CreditForm(const PartResults& part) {
  return Round3(Divide((part.ExpectedRatio - part.ActualLossRatio) * part.Credibility, part.ExpectedRatio));
}

// The sign is the reverse of CreditForm's, so the same numbers give -0.100. A credibility of
// exactly 0.07 still counts.
float DebitForm(const PartResults& part) {
  constexpr float LeastCredibility = 0.07F;
  if (part.Credibility < LeastCredibility) return 0;
  return Round3(Divide((part.ActualLossRatio - part.ExpectedRatio) * part.Credibility, part.ExpectedRatio));
}

// In exact arithmetic this equals CreditForm: 0.18 + 0.36 = 0.54, and 1 - 0.54 / 0.6 = 0.1.
// Rounding both products before the sum can move the third decimal, so the two are not
// interchangeable.
float SplitForm(const PartResults& part) {
  const float weighted =
      Round3(part.ActualLossRatio * part.Credibility) + Round3((1.0F - part.Credibility) * part.ExpectedRatio);
  return 1.0F - Round3(Divide(weighted, part.ExpectedRatio));
}

// Only New York gives the public risks a modification of their own.
bool IsModified(RatedPart part, const RatingCase& rated) {
  switch (part) {
    case RatedPart::AllOther:
      return true;
    case RatedPart::PublicAndZone:
      return rated.Line == Line::AutoLiability || (rated.Line == Line::AutoPd && rated.InNewYork());
    case RatedPart::Public:
      return rated.Line == Line::AutoLiability && rated.InNewYork();
  }
  return false;
}

// One claims-made year anywhere in the line denies the factor, whether or not that year is in use.
// A factor of 0 means that there is none.
bool EarnsLossFreeFactor(const PartResults& part, const ExperienceLine& line) {
  const auto claims_made = [](const ExperienceYear& year) { return year.Policy.Type == PolicyType::ClaimsMade; };
  return part.LimitedLosses == 0.0F && part.LossFreeFactor != 0.0F && std::ranges::none_of(line.Years, claims_made);
}

void ComputeExperienceMod(std::string_view id, const RatingCase& rated, RatingResults& results) {
  const bool split = id == plan_id::LiabilitySplit && rated.Line == Line::AutoLiability;
  const auto form = IsLossCostPlan(id) ? DebitForm : split ? SplitForm : CreditForm;
  for (const RatedPart which : AllParts) {
    PartResults& part = results[which];
    // A part without a subject total keeps the modification it came with, and the division below
    // never sees a zero.
    if (!IsModified(which, rated) || part.SubjectTotal == 0.0F) continue;
    part.ActualLossRatio = Round3((part.LimitedLosses + part.UltimateTotal) / part.SubjectTotal);
    part.ExperienceMod = form(part);
    // The loss-free factor replaces the computed value, also where DebitForm gave 0 for low
    // credibility.
    if (EarnsLossFreeFactor(part, rated.Data)) part.ExperienceMod = part.LossFreeFactor;
  }
}

// Runs once, after the losses are totalled: a second run would add the public losses again.
// Without it the single part of a loss cost plan would miss them.
void PoolLosses(RatingResults& results) {
  float& pooled = results[RatedPart::AllOther].LimitedLosses;
  pooled = pooled + results[RatedPart::PublicAndZone].LimitedLosses + results[RatedPart::Public].LimitedLosses;
}

// The premium side of every plan but the company's.
std::optional<RatingResults> DevelopPremiums(std::string_view id, const RatingCase& rated, const PlanData& plan,
                                             const PlanData* companion) {
  const ExperienceLine& line = rated.Data;
  if (id == plan_id::GlLossCost) return RateGlLossCostPlan(line, plan);
  if (id == plan_id::GlPremium) return RateGlPremiumPlan(line, plan);
  if (id == plan_id::GlIndiana) return RateGlIndianaPlan(line, plan);
  if (id == plan_id::LiabilityLossCost) return RateAutoLiabLossCostPlan(rated, plan);
  if (id == plan_id::LiabilityPremium) {
    RatingResults results = RateAutoLiabPremiumPlan(rated, plan);
    // New York automobile liability has a public part of its own only under the plans that rate it apart.
    if (rated.Line == Line::AutoLiability && rated.InNewYork()) {
      PartResults& public_part = results[RatedPart::Public];
      // The zero subject total makes ComputeExperienceMod pass over this part.
      public_part.ExpectedRatio = 1;
      public_part.ActualLossRatio = public_part.Credibility = public_part.SubjectTotal = 0;
    }
    return results;
  }
  if (id == plan_id::LiabilitySplit) return RateAutoLiabSplitPlan(rated, plan);
  if (id == plan_id::DamageLossCost) return RateAutoPdLossCostPlan(line, plan);
  if (id == plan_id::DamagePremium) return RateAutoPdPremiumPlan(line, {Risk::AllOther, Risk::Public}, plan);

  RatingResults results;
  if (id == plan_id::LiabilityByPart) {
    RateAutoLiabPartPlan(RatedPart::AllOther, rated, plan, results);
    if (companion != nullptr) RateAutoLiabPartPlan(RatedPart::PublicAndZone, rated, *companion, results);
  } else if (id == plan_id::LiabilityWithPublic) {
    results = RateAutoLiabPremiumPlan(rated, plan);
    if (companion != nullptr) RateAutoLiabPublicPart(line, *companion, results);
  } else if (id == plan_id::DamageWithPublic) {
    results = RateAutoPdPremiumPlan(line, {Risk::AllOther}, plan);
    if (companion != nullptr) RateAutoPdSecondPass(line, *companion, results);
  } else {
    return std::nullopt;
  }
  return results;
}

// "19-306-001" leads to "119-307-01".
std::string PublicPlanKey(std::string_view prefix, const std::string& key) {
  // Counted from 0, characters 2 to 4 are "-30" and character 6 is "-"; the 7 takes the place of
  // character 5.
  return std::string(prefix) + key.substr(2, 3) + "7" + key.substr(6, 1) + "01";
}

}  // namespace

std::optional<std::string> CompanionKey(std::string_view id, std::string key, Line line) {
  // substr and replace throw when they start past the end, so a short key is padded first.
  key.resize(PlanKeyWidth, ' ');
  if (line == Line::AutoPd && id == plan_id::DamageWithPublic) return PublicPlanKey("121", key);
  if (line == Line::AutoLiability && id == plan_id::LiabilityWithPublic) return PublicPlanKey("119", key);
  // Changes "19-412-001" to "19-412-101".
  if (line == Line::AutoLiability && id == plan_id::LiabilityByPart) return key.replace(7, 1, "1");
  return std::nullopt;
}

std::optional<RatingResults> RateByPlan(std::string_view id, const RatingCase& rated, const PlanData& plan,
                                        const PlanData* companion) {
  if (id == plan_id::LiabilityCompany) return RateAutoLiabCompanyPlan(rated, plan);
  if (id == plan_id::DamageCompany) return RateAutoPdCompanyPlan(rated, plan);

  std::optional<RatingResults> results = DevelopPremiums(id, rated, plan, companion);
  if (!results) return std::nullopt;
  TotalLimitedLosses(rated, *results);
  if (IsLossCostPlan(id)) PoolLosses(*results);
  AtStep(StatementLine::ComputeExperienceMod, [&] { ComputeExperienceMod(id, rated, *results); });
  return results;
}

float ComputeScheduleMod(int total_percent, const ScheduleTerms& terms) {
  constexpr float LeastCredibility = 0.03F;
  constexpr int GeorgiaMaximum = 15;
  const bool loss_cost = IsLossCostPlan(terms.PlanId);
  if (loss_cost && terms.Credibility < LeastCredibility && terms.State != "RI") return 0;

  // Georgia's 15 replaces the plan's maximum, even a lower one.
  const int maximum = loss_cost && terms.State == "GA" ? GeorgiaMaximum : terms.MaximumPercent;
  // The cap works on the size and the sign returns afterwards: -30 with a maximum of 25 becomes
  // -25, then -0.250.
  const int size = std::min(std::abs(total_percent), maximum);
  return Round3(static_cast<float>(total_percent < 0 ? -size : size) / 100.0F);
}

}  // namespace qv::experience
