// Stored policies: finding, pulling, putting back, copying and deleting them, alone and with a colleague.
#include <gmock/gmock.h>

#include <csignal>

#include "common/layout.h"
#include "common/text.h"
#include "policystore/policy_file.h"
#include "services/packed_policy.h"
#include "support/office.h"
#include "support/shell_steps.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr const char* Area = R"(P:\POLICIES)";
// A fresh office gives its first policy ID 00001, and the tests count on that; the file name is
// RGN followed by the five digits.
constexpr const char* FirstPolicyFile = R"(P:\POLICIES\RGN00001)";

// Runs from the main menu through the coverage menu and back, so the clerk must stand at the main
// menu before the call and stands there again after it. Policies stored one after another in a
// fresh office get 00001, 00002 and so on.
void StorePolicy(Operator& clerk, const PolicyOutline& outline) {
  StartNewPolicy(clerk, outline);
  LeaveCoverageMenu(clerk, CoveragePage::First);
  LeavePolicy(clerk, OpenedFrom::MainMenu);
}

// The lines of the list on the screen, each as its insured and storage ID.
std::vector<std::string> Listed(const Operator& clerk) {
  std::vector<std::string> lines;
  const Snapshot screen = clerk.Screen();
  // The list starts at row 8, and a row belongs to it as long as it begins with a space, so an
  // empty list gives an empty vector. The name is cut from column 5 and loses its padding, and the
  // ID is the five characters from column 68, giving "Acme 00002".
  for (int row = 8; screen.Row(row).starts_with(' '); ++row) {
    lines.push_back(TrimRight(Mid(screen.Row(row), 5, 29)) + ' ' + Mid(screen.Row(row), 68, 5));
  }
  return lines;
}

// Changes the office's settings and installs them again from the main menu.
void Reinstall(Office& office, Operator& clerk, std::string_view before, std::string_view after) {
  // The clerk must be at the main menu. The settings are changed first, because the installation
  // that follows is what brings them into use.
  office.Replace("office.txt", before, after);
  clerk.Choose("Install System");
  clerk.Press(Return);
  clerk.Press("has been installed", Return);
}

// A lock is a directory whose name starts with the storage ID: 00001 gives 000011.LOK and 00002
// gives 000021.LOK. The leading 0 in the pattern keeps out other .LOK directories whose names
// begin differently.
std::vector<std::string> PolicyLocks(const Office& office) {
  return FileSystem(office.Root()).ListDirectories("S:0*.LOK");
}

// Follows one policy whose working files live on the desk's own drive L: while it is open. It must
// come home as one packed file, and if the way home is blocked it must stay open with nothing lost
// on either side.
TEST(StoredPolicies, WorkOnALocalDriveComesHomePackedOrStaysOpen) {
  Office office;
  office.Set("pack policies", "yes");
  office.Set("queue new policies", "yes");
  office.Replace("office.txt", "FRONT |", "FRONT | L");
  Operator clerk = office.StartShell();
  StartNewPolicy(clerk);
  clerk.Choose("Property");
  clerk.Answer("Annual Premium", "1000");
  LeaveCoverageMenu(clerk, CoveragePage::First);
  // The policy is printed twice on purpose: the request file checked at the end must still have
  // just 192 bytes and a first number of 1.
  for (int print = 0; print < 2; ++print) {
    clerk.Choose("Print Policy Totals Only");
    clerk.Choose("Print to Printer");
    clerk.Press(F2);
  }
  const std::vector<std::string> loose_files = office.List("L:");
  // More than one loose file is needed here, or the later checks for a single packed file would
  // prove nothing.
  ASSERT_GT(loose_files.size(), 1U);
  EXPECT_THAT(office.List(Area), IsEmpty());
  LeavePolicy(clerk, OpenedFrom::MainMenu);

  PullPolicy(clerk, "Acme");
  RenameInsured(clerk, "Zenith Tools");
  const std::string at_home = office.Read(FirstPolicyFile);
  // With the file at home made read-only, leaving the policy cannot copy it back. The clerk must
  // return to the policy's menu, the old file must be unchanged byte for byte, and the working
  // files on L: must all remain.
  fs::permissions(office.Path(FirstPolicyFile), fs::perms::owner_read);
  clerk.Press("Print Entire Policy", F2);
  clerk.Press("Error during Copy", Return);
  clerk.See("Print Entire Policy");
  EXPECT_EQ(office.Read(FirstPolicyFile), at_home);
  EXPECT_THAT(office.List(Area), ElementsAre("RGN00001"));
  EXPECT_EQ(office.List("L:"), loose_files);

  // Once the file can be written again, the same open policy saves normally, and L: is emptied
  // only now that the copy is home.
  fs::permissions(office.Path(FirstPolicyFile), fs::perms::owner_all);
  clerk.Choose("Save Policy");
  LeavePolicy(clerk, OpenedFrom::SavedPolicyMenu);
  EXPECT_THAT(office.List("L:"), IsEmpty());
  EXPECT_THAT(office.List(Area), ElementsAre("RGN00001"));
  // The new name was typed before the failed copy, so finding it here shows that the edit outlived
  // the failure.
  EXPECT_EQ(TrimRight(DecodePolicy(office.Read(FirstPolicyFile)).Texts.InsuredName), "Zenith Tools");
  // Unpacking in place must give back the same set of names that the open policy had on L:, which
  // shows that packing dropped none.
  ASSERT_EQ(UnpackPolicyFiles(FileSystem(office.Root()), "00001", Area), PackResult::Done);
  EXPECT_EQ(office.List(Area), loose_files);

  const std::string requests = office.Read("S:KLTREQ");
  ASSERT_EQ(requests.size(), 192U);
  EXPECT_EQ(Int16At(requests, 1), 1);
  // The request still names Acme Hardware because it was queued before the rename. The 25
  // characters are a file name padded to 12 and the 13 of the insured's name.
  EXPECT_EQ(Mid(requests, 3, 25), "RGN00001.   Acme Hardware");
  EXPECT_EQ(Int16At(office.Read("S:QVDF"), 125), 1);
}

