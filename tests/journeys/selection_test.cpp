// The selection utility, on policies that the shell has stored.
#include <gmock/gmock.h>

#include "common/layout.h"
#include "policystore/catalog.h"
#include "services/index_file.h"
#include "support/keystrokes.h"
#include "support/office.h"
#include "support/shell_steps.h"

namespace qv {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Stores policies through the shell, then starts GALPER01 on the same Office to select, list, move
// or delete them. SavePolicy begins and ends on the shell's main menu, so calls can follow one
// another, and storage IDs follow their order from 00001. Selecting comes first, and the later
// actions work on the list it made, even if the policies have changed since. The results are read
// from the printed reports, the policy directory and the catalog, which the sessions of an Office
// share.
void SavePolicy(Operator& clerk, const PolicyOutline& outline, std::string_view status = {}) {
  StartNewPolicy(clerk, outline);
  LeaveCoverageMenu(clerk, CoveragePage::First);
  // Without a status the policy keeps the one it was entered with, which the utility selects as
  // Quote.
  if (!status.empty()) {
    clerk.Choose("Change Policy Information");
    clerk.Choose("Policy Status");
    clerk.Choose(status);
    clerk.Press("Information to Change", F2);
  }
  LeavePolicy(clerk, OpenedFrom::MainMenu);
}

// F2 with no criterion marked takes in every policy. The closing No leaves the list in storage
// order, where Yes would sort it by name.
void SelectAll(Operator& clerk) {
  clerk.Choose("Select Policies");
  clerk.Press("Selection Criteria", F2);
  clerk.Press("Total policies selected", Return);
  clerk.Choose("No");
}

// The question is checked before Yes is given, so the answer cannot go to a different prompt. A
// move asks twice, once to copy and once to delete, and prints a report for both.
void ConfirmAndPrint(Operator& clerk, std::string_view question) {
  clerk.See(question);
  clerk.Choose("Yes");
  clerk.Choose("Print to Printer");
}

TEST(SelectionUtility, SelectsByDateAndStatusAcrossTheCentury) {
  Office office;
  for (const char* packing : {"yes", "no"}) {
    // Two policies are stored under either setting, so the utility must read both forms in one
    // pass.
    office.Set("pack policies", packing);
    Operator clerk = office.StartShell();
    clerk.Choose("Install System");
    clerk.Press(Return);
    clerk.Press("has been installed", Return);
    // packing is a pointer, so one side has to be a string_view for the text to be compared rather
    // than the addresses.
    if (packing == std::string_view("yes")) {
      SavePolicy(clerk, {.Insured = "Zenith Tools", .Inception = "123199"});
      SavePolicy(clerk, {.Insured = "Early Bird", .Inception = "123098"});
    } else {
      SavePolicy(clerk, {.Insured = "acorn Bakery", .Inception = "010100"});
      SavePolicy(clerk, {.Insured = "Lost Cause", .Inception = "010100"}, "Lost Quote");
    }
    clerk.Press(F2);
  }

  Operator clerk = office.Start({"GALPER01"});
  clerk.Choose("Select Policies");
  clerk.Choose("Inception Date");
  clerk.Choose("Status");
  clerk.Press("*  3 - Status", F2);
  // The range crosses the century: 01/01/00 must count as later than 12/31/99. Early Bird, at
  // 12/30/98, falls before it, and Lost Cause fails on its status, which leaves 2 of the 4.
  clerk.Press("Beginning Inception Date", "010199");
  clerk.Press("Cutoff Inception Date", "123100");
  clerk.Choose("Quote");
  clerk.See("Total policies processed: 4");
  clerk.Press("Total policies selected: 2", Return);
  clerk.Choose("Yes");
  clerk.Choose("Print the Selected");
  clerk.Choose("Print to Printer");
  clerk.Press(F2);

  EXPECT_EQ(clerk.ExitStatus(), 0);
  EXPECT_THAT(office.Printed(), Shows("Effective after 01/01/1999 and before 12/31/2000"));
  // Sorted without regard to case: by character code, the small a of acorn would come after Z. The
  // rule above and the blank line below enclose the pattern, so a third policy would break the
  // match.
  EXPECT_THAT(office.Printed(),
              ContainsRegex("-\r\n 00003 acorn Bakery[^\n]*01/01/00[^\n]*\n 00001 Zenith Tools[^\n]*\n\r\n"));
}

TEST(SelectionUtility, MovesOnlyWhatItCouldCopy) {
  Office office;
  Office branch;
  office.UseNetwork();
  {
    Operator clerk = office.StartShell();
    for (const char* name : {"Acme", "Busy", "Changed", "Delta"}) SavePolicy(clerk, {.Insured = name});
    clerk.Press(F2);
    // The branch keeps its policies under Q:, so that the office can reach them beside its own P:
    // once the links below are made.
    branch.Replace("office.txt", "P:\\POLICIES", "Q:\\POLICIES");
    Operator other = branch.StartShell();
    SavePolicy(other, {.Insured = "Native"});  // Takes the ID 00001.
    other.Press(F2);
  }
  // T: is the branch's catalog drive as the office sees it. Q: must be linked too, because the
  // branch's policies are stored there.
  std::filesystem::create_directory_symlink(branch.Root() / "S", office.Root() / "T");
  std::filesystem::create_directory_symlink(branch.Root() / "Q", office.Root() / "Q");

  Operator clerk = office.Start({"GALPER01"});
  // Selected before the colleague starts, so that one policy changes after its selection and
  // another is open when the move runs.
  SelectAll(clerk);
  Operator colleague = office.StartShell(Office::BackDesk);
  PullPolicy(colleague, "Changed");
  colleague.Choose("Assign Policy Number");
  colleague.Answer("Policy Number", "GL-1");
  colleague.Choose("Issue");
  LeavePolicy(colleague, OpenedFrom::SavedPolicyMenu);
  // Left open on purpose: Busy must still be in use during both the copy and the delete, which
  // mark it L.
  PullPolicy(colleague, "Busy");

  clerk.Choose("Move the Selected");
  clerk.Answer("Drive to Move", "T:");
  ConfirmAndPrint(clerk, "wish to Copy");
  ConfirmAndPrint(clerk, "wish to Delete");
  // C marks a copy, D a deletion, L a policy in use and * one changed since it was selected.
  // Acme's ID 00001 is taken at the branch, so its copy gets another, while its deletion is listed
  // under the old one. Delta keeps 00004.
  EXPECT_THAT(office.Printed(), ContainsRegex("\nC[0-9]{5} Acme.*\nL00002 Busy.*\n\\*00003 Changed.*\nC00004 Delta.*"
                                              "\nD00001 Acme.*\nL00002 Busy.*\n\\*00003 Changed.*\nD00004 Delta"));
  EXPECT_THAT(office.Printed(), Not(HasSubstr("C00001")));
  EXPECT_THAT(office.List("P:\\POLICIES"), ElementsAre("RGN00002", "RGN00003"));

  // Opening the policies by name at the branch shows that the copies work there and that Native
  // was not overwritten.
  Operator other = branch.StartShell();
  for (const char* name : {"Acme", "Delta", "Native"}) {
    PullPolicy(other, name);
    LeavePolicy(other, OpenedFrom::SavedPolicyMenu);
  }
}

// Two desks select at once, with locking on as the sample ships: each desk's delete and listing are of its own.
TEST(SelectionUtility, ADeskWorksOnlyOnWhatItSelected) {
  Office office;
  {
    Operator clerk = office.StartShell();
    SavePolicy(clerk, {.Insured = "Jersey Diner", .State = "New Jersey"});
    for (const char* name : {"Acme", "Busy"}) SavePolicy(clerk, {.Insured = name});
    clerk.Press(F2);
  }
  Operator front = office.Start({"GALPER01"});
  front.Choose("Select Policies");
  front.Choose("Rating State");
  front.Press("*  5 - Rating State", F2);
  front.Choose("NJ");
  front.Press("Total policies selected: 1", Return);
  front.Choose("No");
  Operator back = office.Start({"GALPER01"}, Office::BackDesk);
  // Selects all three after the front desk has selected one. With a shared list, the front desk's
  // delete would now cover three.
  SelectAll(back);

  front.Choose("Delete the Selected");
  front.See("wish to Delete");
  EXPECT_THAT(front.Screen(), Shows("Matching Rating State NJ"));
  EXPECT_THAT(front.Screen(), Shows("Total Selected     1"));
  ConfirmAndPrint(front, "wish to Delete");
  front.Press(F2);
  EXPECT_THAT(office.Printed(), ContainsRegex("\nD00001 Jersey Diner"));
  EXPECT_THAT(office.Printed(), Not(HasSubstr("Acme")));
  EXPECT_THAT(office.List("P:\\POLICIES"), ElementsAre("RGN00002", "RGN00003"));

  back.Choose("Print the Selected");
  back.Choose("Print to Printer");
  back.Press(F2);
  const std::string printed = office.Printed();
  // Both desks print to the same text, so the part before the delete's closing line is cut off. If
  // that line were absent, substr would throw and the test would fail.
  const std::string listing = printed.substr(printed.find("Processing Complete"));  // After the delete's.
  EXPECT_THAT(listing, HasSubstr("Total Selected     3"));
  // Jersey Diner is listed although its file is gone, because the list dates from the selection.
  EXPECT_THAT(listing, ContainsRegex("\n 00001 Jersey Diner.*\n 00002 Acme.*\n 00003 Busy"));
}

TEST(SelectionUtility, DeletesFromTheShellOnlyWithTheRight) {
  Office office;
  office.UseNetwork();
  office.Set("log-in", "rights");
  office.Install({"sesame", "letmein"});
  Operator clerk = office.StartShell();
  // Needs the shell's main menu. The clerk stores the one policy and is turned away, and the
  // administrator then logs in from the same shell and deletes it.
  const auto start_as = [&](std::string_view id, const std::string& password, bool stores_policy) {
    clerk.Choose("Login Operator");
    clerk.Answer("Operator ID", id);
    clerk.Press("Password", password + Return);
    if (stores_policy) SavePolicy(clerk, {});
    clerk.Choose("Policy Selection");
    clerk.Press("V2.0", Return + Return + Return);
    clerk.Press("copy failed", Return);
  };

  start_as("CLERK", "letmein", true);
  clerk.Press("requires Policy Delete security rights", Return);
  start_as("ADMIN", "sesame", false);
  SelectAll(clerk);
  clerk.Choose("Delete the Selected");
  ConfirmAndPrint(clerk, "wish to Delete");
  clerk.Press(F2);

  const FileSystem files(office.Root());
  EXPECT_THAT(office.List("P:\\POLICIES"), ElementsAre());
  // A deleted entry keeps its 128 bytes: two zero bytes and 126 spaces. The zeros are built by
  // count because a plain literal would end at the first.
  EXPECT_EQ(office.Read("S:QVDF"), std::string(2, '\0') + std::string(126, ' '));
  EXPECT_EQ(IDXFIND(files, IndexPath("S:"), IndexKey({.InsuredName = "Acme"}), 1).Group, 0);
  EXPECT_THAT(files.ListDirectories("S:0*.LOK"), ElementsAre());
  SavePolicy(clerk, {.Insured = "Next"});
  // The next policy takes over the freed entry at the start of the catalog instead of adding one
  // at the end.
  EXPECT_THAT(office.Read("S:QVDF").substr(0, 128), HasSubstr("Next"));
}

TEST(SelectionUtility, LogsInByItselfWithoutShowingThePassword) {
  Office office;
  office.Set("log-in", "rights");
  office.Install({"sesame", "letmein"});
  Operator clerk = office.Start({"GALPER01", "?"});
  clerk.Answer("Operator ID", "admin");
  // Typed without Return, so that the screen can be checked while the password is still in its
  // field. The capital differs from the installed password and is accepted.
  clerk.Press("Operator Password", "Sesame");
  EXPECT_THAT(clerk.Screen(), Not(Shows("Sesame")));
  clerk.Press(Return);
  clerk.Press("CMD=? OP=ADMIN 1h", Return + Return + Return + Return);
  clerk.Choose("Print the Selected");
  EXPECT_THAT(clerk.Screen(), Shows("No Policies Selected"));
}

// The note that a copy to A: leaves when it is cut off after its files and before its catalog entry.
TEST(SelectionUtility, ClearsWhatACopyCutOffLeftUnlistedWhenItStarts) {
  Office office;
  office.Install();
  for (const char* name : {"A:RGN00007", "A:_NO00007.TXT", "A:RGN00008"}) office.Write(name, "policy");
  office.Write("W:QVCOPY", "A:\r\nA:\r\n0\r\n00007\r\n");
  Operator clerk = office.Start({"GALPER01"});
  // No choice is made before the files are checked, so the clearing must happen during the start
  // itself.
  clerk.See("Select Policies");
  EXPECT_THAT(office.List("A:"), ElementsAre("RGN00008"));  // Which no note names.
  EXPECT_FALSE(office.Exists("W:QVCOPY"));
}

TEST(SelectionUtility, FindsNothingInANewInstallation) {
  Office office;
  Operator clerk = office.Start({"GALPER01"});
  clerk.Choose("Select Policies");
  clerk.Press("Selection Criteria", F2);
  // With no policy stored yet, the selection runs through and reports zero instead of failing.
  EXPECT_THAT(clerk.Screen(), Shows("Total policies processed: 0"));
}

}  // namespace
}  // namespace qv
