/*
 * Appends one activity of each listed kind to the same log on W: and then compares the whole file
 * with the joined expected lines. A line is a two-character number padded on the left, the test
 * clock's time and date, the activity's fields and CR LF.
 */
#include "policystore/activity_log.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "support/test_machine.h"

namespace qv {
namespace {

TEST(ActivityLog, OneLineForEachEvent) {
  const LoggedPolicy policy{"00042", "GL-100", "Acme", "04/01/97"};
  // GL-100 is padded to 25 characters (6 + 19) and Acme to 60 (4 + 56).
  const std::string policy_fields = "00042GL-100" + Blanks(19) + "Acme" + Blanks(56) + "04/01/97";
  const struct {
    qv::Activity Activity;
    std::string Number, Fields;
  } cases[] = {
      {events::LoggedIn("ANN"), " 1", "ANN" + Blanks(17)},
      {events::StorageIdGiven("00042"), " 4", "00042"},
      {events::PolicyEntered("Acme", "04/01/97", "", 1.5F), " 5", "Acme" + Blanks(56) + "04/01/97            1.50"},
      {events::ProgramStarted(10, 7, true), " 7", "10 7"},
      {events::ProgramStarted(2, 7, false), " 7", " 2 0"},
      {events::PolicyPulled(policy), " 8", policy_fields},
      {events::PolicyDeleted(policy), " 9", policy_fields},
      {events::ShellStarted("RECEPTION 12"), "10", "RECEPTION "},
      {events::PackageHandedOver(), "13", ""},
  };
  const TestMachine machine;
  std::string expected;
  for (const auto& [activity, number, fields] : cases) {
    AppendActivityLog(machine, "W:", activity);
    expected += number + "10:30:0006-15-1995" + fields + "\r\n";
  }
  EXPECT_EQ(machine.ReadFile("W:QVLOG"), expected);
}

}  // namespace
}  // namespace qv
