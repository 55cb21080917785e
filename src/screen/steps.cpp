#include "screen/steps.h"

#include "common/checked.h"

namespace qv {

bool RunSteps(const Screen& screen, const Steps& steps, const std::function<bool()>& finished) {
  return RunStepsFrom(screen, screen.Back() ? Length(steps) - 1 : 0, steps, finished);
}

bool RunStepsFrom(const Screen& screen, int first, const Steps& steps, const std::function<bool()>& finished) {
  int step = first;
  while (InTable(steps, step)) {
    At(steps, step)();
    if (finished && finished()) return true;
    step += screen.Back() ? -1 : 1;
  }
  return step >= 0;
}

}  // namespace qv
