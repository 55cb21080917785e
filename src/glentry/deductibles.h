// A subline's deductible. F1 out of any of these dialogues changes nothing.
#pragma once

#include "glentry/vocabulary.h"

namespace qv::glentry {

// For a subline that is being added, and after premises for products too.
void NewSublineSettingsDialogue(Session& session, Subline subline);

// These two are fields, and return whether they changed anything.
bool SublineSettingsDialogue(Session& session, Subline subline);
bool ChangeDeductibleFactors(Session& session, Subline subline);

}  // namespace qv::glentry
