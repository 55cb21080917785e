// A dialogue is a list of steps. F1 walks back, anything else walks on, and a step that has nothing to ask leaves the
// answer alone and so passes the direction along.
#pragma once

#include <functional>
#include <vector>

#include "screen/driver.h"

namespace qv {

using Steps = std::vector<std::function<void()>>;

// Starts at the first step, or at the last when entered with F1. Ends early once `finished`, asked after each step,
// says so. Returns false when the operator backed out of the first step.
bool RunSteps(const Screen& screen, const Steps& steps, const std::function<bool()>& finished = {});

// The same, starting at the step with this index whatever the last answer was.
bool RunStepsFrom(const Screen& screen, int first, const Steps& steps, const std::function<bool()>& finished = {});

}  // namespace qv
