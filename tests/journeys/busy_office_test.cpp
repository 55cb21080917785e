// Desks of the installation as it ships, on this one machine, at work at once. Unless QVU names them, nothing does but
// their work drives.
#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <future>
#include <thread>

#include "common/number_text.h"
#include "common/text.h"
#include "policystore/catalog.h"
#include "policystore/policy_file.h"
#include "services/desk.h"
#include "support/office.h"
#include "support/shell_steps.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr std::string_view WorkDrives = "EFGHIJKL";

// QVU is left unset, so that each desk's locks bear the name that it is given by default.
Office::Desk DeskOnThisMachine(char work_drive) { return {work_drive, ""}; }

// From the list of saved policies that this item showed, back to the main menu. Whether a search came before the list
// depends on how many policies the other desks have stored by then; where the search's list has been emptied, the
// search is shown again at once. Where a list of fewer than ten took its choice without the Return typed after it, that
// Return turned the page of the list that was left, to an empty one.
void BackToMainMenu(Operator& clerk, std::string_view item) {
  if (HoldsText(clerk.Screen(), "No Policies Found")) clerk.Press(Return);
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

// The policy that every desk changes in turn, trying again while it is refused. Its insured's name counts the changes,
// so that one lost would leave the count behind the number of changes saved.
struct SharedPolicy {
  static constexpr std::string_view Insured = "Everybody";
  static constexpr int MostTries = 200;
  std::atomic<int> OpenNow = 0;
  std::atomic<int> MostOpen = 0;
  std::atomic<int> Changes = 0;
  std::atomic<int> Refusals = 0;

  void Visit(Operator& clerk) {
    for (int tries = 1; !TryToChange(clerk); ++tries) {
      ++Refusals;
      ASSERT_LT(tries, MostTries);
    }
  }

  bool TryToChange(Operator& clerk) {
    ChooseSavedPolicy(clerk, "Pull Policy", Insured, SavedPolicies::FewOrMany);
    // It is busy, or was changed since the list was read, or else the policy menu is open. Where the choice took a
    // Return of its own, the refusal still waits for one.
    if (HoldsText(clerk.Screen(), "That Policy is busy.") ||
        HoldsText(clerk.Screen(), "That Policy has been deleted.")) {
      clerk.Press(Return);
    }
    if (HoldsText(clerk.Screen(), "Select Policy to Pull")) {
      BackToMainMenu(clerk, "Pull Policy");
      return false;
    }
    MostOpen = std::max(MostOpen.load(), ++OpenNow);
    clerk.Choose("Change Policy Information");
    const Snapshot screen = clerk.Screen();
    const Snapshot::Place name = screen.Find(Insured).value();
    const int count = std::stoi(screen.Row(name.Row, name.Column).substr(Insured.size()));
    clerk.Choose("Insured");
    clerk.Answer("Name and Address", std::string(Insured) + ' ' + std::to_string(count + 1));
    clerk.Press(F2);
    clerk.Press("Information to Change", F2);
    clerk.Choose("Save Policy");
    ++Changes;
    --OpenNow;
    LeavePolicy(clerk, OpenedFrom::SavedPolicyMenu);
    return true;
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

// From the main menu, the first saved policy is refused as busy; the list is left open.
void FindFirstPolicyBusy(Operator& clerk) {
  clerk.Choose("Saved Policy");
  clerk.Choose("Pull Policy");
  clerk.Press("Select Policy", "1");
  clerk.Press("That Policy is busy.", Return);
  clerk.Press("Select Policy", F2);
}

// The desk that has the first policy open renames its insured, saves it and leaves the suite; the new name stands.
void RenameSaveAndLeave(Office& office, Operator& front) {
  RenameInsured(front, "Zenith Tools");
  front.Choose("Save Policy");
  LeavePolicy(front, OpenedFrom::MainMenu);
  front.Press("Exit Quorvanta", F2);
  EXPECT_EQ(front.ExitStatus(), 0);
  EXPECT_EQ(TrimRight(DecodePolicy(office.Read(R"(P:\POLICIES\RGN00001)")).Texts.InsuredName), "Zenith Tools");
}

TEST(BusyOffice, KeepsEachDeskOutOfAPolicyThatAnotherHasOpen) {
  Office office;
  Operator front = office.StartShell(DeskOnThisMachine('W'));
  Operator back = office.StartShell(DeskOnThisMachine('X'));
  StartNewPolicy(front);
  LeaveCoverageMenu(front, CoveragePage::First);

  FindFirstPolicyBusy(back);

  RenameInsured(front, "Zenith Tools");
  front.Choose("Save Policy");
  LeavePolicy(front, OpenedFrom::MainMenu);

  // Let in now, the back desk finds the front desk's change, and keeps it when it saves.
  back.Press("Pull Policy", F2);
  PullPolicy(back, "Zenith Tools");
  back.Choose("Save Policy");
  LeavePolicy(back, OpenedFrom::SavedPolicyMenu);
  EXPECT_EQ(TrimRight(DecodePolicy(office.Read(R"(P:\POLICIES\RGN00001)")).Texts.InsuredName), "Zenith Tools");

  for (Operator* clerk : {&front, &back}) {
    clerk->Press("Exit Quorvanta", F2);
    EXPECT_EQ(clerk->ExitStatus(), 0);
  }
  const FileSystem files(office.Root());
  EXPECT_THAT(files.ListDirectories("S:*.LOK"), IsEmpty());
  EXPECT_THAT(files.ListDirectories("C:QV.LOK\\"), IsEmpty());
}

// Two names in QVU that are alike, or the same one, still make two desks that keep out of each other's policy and
// installation.
class DesksGivenAlikeNames : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(DesksGivenAlikeNames, KeepOutOfEachOthersPolicyAndInstallation) {
  Office office;
  const Office::Desk front_desk{'W', GetParam().first};
  const Office::Desk back_desk{'X', GetParam().second};
  Operator front = office.StartShell(front_desk);
  StartNewPolicy(front);
  LeaveCoverageMenu(front, CoveragePage::First);

  Operator back = office.StartShell(back_desk);
  FindFirstPolicyBusy(back);
  back.Press("Pull Policy", F2);
  back.Press("Exit Quorvanta", F2);
  EXPECT_EQ(back.ExitStatus(), 0);

  // Gone again, the back desk took with it only its own name from the users at work.
  Operator installer = office.StartShell(back_desk);
  installer.Choose("Install System");
  installer.Press("Someone else is using QV", Return);
  installer.Press("Exit Quorvanta", F2);
  EXPECT_EQ(installer.ExitStatus(), 0);

  RenameSaveAndLeave(office, front);
  const FileSystem files(office.Root());
  for (const char* locks : {"S:*.LOK", "W:*.LOK", "X:*.LOK"}) EXPECT_THAT(files.ListDirectories(locks), IsEmpty());
  EXPECT_THAT(files.ListDirectories("C:QV.LOK\\"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BusyOffice, DesksGivenAlikeNames,
                         testing::Values(std::pair{"FRONT DESK 1", "FRONT DESK 2"}, std::pair{"CLERK", "CLERK"}),
                         [](const auto& names) { return names.index == 0 ? "AlikeNames" : "OneName"; });

// Both programs bear the same name on their locks, and only the one that is still at work tells them apart. Whatever
// else is started on the desk is kept off it too, and touches nothing.
TEST(BusyOffice, KeepsASecondProgramOffADeskInUseButLetsAKilledShellBackOn) {
  Office office;
  const FileSystem files(office.Root());
  const auto desk = [&] {
    return std::vector{office.List("W:"),
                       office.List("W:WORK.LOK"),
                       office.List("C:QV.LOK"),
                       files.ListDirectories("S:*.LOK"),
                       {office.Read("W:QVP")}};
  };
  const auto refuse_second_shell = [&] {
    for (const std::vector<std::string>& command :
         std::vector<std::vector<std::string>>{{}, {"GALPER01"}, {"BRENTA01"}, {"MORDAK31"}}) {
      const auto held = desk();
      Operator second = office.Start(command, DeskOnThisMachine('W'));
      second.See("Set W: drive to another area.");
      second.Press("That area is locked right now.", Return);
      EXPECT_EQ(second.ExitStatus(), BusyDeskStatus);
      EXPECT_EQ(desk(), held);
    }
  };

  // In the shell, in a program that it started, and in the shell again.
  Operator front = office.StartShell(DeskOnThisMachine('W'));
  StartNewPolicy(front);
  refuse_second_shell();
  front.Choose("Experience Rating");
  refuse_second_shell();
  front.Press("Select Line", F2);
  LeaveCoverageMenu(front, CoveragePage::First);
  ASSERT_EQ(files.ListDirectories("S:*.LOK").size(), 1U);  // The open policy's.
  refuse_second_shell();

  LeavePolicy(front, OpenedFrom::MainMenu);
  front.Signal(SIGKILL);
  Operator restarted = office.StartShell(DeskOnThisMachine('W'));
  restarted.Press("Exit Quorvanta", F2);
  EXPECT_EQ(restarted.ExitStatus(), 0);
  EXPECT_FALSE(office.Exists("W:WORK.LOK"));
  EXPECT_THAT(office.List("C:QV.LOK"), IsEmpty());
}

// Started without QVD, the selection utility asks for its work drive, and is then that desk as much as a program told
// it by QVD: the policy that the desk's killed shell had open is freed at its start, and is the desk's own again.
TEST(BusyOffice, AUtilityToldItsWorkDriveIsThatDesk) {
  Office office;
  const FileSystem files(office.Root());
  Operator killed = office.StartShell(Office::BackDesk);
  StartNewPolicy(killed);
  LeaveCoverageMenu(killed, CoveragePage::First);
  killed.Signal(SIGKILL);
  ASSERT_EQ(files.ListDirectories("S:*.LOK").size(), 1U);

  office.SetVariable("QVD", "");
  Operator utility = office.StartWithoutHost("GALPER01", Office::BackDesk);
  utility.Answer("work area drive letter", "X");
  utility.See("Select Policies");
  EXPECT_THAT(files.ListDirectories("S:*.LOK"), IsEmpty());
  utility.Press(F2);
  EXPECT_EQ(utility.ExitStatus(), 0);
}

// What is typed in the command interpreter is the start command, whose status is noted. It has neither screen nor keys,
// since the terminal's waits are counted for the outer shell alone.
TEST(BusyOffice, KeepsAShellStartedFromTheCommandInterpreterOffItsDesk) {
  Office office;
  office.Link("A:QVSTART", "quorvanta");
  const std::filesystem::path interpreter = office.Path("A:QVSHELL");
  office.Write("A:QVSHELL", "#!/bin/sh\n" + office.Path("A:QVSTART").string() +
                                " </dev/null >/dev/null 2>&1\necho $? >" + office.Path("A:STATUS").string() + "\n");
  std::filesystem::permissions(interpreter, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
  office.SetVariable("SHELL", interpreter);
  Operator front = office.StartShell(DeskOnThisMachine('W'));
  StartNewPolicy(front);
  LeaveCoverageMenu(front, CoveragePage::First);
  front.Press("Print Entire Policy", "|S" + Return);
  EXPECT_EQ(office.Read("A:STATUS"), std::to_string(BusyDeskStatus) + "\n");

  Operator back = office.StartShell(DeskOnThisMachine('X'));
  FindFirstPolicyBusy(back);
  back.Press("Pull Policy", F2);
  back.Press("Login Operator", F2);
  EXPECT_EQ(back.ExitStatus(), 0);

  RenameSaveAndLeave(office, front);
  EXPECT_FALSE(office.Exists("W:WORK.LOK"));
}

// Policies as the shell stores them, written straight into the sample's storage area.
void StoreDirectly(Office& office, int count) {
  const FileSystem files(office.Root());
  Catalog catalog(files, "S:");
  for (int number = 1; number <= count; ++number) {
    const std::string id = ZeroPadded(number, 5);
    Policy policy;
    policy.Texts = {.InsuredName = "Insured " + id, .StateCode = "NY", .InceptionDate = "04/01/97"};
    office.Write(R"(P:\POLICIES\RGN)" + id, EncodePolicy(policy, id, {}));
    catalog.Add(EntryMode::Update, {id, 1}, {policy.Texts.InsuredName, "", "Q", "NY", "04/01/97"});
  }
}

// Each copy is noted on the desk until the catalog lists it, so that a start that cleared the note of a copy under way
// would take its files away.
TEST(BusyOffice, StartsNothingOnTheDeskOfAMoveUnderWay) {
  constexpr int Count = 60;
  Office office;
  office.Install();
  StoreDirectly(office, Count);
  Operator mover = office.Start({"GALPER01"});
  mover.Choose("Select Policies");
  mover.Press("Selection Criteria", F2);
  mover.Press("Total policies selected: 60", Return);
  mover.Choose("No");
  mover.Choose("Move the Selected");
  mover.Answer("Drive to Move", "A:");
  mover.See("wish to Copy");
  mover.Choose("Yes");

  auto copying = std::async(std::launch::async, [&] { mover.Choose("Print to Printer"); });
  const std::array<std::vector<std::string>, 2> commands = {{{"GALPER01"}, {}}};
  int second_starts = 0;
  do {
    Operator second = office.Start(commands.at(second_starts++ % commands.size()));
    second.Press("That area is locked right now.", Return);
    EXPECT_EQ(second.ExitStatus(), BusyDeskStatus);
  } while (copying.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
  copying.get();
  RecordProperty("SecondStarts", second_starts);
  mover.See("wish to Delete");
  mover.Choose("Yes");
  mover.Choose("Print to Printer");
  mover.Press(F2);
  EXPECT_EQ(mover.ExitStatus(), 0);

  const FileSystem files(office.Root());
  const Catalog catalog(files, "A:");
  int listed = 0;
  for (int slot = 1; slot <= catalog.SlotCount(); ++slot) {
    const PolicyDirectoryRecord entry = catalog.ReadEntry(slot);
    if (!entry.IsInUse()) continue;
    ++listed;
    EXPECT_EQ(TrimRight(DecodePolicy(office.Read("A:RGN" + entry.StorageId)).Texts.InsuredName),
              TrimRight(entry.Columns.InsuredName));
  }
  EXPECT_EQ(listed, Count);
  EXPECT_THAT(office.List(R"(P:\POLICIES)"), IsEmpty());
}

TEST(BusyOffice, InstallsOnlyWhileNoOtherDeskIsAtWork) {
  Office office;
  Operator front = office.StartShell(DeskOnThisMachine('W'));
  Operator back = office.StartShell(DeskOnThisMachine('X'));
  back.Choose("Install System");
  back.Press("Someone else is using QV", Return);
  EXPECT_EQ(office.List("C:QV.LOK").size(), 2U);
  front.Press("Login Operator", F2);
  EXPECT_EQ(front.ExitStatus(), 0);

  back.Choose("Install System");
  back.See("stands in for the installation program");
  Operator late = office.Start({}, DeskOnThisMachine('W'));
  late.Press("Someone else is using INSTALL", Return);
  EXPECT_NE(late.ExitStatus(), 0);
  EXPECT_FALSE(office.Exists("W:WORK.LOK"));

  back.Press(F1);
  back.Press("Login Operator", F2);
  EXPECT_EQ(back.ExitStatus(), 0);
  EXPECT_FALSE(office.Exists("C:INSTALL.LOK"));
  EXPECT_THAT(office.List("C:QV.LOK"), IsEmpty());
  EXPECT_FALSE(office.Exists("X:WORK.LOK"));
}

TEST(BusyOffice, AnInstallationOfOneDeskLocksNothing) {
  Office office;
  office.Set("network", "no");
  Operator clerk = office.StartShell(DeskOnThisMachine('W'));
  StartNewPolicy(clerk);
  LeaveCoverageMenu(clerk, CoveragePage::First);
  const FileSystem files(office.Root());
  for (const char* locks : {"C:*.LOK", "S:*.LOK", "W:*.LOK"}) EXPECT_THAT(files.ListDirectories(locks), IsEmpty());
  LeavePolicy(clerk, OpenedFrom::MainMenu);
}

// How the desks of the trial are named in QVU: not at all, alike in all their first eleven characters, or all the same.
struct Naming {
  const char* Label;
  std::string User;
  bool EndsWithWorkDrive = false;
};

void PrintTo(const Naming& naming, std::ostream* out) { *out << naming.Label; }

Office::Desk DeskNamed(char work_drive, const Naming& naming) {
  return {work_drive, naming.EndsWithWorkDrive ? naming.User + work_drive : naming.User};
}

class BusyOfficeOfDesks : public testing::TestWithParam<Naming> {};

TEST_P(BusyOfficeOfDesks, GivesNothingOutTwiceLosesNoChangeAndLeavesNoLock) {
  Office office;
  for (const char drive : WorkDrives) office.AddRow("office.txt", "desks", std::string{drive} + " | DESK |");
  Operator first = office.StartShell(DeskNamed('W', GetParam()));
  Store(first, std::string(SharedPolicy::Insured) + " 0");
  first.Press(F2);

  std::vector<Operator> clerks;
  std::vector<std::string> expected;
  for (const char drive : WorkDrives) clerks.push_back(office.StartShell(DeskNamed(drive, GetParam())));
  SharedPolicy shared;
  std::vector<std::future<void>> days;
  for (std::size_t i = 0; i < clerks.size(); ++i) {
    const std::string desk = std::string("Desk") + WorkDrives[i];
    expected.insert(expected.end(), {desk + " Renamed", desk + " Latest"});
    days.push_back(std::async(std::launch::async, WorkADay, std::ref(clerks[i]), desk, std::ref(shared)));
  }
  for (auto& day : days) day.get();
  EXPECT_EQ(shared.MostOpen, 1);
  EXPECT_EQ(shared.Changes, 3 * static_cast<int>(WorkDrives.size()));
  expected.push_back(std::string(SharedPolicy::Insured) + ' ' + std::to_string(shared.Changes));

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

  std::vector<std::string> locks = files.ListDirectories("S:*.LOK");
  for (const std::string& user : files.ListDirectories("C:QV.LOK\\")) locks.push_back("QV.LOK\\" + user);
  for (const char drive : WorkDrives) {
    for (const std::string& lock : files.ListDirectories(std::string{drive} + ":*.LOK"))
      locks.push_back(std::string{drive} + ':' + lock);
  }
  EXPECT_THAT(locks, IsEmpty());

  // The shared policy's name counts the changes that it kept.
  int kept = 0;
  for (const std::string& name : names) {
    if (name.starts_with(SharedPolicy::Insured)) kept = std::stoi(name.substr(SharedPolicy::Insured.size()));
  }
  RecordProperty("Desks", static_cast<int>(WorkDrives.size()));
  RecordProperty("PoliciesListed", static_cast<int>(names.size()));
  RecordProperty("SharedPolicyChanges", shared.Changes);
  RecordProperty("LostChanges", shared.Changes - kept);
  RecordProperty("SharedPolicyRefusals", shared.Refusals);
  RecordProperty("LocksLeft", static_cast<int>(locks.size()));
}

INSTANTIATE_TEST_SUITE_P(BusyOffice, BusyOfficeOfDesks,
                         testing::Values(Naming{"QVUUnset", ""}, Naming{"QVUAlike", "FRONT DESK ", true},
                                         Naming{"QVUTheSame", "CLERK"}),
                         [](const auto& naming) { return naming.param.Label; });

}  // namespace
}  // namespace qv