TEST(StoredPolicies, TwoUsersCopyAndDeleteWithoutGettingInEachOthersWay) {
  Office office;
  office.UseNetwork();
  office.Set("log-in", "rights");
  // This gives senior the delete right that clerk lacks; the clerk's own attempt further down ends
  // in "no access".
  office.AddRow("operators.txt", "operators", "SENIOR | policies delete");
  office.Install({"admin", "clerk", "senior"});
  const auto start_as = [&](const Office::Desk& desk, const std::string& id) {
    Operator user = office.StartShell(desk);
    user.Choose("Login Operator");
    user.Answer("Operator ID", id);
    // The password typed is the operator ID itself, so one argument is enough to log in any of the
    // three installed operators.
    user.Press("Password", id + Return);
    return user;
  };
  Operator clerk = start_as(Office::FrontDesk, "clerk");
  Operator senior = start_as(Office::BackDesk, "senior");
  StorePolicy(clerk, {.Insured = "Acme"});
  PullPolicy(clerk, "Acme");

  senior.Choose("Saved Policy");
  senior.Choose("Pull Policy");
  senior.Press("Select Policy", "1");
  // The clerk has 00001 open, so its lock must turn the senior away at the list without closing
  // the list.
  senior.Press("That Policy is busy", Return);
  senior.Press("Select Policy", F2);

  // A copy of the open policy leaves that one open, and locked.
  clerk.Choose("Copy Policy");
  EXPECT_THAT(PolicyLocks(office), ElementsAre("000011.LOK"));
  // The copy made just before took ID 00002 and the name Acme. The rename must reach 00001, the
  // policy still open, which is why the senior's list below reads Birch 00001 and Acme 00002.
  RenameInsured(clerk, "Birch");
  // Leaving the policy gives up its lock; without this step the senior could not copy 00001 below.
  clerk.Press("Print Entire Policy", F2);
  clerk.Choose("Delete Policy");
  clerk.Press("no access", Return);

  senior.Choose("Copy Policy");
  senior.Press("Drive to Copy From", Return);
  EXPECT_THAT(Listed(senior), ElementsAre("Birch 00001", "Acme 00002"));
  senior.Press("Select Policy", "1");
  senior.Answer("Drive to Copy To", "A:");
  senior.Press("Select Policy", F2);
  EXPECT_TRUE(office.Exists("A:RGN00001"));

  // The policy goes while it is on the clerk's list.
  clerk.Choose("Pull Policy");
  senior.Choose("Delete Policy");
  senior.Press("Drive to Delete From", Return);
  senior.Press("Select Policy", "2");
  senior.Press("Select Policy", F2);
  // This list was drawn before the senior's deletion and still shows row 2, so the choice has to
  // be checked against the catalog as it is now.
  clerk.Press("Select Policy", "2");
  clerk.Press("That Policy has been deleted", Return);
  EXPECT_THAT(office.Read("X:QVLOG"), ContainsRegex("\n 9[^\n]*00002\"00002 +Acme +04/01/97\r"));

  // 00001 is taken here, so what comes back from A: gets the next ID, and the freed slot.
  senior.Choose("Copy All");
  senior.Press("Drive to Copy From", Return);
  senior.Press("Drive to Copy To", Return);
  senior.Choose("List Policies to Screen");
  EXPECT_THAT(Listed(senior), ElementsAre("Birch 00001", "Birch 00003"));
  // A catalog record takes 128 bytes. Three IDs have been given out, yet the file holds two
  // records, since the new policy sits in the one that 00002 left; the ID itself is not used
  // again.
  EXPECT_EQ(office.Read("S:QVDF").size(), 2U * 128);
  EXPECT_THAT(office.List(Area), ElementsAre("RGN00001", "RGN00003"));
  // The policy number inside the copied file must follow the new ID too, not just the file's name.
  EXPECT_EQ(TrimRight(DecodePolicy(office.Read(R"(P:\POLICIES\RGN00003)")).Texts.PolicyNumber), "\"00003");
  EXPECT_THAT(PolicyLocks(office), IsEmpty());
  EXPECT_THAT(FileSystem(office.Root()).ListDirectories("A:"), IsEmpty());
}

