#pragma once

#include "glentry/vocabulary.h"

namespace qv::glentry {

// The three entry screens, one inside the other: the coverage, one of its sublines, one of that subline's lines. Each
// is a menu of fields. Leaving one with changes, or with F3, hands over to the rating program. Returns when the
// operator leaves the coverage screen with nothing to rate.
void EntryScreenLoop(Session& session);

}  // namespace qv::glentry
