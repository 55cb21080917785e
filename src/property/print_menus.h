// What a print run prints, for which states, and where.
#pragma once

#include "common/flag_word.h"
#include "property/coordinator.h"

namespace qv::property {

// The bits of the hand-off's print sections.
enum class Printout { Detailed = 0, Condensed = 1, CoverageTotals = 2, EndorsementChanges = 3, BlanketValues = 4 };

constexpr bool IsMarked(FlagWord sections, Printout printout) { return TestBit(sections, static_cast<int>(printout)); }

// The states that a print of the entire coverage takes in, given the print sections.
StateRunList EntireCoverage(const Coordinator& coordinator);

// Asks for the states, the destination and the sections. Gives no states when the operator goes back.
StateRunList AskPrintRun(Coordinator& coordinator);

}  // namespace qv::property
