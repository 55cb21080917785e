// Which of a state's revisions each coverage is rated with.
#pragma once

#include <string>
#include <string_view>

#include "common/coverage.h"
#include "common/hand_off.h"
#include "policystore/coverage_table.h"
#include "policystore/policy.h"
#include "policystore/revision_list.h"

namespace qv {

constexpr std::string_view RateDateName(RateDateBasis basis) {
  return basis == RateDateBasis::EndorsementDate ? "Endorsement Date" : "Inception Date";
}

constexpr RateDateBasis OtherRateDate(RateDateBasis basis) {
  return basis == RateDateBasis::EndorsementDate ? RateDateBasis::InceptionDate : RateDateBasis::EndorsementDate;
}

struct RevisionTerms {
  bool Keep = false;  // a rated coverage stays with the revision it was rated with
  int LookupDay = 0;  // a revision dated later is not yet in effect
  RatingPlan Plan = RatingPlan::None;
  bool IsNewPolicy = false;
  bool IsRenewal = false;
};

// The terms of the action under way. `uses_lookup_date` is the installation's switch.
RevisionTerms TermsOfRevisionChoice(const HandOff& hand_off, const PolicyTexts& texts, bool uses_lookup_date);

// Chooses every row's revision afresh for a single-state policy. Facility revisions go to the table's alternatives.
void ChooseRevisions(const RevisionList& list, const RevisionTerms& terms, const ByCoverage<std::string>& rated_ids,
                     CoverageTable& table);

// A facility revision moves into its coverage's own row to be rated with. This makes it the alternative again where the
// coverage is not on the policy after all, so that both kinds can still be chosen.
void ReturnUnusedFacilities(const RevisionList& list, CoverageTable& table);

// ChooseRevisions for one state of a multi-state policy, which knows no alternatives and takes any workers'
// compensation revision.
void ChooseStateRevisions(const RevisionList& list, const RevisionTerms& terms,
                          const ByCoverage<std::string>& rated_ids, CoverageTable& table);

}  // namespace qv
