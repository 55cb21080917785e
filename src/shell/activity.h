#pragma once

#include "policystore/activity_log.h"

namespace qv::shell {

struct Shell;

// Appends an event to the activity log, unless the installation keeps none: LogEvent(shell, events::LoggedOut()).
void LogEvent(Shell& shell, const Activity& activity);

}  // namespace qv::shell
