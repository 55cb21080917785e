// A line's rates, minimum premium and transition bounds. They come from the installed files; the operator is asked for
// what those lack. Each of the first five is a step: it may have nothing to ask.
#pragma once

#include "glentry/batch.h"

namespace qv::glentry {

// Whether the transition bounds apply, and then the exposure on the old premium base.
void AskTransition(const OpenLine& line);
void RefreshRates(const OpenLine& line);
void SettleMinimumRate(const OpenLine& line);
void SettleBounds(const OpenLine& line);
void AskRateDeduction(const OpenLine& line);

// The operator's figure in place of the one that the line has.
void OverrideRate(const OpenLine& line);
void OverrideMinimumRate(const OpenLine& line);

// Takes the line's rate from the rate file, and notes whether the class and a rate were there. Returns the rate as
// filed.
float LookUpRate(const OpenLine& line);

// Between the premium base of the revision that the line was last rated with, and the latest.
float OnOwnBase(const OpenLine& line, float amount);
float OnLatestBase(const OpenLine& line, float amount);

}  // namespace qv::glentry
