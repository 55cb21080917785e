#pragma once

#include <vector>

#include "glentry/vocabulary.h"

namespace qv::glentry {

// One line of a form. Its prompt places itself, and begins by selecting the normal colour.
struct FormEntry {
  gl::Field Field;
  float* Value;
  float LowerLimit;
  float UpperLimit;
};

// Shows all the entries under the heading and then asks each in turn. Returns false for F1 on the first.
bool FactorForm(Session& session, Field heading, const std::vector<FormEntry>& entries);

// Gives the entries' prompts the names of the subline's three limit levels, as \X, \Y and \Z.
void NameLimitLevels(Session& session, Subline subline);

}  // namespace qv::glentry
