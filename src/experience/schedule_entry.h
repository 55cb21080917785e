#pragma once

#include "experience/line_entry.h"
#include "screen/driver.h"

namespace qv::experience {

// Takes the line's schedule credits and debits, and keeps their total. A loss cost plan gives none to a risk of too
// little credibility, so where no calculation will supply that figure it is asked for first.
void EnterScheduleRating(Screen& screen, const LineEntry& entry, float& credibility);

// The two pages of Indiana's own general liability plan. Entered with F1, they start at the last percentage.
void EnterIndianaSchedule(Screen& screen, LineItems& items);

}  // namespace qv::experience
