/*
 * Answers questions about the shared block from its text fields, where a blank or a number carries
 * the meaning.
 */
#include "glrating/library/shared_state.h"

#include "common/number_text.h"
#include "common/text.h"

namespace qv::gl {

std::string ProgramNames::RevisionMonthYear() const { return Right(Revision, 6); }

bool ProgramNames::HasClaimsMadeRates() const { return !IsBlank(ClaimsMadeRates); }

bool GlSharedState::IsRestrictedMode() const { return WholeValue(RatingModeText) == 2; }

}  // namespace qv::gl
