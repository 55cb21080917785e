#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "common/layout.h"
#include "support/office.h"
#include "support/shell_steps.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::Not;

constexpr std::string_view ExperienceFile = "P:\\POLICIES\\EGN00001";

// From either page of the coverage menu.
void StartExperienceRating(Operator& clerk) {
  clerk.Choose("Experience");
  clerk.See("Select Line");
}

void Begin(Operator& clerk, std::string_view line, std::string_view action, std::string_view procedure) {
  if (!line.empty()) clerk.Choose(line);
  clerk.Choose(action);
  clerk.Choose(procedure);
}

// From the action menu.
void LeaveExperienceRating(Operator& clerk) {
  clerk.Press("Select Action", F2);
  clerk.Press("Select Line", F2);
}

// The record of the experience file with this code.
std::string StoredRecord(Office& office, int code) {
  const std::string file = office.Read(ExperienceFile);
  for (std::size_t at = 0; at < file.size(); at += 512) {
    if (Int16At(file.substr(at), 1) == code) return file.substr(at, 512);
  }
  throw std::runtime_error("no record " + std::to_string(code));
}

void EnterGarageDamageYear(Operator& clerk, std::string_view year, std::string_view loss) {
  clerk.Choose(year);
  clerk.Press("Inception Date", Return);
  clerk.Answer("All Other Subject Premium", "10000");
  clerk.Choose("No");
  clerk.Answer("Incurred", loss);
  clerk.Press(F2);
}

TEST(ExperienceRating, ARenewalMovesTheYearsBack) {
  Office office;
  Operator clerk = office.StartShell();
  StartNewPolicy(clerk);
  StartExperienceRating(clerk);
  Begin(clerk, "Garage Physical Damage", "Enter", "Experience Rating");
  EnterGarageDamageYear(clerk, "Latest", "100");
  EnterGarageDamageYear(clerk, "Second Latest", "200");
  EnterGarageDamageYear(clerk, "Third Latest", "300");
  clerk.Press(F2);
  clerk.Press("Experience Modification", Return);
  EXPECT_EQ(Int16At(StoredRecord(office, 5500), 11), 7);

  clerk.Choose("Renew");
  clerk.See("THIRD LATEST EFFECTIVE DATE: 04/01/93");
  clerk.Choose("Yes");
  EXPECT_THAT(clerk.Screen(), Shows("* 2 - Second Latest"));
  EXPECT_THAT(clerk.Screen(), Not(Shows("* 1 - Latest")));
  EXPECT_EQ(Int16At(StoredRecord(office, 5500), 11), 6);
  EXPECT_EQ(TextAt(StoredRecord(office, 5000), 328, 8), "04/01/97");
  for (const auto& [code, date, loss] :
       {std::tuple{5410, "        ", 0}, {5420, "04/01/95", 100}, {5430, "04/01/94", 200}}) {
    EXPECT_EQ(TextAt(StoredRecord(office, code), 3, 8), date);
    EXPECT_EQ(SingleAt(StoredRecord(office, code), 30), loss);
  }
}

TEST(ExperienceRating, ARevisionMovedPastInceptionGivesWayToTheOlderPlan) {
  Office office;
  office.UseNetwork();
  Operator clerk = office.StartShell();
  StartNewPolicy(clerk);
  StartExperienceRating(clerk);
  Begin(clerk, "Garage Physical Damage", "Enter", "Experience Rating");
  EnterGarageDamageYear(clerk, "Latest", "2000");
  clerk.Press(F2);
  clerk.Press("Experience Modification Credit 0.062", Return);  // Band 9: (.529 - .2) x .1 / .529

  Operator colleague = office.StartShell(Office::BackDesk);
  clerk.Choose("Change Revision");
  EXPECT_THAT(clerk.Screen(), Shows("The CHANGE REVISION DATE function is inaccessible"));
  EXPECT_THAT(office.List("C:QV.LOK"), ElementsAre("ALLOYBAC.K", "ALLOYFRO.NT"));
  EXPECT_FALSE(office.Exists("C:INSTALL.LOK"));
  colleague.Press(F2);
  clerk.Press(Return);

  clerk.Choose("Change Revision");
  clerk.Choose("New York");
  clerk.Choose("21-306-001");
  clerk.Press("Revision Inception Date", "040297");
  clerk.Press("21-306-001 04/02/97", F2);
  clerk.Press("Select State", F2);
  const std::string index = office.Read("C:EXPIDX00.NDX");
  EXPECT_EQ(index.substr(index.find("21-306-001") - 14, 6), std::string("\4\0\2\0\x61\0", 6));

  Begin(clerk, "", "Calculate", "Experience Rating");
  clerk.Press("Experience Modification Credit 0.061", Return);  // (.509 - .2) x .1 / .509
  LeaveExperienceRating(clerk);
  clerk.See("Select Coverage");
  EXPECT_THAT(office.List("C:QV.LOK"), ElementsAre("ALLOYFRO.NT"));
}

}  // namespace
}  // namespace qv
