#pragma once

#include "platform/error.h"

namespace qv {

// The number of the run-time error that `work` raises; 0 when it raises none.
template <class Work>
int ErrorOf(Work work) {
  try {
    work();
    return 0;
  } catch (const RunError& error) {
    return static_cast<int>(error.Number());
  }
}

}  // namespace qv
