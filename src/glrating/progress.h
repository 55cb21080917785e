// What the operator sees while all lines are being rated.
#pragma once

#include "glrating/library/fields.h"
#include "glrating/library/session.h"

namespace qv::gl {

// Each is the markup text that names it.
enum class LineAction : char {
  Deleting = static_cast<char>(Insert::Deleting),
  Saving = static_cast<char>(Insert::Saving),
  Loading = static_cast<char>(Insert::Loading),
};

void ShowActionHeading(Session& session);
void ShowLineAction(const Screen& screen, LineAction action, const ClassLine& line);

}  // namespace qv::gl
