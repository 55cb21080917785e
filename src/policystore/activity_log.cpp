/*
 * Builds the lines of the activity log and appends them to QVLOG on the work drive. The functions
 * in events pair an event code with its fields as text, and AppendActivityLog puts the code, time
 * and date in front. The fields carry no separators, so a reader depends on their widths and
 * order.
 */
#include "policystore/activity_log.h"

#include "common/number_text.h"
#include "common/picture.h"
#include "common/text.h"
#include "common/text_input.h"
#include "platform/dos_path.h"

namespace qv {
namespace {

constexpr int NameWidth = 60;
constexpr int DateWidth = 8;

// The storage ID is not padded here, so a short one would shift the fields after it.
std::string PolicyFields(const LoggedPolicy& policy) {
  return std::string(policy.StorageId) + PadRight(policy.PolicyNumber, 25) + PadRight(policy.InsuredName, NameWidth) +
         std::string(policy.InceptionDate);
}

std::string ActivityLogLine(const Clock& clock, const Activity& activity) {
  // Two characters hold every event code, the highest being 13.
  return Right(SignedText(static_cast<int>(activity.Event)), 2) + clock.TimeText() + clock.DateText() +
         activity.Fields + std::string(LineEnd);
}

}  // namespace

namespace events {

Activity LoggedIn(std::string_view operator_id) { return {ActivityEvent::LoggedIn, PadRight(operator_id, 20)}; }

Activity LoggedOut() { return {ActivityEvent::LoggedOut}; }

Activity ShellExit() { return {ActivityEvent::ShellExit}; }

Activity StorageIdGiven(std::string_view storage_id) {
  return {ActivityEvent::StorageIdGiven, std::string(storage_id)};
}

Activity PolicyEntered(std::string_view insured_name, std::string_view inception_date, std::string_view submission_date,
                       float hours_spent) {
  // With 60 characters for the name and 8 for each date, the hours begin at character 77 of the
  // fields.
  return {ActivityEvent::PolicyEntered, PadRight(insured_name, NameWidth) + PadRight(inception_date, DateWidth) +
                                            PadRight(submission_date, DateWidth) + Picture("#####.##", hours_spent)};
}

Activity PolicyLeft() { return {ActivityEvent::PolicyLeft}; }

Activity ProgramStarted(int action_code, int coverage_row, bool one_coverage) {
  // A run that is not for one coverage logs 0 in the row's place, whatever row was passed.
  return {ActivityEvent::ProgramStarted, Picture("##", action_code, one_coverage ? coverage_row : 0)};
}

Activity PolicyPulled(const LoggedPolicy& policy) { return {ActivityEvent::PolicyPulled, PolicyFields(policy)}; }

Activity PolicyDeleted(const LoggedPolicy& policy) { return {ActivityEvent::PolicyDeleted, PolicyFields(policy)}; }

Activity ShellStarted(std::string_view workstation) { return {ActivityEvent::ShellStarted, PadRight(workstation, 10)}; }

Activity PackageHandedOver() { return {ActivityEvent::PackageHandedOver}; }

}  // namespace events

void AppendActivityLog(const Machine& machine, std::string_view work_drive, const Activity& activity) {
  // The log is opened and closed for each line, so it is not held between events.
  File log = machine.Files.Open(JoinPath(work_drive, "QVLOG"), OpenMode::Append);
  log.Append(ActivityLogLine(machine.Clock, activity));
  log.Close();
}

}  // namespace qv