// A storage area of our own catalog copied whole keeps each policy's lock, as it stands in the catalog's directory.
TEST(StoredPolicies, CopyAllFromAStorageAreaLeavesAPolicyThatIsOpenAndTheAreaAsTheyWere) {
  Office office;
  Operator clerk = office.StartShell();
  StartNewPolicy(clerk, {.Insured = "Acme"});
  LeaveCoverageMenu(clerk, CoveragePage::First);
  ASSERT_THAT(PolicyLocks(office), ElementsAre("000011.LOK"));

  Operator colleague = office.StartShell(Office::BackDesk);
  // Begins at the main menu, so a caller whose copy was refused must first step back there.
  const auto copy_all = [&] {
    colleague.Choose("Saved Policy");
    colleague.Choose("Copy All");
    colleague.Answer("Drive to Copy From", Area);
    colleague.Answer("Drive to Copy To", "A:");
  };
  copy_all();
  colleague.Press("That Policy is busy.", Return);
  // The refusal leads back to the drive question; one F1 leaves that and another leaves the Saved
  // Policy menu, which puts the colleague where copy_all starts.
  colleague.Press("Drive to Copy From", F1);
  colleague.Press("Pull Policy", F1);
  EXPECT_FALSE(office.Exists("A:RGN00001"));

  // Leaving the policy removes its lock, and the very same steps that were refused now succeed.
  LeavePolicy(clerk, OpenedFrom::MainMenu);
  copy_all();
  colleague.See("List Policies to Printer");
  EXPECT_TRUE(office.Exists("A:RGN00001"));
  EXPECT_THAT(office.List(Area), ElementsAre("RGN00001"));
  EXPECT_THAT(PolicyLocks(office), IsEmpty());
}

// The parameter tells whether the index file is kept. Both runs share one set of expectations, so
// searching must give the same answers with and without it.
class TwelvePolicies : public testing::TestWithParam<bool> {};

