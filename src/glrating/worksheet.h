// The rating worksheet, which shows how every premium of the coverage was reached.
#pragma once

#include "glrating/rating_run.h"

namespace qv::gl {

// The bits of HandOffIntegers::PrintSections.
namespace print_section {
inline constexpr int Detailed = 0;
inline constexpr int Condensed = 1;
inline constexpr int Totals = 2;
inline constexpr int ChangedLinesOnly = 3;
}  // namespace print_section

// Prints the chosen sections. On the screen it waits for a key at the end.
void PrintWorksheet(RatingRun& run, PrintDestination destination);

}  // namespace qv::gl
