// The activity log QVLOG: a line for each thing that an operator does. See docs/formats/activity-log.md.
#pragma once

#include <string>
#include <string_view>

#include "platform/machine.h"

namespace qv {

enum class ActivityEvent {
  LoggedIn = 1,
  LoggedOut = 2,
  ShellExit = 3,
  StorageIdGiven = 4,
  PolicyEntered = 5,
  PolicyLeft = 6,
  ProgramStarted = 7,
  PolicyPulled = 8,
  PolicyDeleted = 9,
  ShellStarted = 10,
  PackageHandedOver = 13,
};

struct Activity {
  ActivityEvent Event;
  std::string Fields;  // What follows the date on the line.
};

// How the log tells one policy from another.
struct LoggedPolicy {
  std::string_view StorageId;
  std::string_view PolicyNumber;
  std::string_view InsuredName;
  std::string_view InceptionDate;
};

namespace events {

Activity LoggedIn(std::string_view operator_id);
Activity LoggedOut();
Activity ShellExit();
Activity StorageIdGiven(std::string_view storage_id);
Activity PolicyEntered(std::string_view insured_name, std::string_view inception_date, std::string_view submission_date,
                       float hours_spent);
Activity PolicyLeft();
// The row is logged only when the program runs for one coverage.
Activity ProgramStarted(int action_code, int coverage_row, bool one_coverage);
Activity PolicyPulled(const LoggedPolicy& policy);
Activity PolicyDeleted(const LoggedPolicy& policy);
Activity ShellStarted(std::string_view workstation);
Activity PackageHandedOver();

}  // namespace events

// Whether the installation keeps a log at all is for the caller to ask.
void AppendActivityLog(const Machine& machine, std::string_view work_drive, const Activity& activity);

}  // namespace qv