TEST_P(TwelvePolicies, AreSearchedPagedRenamedAndDeleted) {
  Office office;
  if (!GetParam()) office.Remove("S:QVWISO00.NDX");
  Operator clerk = office.StartShell();
  for (const char* name : {"Ash Farm", "Bay Mill", "Cox Farm", "Dow Mill", "Elm Farm", "Fox Mill", "Gum Farm",
                           "Hay Mill", "Ivy Farm", "Jay Mill", "Kay Farm", "Lee Mill"}) {
    StorePolicy(clerk, {.Insured = name, .State = name[0] < 'J' ? "New York" : "New Jersey"});
  }
  // Answers the key questions in order, the third being the state, and F2 starts the search with
  // the remaining keys left empty. An empty key matches everything.
  const auto search = [&](std::initializer_list<const char*> keys) {
    for (const char* key : keys) clerk.Answer("Search Key", key);
    clerk.Press("Search Key", F2);
    return Listed(clerk);
  };

  clerk.Choose("Saved Policy");
  clerk.Choose("Pull Policy");
  // A page holds ten policies, so twelve make one full page and a second of two.
  EXPECT_EQ(search({}).size(), 10U);
  clerk.Press("Page 1", Return);
  EXPECT_THAT(Listed(clerk), ElementsAre("Kay Farm 00011", "Lee Mill 00012"));
  // Going past the last page must report that nothing more is found and then leave the clerk on
  // page 2, from where F1 steps back page by page to the search keys.
  clerk.Press("Page 2", Return);
  clerk.Press("No Policies Found", Return);
  clerk.Press("Page 2", F1);
  clerk.Press("Page 1", F1);
  // Keys match in any case and anywhere in the name. Three policies are in New Jersey, and Kay
  // Farm drops out because it is no mill.
  EXPECT_THAT(search({"mill", "", "nj"}), ElementsAre("Jay Mill 00010", "Lee Mill 00012"));

  clerk.Press("Select Policy", "2");
  RenameInsured(clerk, "Lee Dairy");
  clerk.Press("Print Entire Policy", F2);
  clerk.Choose("Delete Policy");
  clerk.Press("Drive to Delete From", Return);
  // The rename must have reached what the search reads: Dairy now finds 00012, and the next search
  // for Mill no longer does.
  EXPECT_THAT(search({"Dairy"}), ElementsAre("Lee Dairy 00012"));
  clerk.Press(F1);
  EXPECT_THAT(search({"Mill", "", "NJ"}), ElementsAre("Jay Mill 00010"));
  clerk.Press("Select Policy", "1");
  // Row 1 was the only match, so once it is deleted the same search has nothing left to show.
  clerk.Press("No Policies Found", F2);
  EXPECT_FALSE(office.Exists(R"(P:\POLICIES\RGN00010)"));

  clerk.Choose("List Policies to Printer");
  search({"", "", "NJ"});
  // Of the New Jersey policies, Jay Mill has been deleted, which leaves Kay Farm and Lee Dairy;
  // Ivy Farm is in New York.
  EXPECT_THAT(office.Printed(),
              AllOf(Shows("Saved Policies for Sample Agency"), Shows(R"(Kay Farm "00011 Q NJ 04/01/97 00011)"),
                    Shows("Lee Dairy"), Not(Shows("Jay Mill")), Not(Shows("Ivy Farm"))));
}

INSTANTIATE_TEST_SUITE_P(, TwelvePolicies, testing::Bool(),
                         [](const auto& test) { return test.param ? "WithIndex" : "WithoutIndex"; });

TEST(StoredPolicies, APullAsksAgainForACompanyThatIsGone) {
  Office office;
  office.UseNetwork();
  Operator clerk = office.StartShell();
  StorePolicy(clerk, {});
  // The stored policy still names Example Mutual, which the new settings no longer offer, so a
  // pull has to ask.
  Reinstall(office, clerk, "Example Mutual", "Model Mutual");

  const auto pull = [&] {
    clerk.Choose("Pull Policy");
    clerk.Press("Select Policy", "1");
    clerk.See("The Rating Company Example Mutual");
  };
  clerk.Choose("Saved Policy");
  pull();
  clerk.Press(F1);
  // Giving up at the question must release the lock that the pull had taken, or the second pull
  // would find the policy busy.
  EXPECT_THAT(PolicyLocks(office), IsEmpty());
  pull();
  clerk.Choose("Specimen Casualty");
  clerk.See("Print Entire Policy");
  // The file is read while the policy is still open, so the answer has to be stored during the
  // pull and not on leaving.
  EXPECT_EQ(DecodePolicy(office.Read(FirstPolicyFile)).Texts.Company, 1);
}

// A type asked again is stored by its whole name, the package's too, as a pull stores a type that still matches.
TEST(StoredPolicies, APullAsksAgainForATypeThatIsGone) {
  Office office;
  Operator clerk = office.StartShell();
  StorePolicy(clerk, {});
  Reinstall(office, clerk, "Monoline\nSMP", "Property\nSMP/CPP");

  clerk.Choose("Saved Policy");
  clerk.Choose("Pull Policy");
  clerk.Press("Select Policy", "1");
  clerk.See("The Policy Type from the Policy File has been changed or deleted");
  clerk.Choose("SMP/CPP");
  clerk.See("Print Entire Policy");
  const PolicyTexts texts = DecodePolicy(office.Read(FirstPolicyFile)).Texts;
  // SMP/CPP is the second type in the changed settings, hence 2.
  EXPECT_EQ(texts.PolicyType, 2);
  EXPECT_EQ(TrimRight(texts.PolicyTypeText), "SMP/CPP");
}

