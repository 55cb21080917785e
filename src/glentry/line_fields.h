// What the operator is asked about a line, other than its class, territory and rates. Each of these is a step: it may
// have nothing to ask.
#pragma once

#include <vector>

#include "glentry/batch.h"

namespace qv::glentry {

using LineStep = void (*)(const OpenLine&);
using LineSteps = std::vector<LineStep>;

// False when the operator backed out of the first.
bool RunLineSteps(const OpenLine& line, const LineSteps& fields);

void AskDescription(const OpenLine& line);
void AskLimitLevel(const OpenLine& line);
void AskLocation(const OpenLine& line);
void AskTaxLocationCode(const OpenLine& line);
void AskPremiumBaseKind(const OpenLine& line);
// A territory class's rate is converted for the period; `converted` says that it has been before.
void AskPremiumBasePeriod(const OpenLine& line, bool converted);
// From the kind of premium base, or from the operator for the "other" kind.
void SettleBasisCode(const OpenLine& line);
// Asks the amount of the premium base.
void ShowPremiumBase(const OpenLine& line);
// Whether a premises line is to have a products line beside it.
void AskProductsLine(const OpenLine& line);

// Of a special class of owners and contractors, the exposure above the threshold belongs in the second chain.
void SplitExposure(const OpenLine& line);

}  // namespace qv::glentry
