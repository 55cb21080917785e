// What the operator sees while all lines are being rated.
#pragma once

#include "glrating/library/session.h"

namespace qv::gl {

// Each is the letter of the markup text that names it.
enum class LineAction : char { Deleting = 'd', Saving = 'e', Loading = 'f' };

void ShowActionHeading(Session& session);
void ShowLineAction(const Screen& screen, LineAction action, const ClassLine& line);

}  // namespace qv::gl
