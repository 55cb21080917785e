#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "experience/results.h"
#include "policystore/plan_data.h"

// From a plan and a line's experience to the modifications.
namespace qv::experience {

namespace plan_id {
inline constexpr std::string_view GlLossCost = "L17-100-01";
inline constexpr std::string_view GlPremium = "17-400-001";
inline constexpr std::string_view GlIndiana = "17-GEN-0IN";
inline constexpr std::string_view LiabilityLossCost = "L19-100-01";
inline constexpr std::string_view LiabilityPremium = "19-400-001";
inline constexpr std::string_view LiabilitySplit = "19-232-001";
inline constexpr std::string_view LiabilityByPart = "19-412-001";
inline constexpr std::string_view LiabilityWithPublic = "19-306-001";
inline constexpr std::string_view LiabilityCompany = "19-000-VK1";
inline constexpr std::string_view DamageLossCost = "L21-100-01";
inline constexpr std::string_view DamagePremium = "21-400-001";
inline constexpr std::string_view DamageWithPublic = "21-306-001";
inline constexpr std::string_view DamageCompany = "21-000-VK1";
}  // namespace plan_id

// A loss cost plan rates all risks as one part, and its modification is a debit when positive.
constexpr bool IsLossCostPlan(std::string_view id) { return id.starts_with('L') || id.starts_with('l'); }

// The key of the second plan record that some plans need for the automobile lines.
std::optional<std::string> CompanionKey(std::string_view id, std::string key, Line line);

// Every result but the schedule modification; nothing when the plan id is not one of those above. Without its
// companion, the part that a companion rates stays 0.
std::optional<RatingResults> RateByPlan(std::string_view id, const RatingCase& rated, const PlanData& plan,
                                        const PlanData* companion = nullptr);

struct ScheduleTerms {
  std::string_view PlanId;
  std::string_view State;
  int MaximumPercent = 0;
  float Credibility = 0;
};

// The schedule total as a fraction, held to the plan's maximum either way.
float ComputeScheduleMod(int total_percent, const ScheduleTerms& terms);

}  // namespace qv::experience