TEST(StoredPolicies, ADiskWithoutRoomTakesNoPolicyAndKeepsNoLock) {
  Office office;
  office.UseNetwork();
  {
    Operator clerk = office.StartShell();
    StorePolicy(clerk, {});
    // The first shell ends before the limit on free space is set, so that there is a policy in
    // store for the second one to be refused.
    clerk.Press(F2);
  }
  office.SetVariable("QUORVANTA_FREE_BYTES", "49999");
  Operator clerk = office.StartShell();
  clerk.Choose("Saved Policy");
  clerk.Choose("Pull Policy");
  clerk.Press("Select Policy", "1");
  clerk.Press("Delete some policies or copy them", Return);

  clerk.Choose("Copy Policy");
  clerk.Press("Drive to Copy From", Return);
  clerk.Press("Select Policy", "1");
  clerk.Answer("Drive to Copy To", "A:");
  clerk.Press("Policy Storage Disk Full", Return);
  // The refused copy must not leave a part of the policy on the target, and neither refusal may
  // leave a lock behind.
  EXPECT_THAT(office.List("A:"), IsEmpty());
  EXPECT_THAT(PolicyLocks(office), IsEmpty());
}

// A repeated copy tests its target again: one that has gone since the last copy is asked for anew, and F1 gives up.
TEST(StoredPolicies, ACopyWhoseTargetHasGoneAsksForTheTargetAgain) {
  Office office;
  Operator clerk = office.StartShell();
  StorePolicy(clerk, {});
  const char* target = R"(A:\COPIES)";
  fs::create_directories(office.Path(target));
  clerk.Choose("Saved Policy");
  clerk.Choose("Copy Policy");
  clerk.Press("Drive to Copy From", Return);
  clerk.Press("Select Policy", "1");
  clerk.Answer("Drive to Copy To", target);
  clerk.See("Select Policy");
  EXPECT_TRUE(office.Exists(R"(A:\COPIES\RGN00001)"));

  office.Remove(target);
  // The list remembers the last target and tests it without asking, so the missing folder shows up
  // as an error first and as a question afterwards.
  clerk.Press("Select Policy", "1");
  clerk.Press(R"(Disk drive A:\COPIES\ is invalid)", Return);
  clerk.Press("Drive to Copy To", F1);
  // After F1 the old target is forgotten, so choosing the policy again asks for a drive.
  clerk.Press("Select Policy", "1");
  clerk.Answer("Drive to Copy To", "A:");
  clerk.See("Select Policy");
  EXPECT_TRUE(office.Exists("A:RGN00001"));
  EXPECT_FALSE(office.Exists(target));
}

// Killed, or cut off by the terminal's closing, after a new policy is given its storage ID and slot and before its
// first save: the desk's next start takes its place back, so that no list offers it and no lock keeps it.
TEST(StoredPolicies, ANewPolicyCutOffBeforeItsFirstSaveLeavesNothingBehind) {
  for (const bool hang_up : {false, true}) {
    SCOPED_TRACE(hang_up ? "hung up" : "killed");
    // Each round needs an office of its own, since the IDs expected below start from 00001.
    Office office;
    office.UseNetwork();
    {
      Operator clerk = office.StartShell();
      StorePolicy(clerk, {.Insured = "Acme"});
      clerk.Choose("New Policy");
      clerk.Answer("Name and Address", "Birch");
      // The new policy already holds ID 00002 and its lock, though nothing has been saved.
      ASSERT_THAT(PolicyLocks(office), ElementsAre("000021.LOK"));
      if (hang_up) {
        clerk.HangUp();
      } else {
        // SIGKILL cannot be caught, so the program gets no chance to tidy up and the whole
        // recovery falls to the next start.
        clerk.Signal(SIGKILL);
      }
      EXPECT_NE(clerk.ExitStatus(), 0);
    }

    Operator clerk = office.StartShell();
    EXPECT_THAT(PolicyLocks(office), IsEmpty());
    clerk.Choose("Saved Policy");
    clerk.Choose("Pull Policy");
    EXPECT_THAT(Listed(clerk), ElementsAre("Acme 00001"));
    clerk.Press("Select Policy", F2);

    // Another desk lists what this one does, and stores a policy of its own beside it.
    Operator colleague = office.StartShell(Office::BackDesk);
    // Cedar gets 00003: the policy that was cut off loses its place in the list, but its ID 00002
    // is not given out again.
    StorePolicy(colleague, {.Insured = "Cedar"});
    colleague.Choose("Saved Policy");
    colleague.Choose("Pull Policy");
    EXPECT_THAT(Listed(colleague), ElementsAre("Acme 00001", "Cedar 00003"));
  }
}

}  // namespace
}  // namespace qv
