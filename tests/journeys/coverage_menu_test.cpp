// The byways of the coverage menu: rates by the endorsement date, facility revisions and the Ferrowind interface.
#include <gtest/gtest.h>

#include "common/revision_records.h"
#include "policystore/policy_file.h"
#include "support/office.h"
#include "support/shell_steps.h"

namespace qv {
namespace {

constexpr std::string_view PolicyPath = R"(P:\POLICIES\RGN00001)";

void AddRevision(Office& office, std::string_view line, std::string_view id, std::string_view date,
                 std::string_view program) {
  std::string row = "NY";
  for (const std::string_view cell : {line, id, date, date, program}) row += " | " + std::string(cell);
  office.AddRow("revisions.txt", "revisions", row + " |");
}

// The revision that the line's program has been pointed to, and the one that the policy says it is rated with.
std::string RevisionHandedOver(Office& office, Coverage coverage) {
  const Policy policy = DecodePolicy(office.Read(PolicyPath));
  const auto record = ReadRevisionRecord(FileSystem(office.Root()), "C:", policy.Coverages[coverage].Revision.Record);
  return record.value().Id + " " + policy.RevisionIds[coverage];
}

// With revisions that have no "s" beside the sample's, the rating plan is asked for.
void StartSimplifiedPolicy(Operator& clerk) {
  StartNewPolicy(clerk);
  clerk.Choose("Simplified");
}

TEST(CoverageMenuJourney, EndorsementDateRatesKeepAFacilityCoverageWithItsFacility) {
  Office office;
  office.AddRow("programs.txt", "programs", "FACILITY.EEX | statepremium");
  AddRevision(office, "auto", "F01-95", "01/01/95", "FACILITY.EEX");
  AddRevision(office, "auto", "F07-97", "07/01/97", "FACILITY.EEX");
  Operator clerk = office.StartShell();
  StartSimplifiedPolicy(clerk);
  clerk.Press("Next Page", F3);
  clerk.Choose("Commercial Auto");
  clerk.Choose("Facility Auto");
  clerk.Choose("F01-95");  // The later one is not yet in force on 04/01/97.
  EXPECT_THAT(clerk.Screen(), Shows("2 - Facility Auto F01-95 01/01/95"));
  clerk.Press("Select Coverage", F2);
  clerk.Answer("Annual Premium", "90");
  LeaveCoverageMenu(clerk, CoveragePage::First);
  LeavePolicy(clerk, OpenedFrom::MainMenu);

  PullPolicy(clerk, "Acme");
  clerk.Choose("Endorse");
  clerk.Press("Effective Date", "100197");
  clerk.Press("Pro Rata Factor", Return);
  clerk.Press("Next Page", F3);
  const auto at_inception = Shows("Commercial Auto $90.00 F01-95 01/01/95");  // No minimum of $150 applies.
  EXPECT_THAT(clerk.Screen(), at_inception);
  clerk.Choose("Use Endorsement Date Rates");
  EXPECT_THAT(clerk.Screen(), Shows("Commercial Auto $90.00 F07-97 07/01/97"));
  clerk.Choose("Use Inception Date Rates");
  EXPECT_THAT(clerk.Screen(), at_inception);

  clerk.Choose("Use Endorsement Date Rates");
  clerk.Choose("Commercial Auto");
  clerk.See("Annual Premium");
  EXPECT_EQ(RevisionHandedOver(office, Coverage::CommercialAuto), "F07-97 F01-95");
}

// Item 0 of either page is PMF/Deviations: its own program, or the property family's once the family is on the policy.
TEST(CoverageMenuJourney, PackageModificationGoesWithThePropertyFamily) {
  Office office;
  Operator clerk = office.StartShell();
  StartNewPolicy(clerk);
  clerk.Press("Select Coverage", "0");
  clerk.Press("The PMF/Deviations rating program is not installed", Return);
  clerk.Choose("Time Element");
  clerk.Answer("Annual Premium", "250");

  const struct {
    bool SecondPage;
    std::string Before, After;
  } rounds[] = {{false, "250", "300"}, {true, "300", "350"}};
  for (const auto& round : rounds) {
    if (round.SecondPage) clerk.Press("Next Page", F3);
    clerk.Press("Select Coverage", "0");
    clerk.See("Time Element - New York(31)");
    clerk.Answer("Annual Premium (0 for none) ? " + round.Before, round.After);
  }
  EXPECT_THAT(clerk.Screen(), Shows("2 - Time Element $350.00"));
}

TEST(CoverageMenuJourney, FerrowindRatesAuditsAndPrintsWorkersCompensation) {
  Office office;
  AddRevision(office, "workers", "C01-95", "01/01/95", "N74WK.EXE");
  Operator clerk = office.StartShell();
  // The placeholder is where the interface would be, so the test stores what that would.
  const auto run_interface = [&] {
    clerk.See("Workers' Compensation rating program is not installed");
    ShellPolicyFile(FileSystem(office.Root()), PolicyPath).Update(PolicyRecordType::Coverages, [](Policy& policy) {
      policy.Coverages[Coverage::WorkersCompensation].Rated = RatingKind::Ferrowind;
    });
    clerk.Press(Return);
  };
  StartSimplifiedPolicy(clerk);
  clerk.Press("Next Page", F3);
  clerk.Choose("Workers' Compensation");
  run_interface();
  clerk.See("General Liability");  // Back on the page that it was started from.
  LeaveCoverageMenu(clerk, CoveragePage::Second);

  clerk.Choose("Audit");
  clerk.Press("Effective Date of Audit", "040198");
  clerk.Choose("Glass");
  clerk.Press("not available for Glass", Return);
  clerk.Choose("Workers' Compensation");
  run_interface();
  clerk.Press("Select Coverage", F2);
  clerk.Press("Policy Totals Option", F2);

  clerk.Choose("Print Entire Policy");
  clerk.Choose("Coverage Totals");
  clerk.Press(F2);
  run_interface();
  clerk.See("Print Entire Policy");
  EXPECT_THAT(office.Printed(), Shows("Total Premium"));
}

}  // namespace
}  // namespace qv
