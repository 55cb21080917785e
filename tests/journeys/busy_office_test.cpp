// Eight desks on one catalog and one storage area, all at work at once.
#include <gmock/gmock.h>

#include <atomic>
#include <future>

#include "common/text.h"
#include "policystore/catalog.h"
#include "policystore/policy_file.h"
#include "support/office.h"
#include "support/shell_steps.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr std::string_view WorkDrives = "EFGHIJKL";

// From the list of saved policies that this item showed, back to the main menu. Whether a search came before the list
// depends on how many policies the other desks have stored by then; where the search's list has been emptied, the
// search is shown again at once.
void BackToMainMenu(Operator& clerk, std::string_view item) {
  if (HoldsText(clerk.Screen(), "Select Policy to")) clerk.Press(F1);
  if (HoldsText(clerk.Screen(), "Enter Search Key")) clerk.Press(F1);
  if (AsksForDrive(item)) clerk.Press("Drive to", F1);
  clerk.Press("Pull Policy", F1);
  clerk.See("Login Operator");
}

void Store(Operator& clerk, const std::string& insured) {
  StartNewPolicy(clerk, {.Insured = insured});
  LeaveCoverageMenu(clerk, CoveragePage::First);
  LeavePolicy(clerk, OpenedFrom::MainMenu);
}

struct SharedPolicy {
  std::atomic<int> OpenNow = 0;
  std::atomic<int> MostOpen = 0;

  void Visit(Operator& clerk) {
    ChooseSavedPolicy(clerk, "Pull Policy", "Everybody", SavedPolicies::FewOrMany);
    // It is busy, or else the policy menu is open.
    if (HoldsText(clerk.Screen(), "Select Policy to Pull")) return BackToMainMenu(clerk, "Pull Policy");
    MostOpen = std::max(MostOpen.load(), ++OpenNow);
    clerk.Choose("Save Policy");
    --OpenNow;
    LeavePolicy(clerk, OpenedFrom::SavedPolicyMenu);
  }
};

// Leaves the policies "<desk> Renamed" and "<desk> Latest".
void WorkADay(Operator& clerk, const std::string& desk, SharedPolicy& shared) {
  shared.Visit(clerk);
  Store(clerk, desk + " First");
  Store(clerk, desk + " Doomed");
  shared.Visit(clerk);
  ChooseSavedPolicy(clerk, "Pull Policy", desk + " First", SavedPolicies::FewOrMany);
  clerk.Choose("Change Policy Information");
  clerk.Choose("Insured");
  clerk.Answer("Name and Address", desk + " Renamed");
  clerk.Press(F2);
  clerk.Press("Information to Change", F2);
  LeavePolicy(clerk, OpenedFrom::SavedPolicyMenu);
  ChooseSavedPolicy(clerk, "Delete Policy", desk + " Doomed", SavedPolicies::FewOrMany);
  BackToMainMenu(clerk, "Delete Policy");
  Store(clerk, desk + " Latest");
  shared.Visit(clerk);
  clerk.Press("Exit Quorvanta", F2);
  EXPECT_EQ(clerk.ExitStatus(), 0);
}

TEST(BusyOffice, GivesNothingOutTwiceAndLeavesNoLock) {
  Office office;
  office.UseNetwork();
  for (const char drive : WorkDrives) office.AddRow("office.txt", "desks", std::string{drive} + " | DESK |");
  Operator first = office.StartShell();
  Store(first, "Everybody");
  first.Press(F2);

  std::vector<Operator> clerks;
  std::vector<std::string> expected = {"Everybody"};
  for (const char drive : WorkDrives) clerks.push_back(office.StartShell({drive, {drive}}));
  SharedPolicy shared;
  std::vector<std::future<void>> days;
  for (std::size_t i = 0; i < clerks.size(); ++i) {
    const std::string desk = std::string("Desk") + WorkDrives[i];
    expected.insert(expected.end(), {desk + " Renamed", desk + " Latest"});
    days.push_back(std::async(std::launch::async, WorkADay, std::ref(clerks[i]), desk, std::ref(shared)));
  }
  for (auto& day : days) day.get();
  EXPECT_EQ(shared.MostOpen, 1);

  const FileSystem files(office.Root());
  const Catalog catalog(files, "S:");
  std::vector<std::string> names;
  std::vector<std::string> policy_files;
  for (int slot = 1; slot <= catalog.SlotCount(); ++slot) {
    const PolicyDirectoryRecord entry = catalog.ReadEntry(slot);
    if (!entry.IsInUse()) continue;
    const std::string name = TrimRight(entry.Columns.InsuredName);
    names.push_back(name);
    policy_files.push_back("RGN" + entry.StorageId);
    EXPECT_EQ(TrimRight(DecodePolicy(office.Read(R"(P:\POLICIES\RGN)" + entry.StorageId)).Texts.InsuredName), name);
    EXPECT_THAT(SearchCatalog(files, "S:", {.InsuredName = name}, 1, 10).Records, ElementsAre(catalog.ReadSlot(slot)));
  }
  EXPECT_THAT(names, UnorderedElementsAreArray(expected));
  EXPECT_THAT(office.List(R"(P:\POLICIES)"), UnorderedElementsAreArray(policy_files));
  EXPECT_EQ(SearchCatalog(files, "S:", {}, 1, 100).Records.size(), expected.size());
  EXPECT_THAT(files.ListDirectories("S:0*.LOK"), IsEmpty());
  for (const char drive : WorkDrives) EXPECT_THAT(files.ListDirectories(std::string{drive} + ":*.LOK"), IsEmpty());
}

}  // namespace
}  // namespace qv
