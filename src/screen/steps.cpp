/*
 * Walks a dialogue's steps in the direction the last key gives, asking the screen again after each
 * step.
 */
#include "screen/steps.h"

#include "common/checked.h"

namespace qv {
namespace {

int StepOffsetByKey(const Screen& screen, const Steps& steps) { return screen.Back() ? Length(steps) - 1 : 0; }

int NextStepByKey(const Screen& screen, int step) { return screen.Back() ? step - 1 : step + 1; }

}  // namespace

bool RunSteps(const Screen& screen, const Steps& steps, const std::function<bool()>& finished) {
  return RunStepsFrom(screen, StepOffsetByKey(screen, steps), steps, finished);
}

bool RunStepsFrom(const Screen& screen, int first, const Steps& steps, const std::function<bool()>& finished) {
  int step = first;
  for (; InTable(steps, step); step = NextStepByKey(screen, step)) {
    At(steps, step)();
    if (finished && finished()) return true;
  }
  // Past the front the index is -1, past the end it is the count. An empty list entered with F1
  // starts at -1 and returns false.
  return step >= 0;
}

}  // namespace qv
