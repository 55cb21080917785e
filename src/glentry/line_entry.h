#pragma once

#include "glentry/vocabulary.h"

namespace qv::glentry {

// Goes through the lines of a subline, offering each one's answers again, and then takes new lines until F2 or until
// the coverage is full. A premises line brings its products line with it. F1 on a class code goes back a line; a line
// that is left half done changes nothing. Returns whether the subline, or any line, was added or altered.
bool EnterSublineLines(Session& session, Subline subline);

}  // namespace qv::glentry
