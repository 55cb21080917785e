#pragma once

#include "glrating/factors.h"

namespace qv::gl {

// The bit of the change mask that says that a class's loss costs have been read afresh.
inline constexpr int LossCostsChanged = 3;

// Refreshes a line from the class table, but for what the operator entered. A class that the table lacks is noted in
// `current` only.
void ReadClassTableLine(const Rating& rating, ClassLine& line, CurrentLine& current);

}  // namespace qv::gl
