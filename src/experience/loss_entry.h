#pragma once

#include "experience/experience_line.h"
#include "screen/driver.h"

namespace qv::experience {

// Takes the losses of one kind of risk in one year, from the last one entered on, and keeps the table's total. F3 goes
// to the previous loss, and from the first one back like F1.
void EnterLosses(Screen& screen, Line line, Risk risk, LossTable& table);

}  // namespace qv::experience
