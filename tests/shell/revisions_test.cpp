/*
 * Drives the two shell steps that settle the revision for each coverage: the pick by inception
 * date and the operator's change through menus. Enter writes a revision file, has the list checked
 * and then picks from it; Change plays scripted keys into the menus. Both work on the fixture's
 * one Shell, so a test can see what a change leaves of an earlier pick. Results are read from the
 * policy, the shell's revision state and the screens.
 */
#include "shell/revisions.h"

#include <gmock/gmock.h>

#include "shell/revision_menus.h"
#include "shell/shell.h"
#include "support/revision_fixtures.h"
#include "support/snapshot.h"
#include "support/test_machine.h"

namespace qv::shell {
namespace {

using enum Coverage;
using testing::AllOf;
using testing::Not;

class RevisionStep : public testing::Test {
 protected:
  RevisionStep() {
    shell_.Installation.Drives = {.Program = "C:", .PolicyWork = "W:", .Data = "C:"};
    shell_.Installation.Record.PolicyTypeNames = {"Monoline"};
    shell_.HandOff = {.StorageId = "00001", .RepickRevisions = true};
    shell_.HandOff.Flags.Set(Mode::NewPolicy);
    shell_.Revisions.LossCostStatus = "O";
    policy_.Texts = {.StateCode = "NY", .PolicyType = 1, .InceptionDate = "04/01/97"};
    // Both filings are in force on the inception date, 04/01/97, so a pick by date takes the later
    // one, NEW.
    WriteLossCostFile(machine_.Files, "C:", {Filing("NY", "010195", "OLD", "1O1"), Filing("NY", "010196", "NEW")});
  }

  void Enter(std::vector<RevisionRecord> records) {
    WriteRevisionFile(machine_.Files, "C:", std::move(records));
    CheckRevisionList(shell_);
    PickRevisionsByDate(shell_);
  }

  std::optional<Coverage> Change(const std::string& keys) {
    machine_.Type(keys);
    const auto chosen = ChangeCoverageRevision(shell_);
    // A key left unread means that a menu asked for less than the test expected.
    EXPECT_TRUE(machine_.AllKeysRead());
    return chosen;
  }

  // IDs are held padded to six characters, as in "s1    "; trimmed, a coverage without a revision
  // compares equal to "".
  std::string ChosenId(Coverage row) const { return TrimRight(shell_.Revisions.Chosen(policy_.Coverages, row).Id); }

  TestMachine machine_;
  Shell shell_{machine_};
  Policy& policy_ = shell_.Policy;
};

TEST_F(RevisionStep, ChoosesOnlyWhenAskedAndNeverForAnAudit) {
  shell_.HandOff.Flags.Set(Mode::Audit);
  Enter({Revision("NY", Crime, "N1", "01/01/95")});
  EXPECT_EQ(ChosenId(Crime), "");
  EXPECT_TRUE(shell_.HandOff.RepickRevisions);

  shell_.HandOff.Flags.Clear(Mode::Audit);
  PickRevisionsByDate(shell_);
  EXPECT_EQ(ChosenId(Crime), "N1");
  EXPECT_EQ(policy_.MultiplierName, "NEW      LO1");

  // Record 6 is the 1995 filing, which a fresh pick by date would replace with that of 1996. The
  // second call keeps it and still fills in its date.
  policy_.Coverages.MultiplierRecord() = 6;
  PickRevisionsByDate(shell_);
  EXPECT_EQ(policy_.Coverages.MultiplierRecord(), 6);
  EXPECT_EQ(shell_.Revisions.MultiplierDate, "01/01/95");
}

// The status O that the fixture set outlives the refusal, so the pick gives the same multiplier
// name as without any log-in.
TEST_F(RevisionStep, ARefusedLogInLeavesTheEarlierOperatorsMultipliers) {
  machine_.WriteFile("C:LSTISO00.LOG", "PAT,O\r\n");
  shell_.HandOff.MainMenuChoice = 1;
  machine_.Type(Return);
  EXPECT_FALSE(CheckLossCostLogin(shell_, "LEE"));
  Enter({});
  EXPECT_EQ(policy_.MultiplierName, "NEW      LO1");
}

TEST_F(RevisionStep, WarnsOfTooManyAndHidesOlderAutomobileProgramsFromALineFile) {
  machine_.WriteFile("W:ONY00001", "x");
  // Of these 102 records two automobile ones are dropped before the limit of 99 applies, which
  // leaves 1 + 98. Cutting to 99 first would have left only 96 for Garage.
  std::vector records(3, Revision("NY", CommercialAuto, "N1", "01/01/95", "AUTO.EXE"));
  records.insert(records.end(), 99, Revision("NY", Garage, "N1", "01/01/95"));
  machine_.Type(Return);
  Enter(records);
  EXPECT_THAT(machine_.Seen(), Shows("WARNING: 99 Revisions exist for this state."));
  EXPECT_EQ(policy_.Coverages[CommercialAuto].RevisionCount, 1);
  EXPECT_EQ(policy_.Coverages[Garage].RevisionCount, 98);
}

TEST_F(RevisionStep, AChangeAppliesToTheWholePropertyFamily) {
  // By date Property takes s2, so finding s1 there afterwards proves that the last key, 1, changed
  // it.
  Enter({Revision("NY", Property, "s1", "01/01/95"), Revision("NY", Property, "s2", "01/01/96"),
         Revision("NY", InlandMarine, "s1", "01/01/95")});
  // Crime has none; Time Element is left once with F1, and then changed.
  EXPECT_FALSE(Change("6\r\r" + ("3\r" + F1) + "3\r1"));
  EXPECT_THAT(machine_.Seen(), Shows("You do not have any Crime revisions loaded."));
  for (const Coverage row : PropertyFamily) {
    EXPECT_EQ(ChosenId(row), "s1");
    EXPECT_EQ(policy_.RevisionIds[row], "s1    ");
  }
}

TEST_F(RevisionStep, OffersOnlyWhatCanBeRunForWorkersCompensation) {
  Enter({Revision("NY", WorkersCompensation, "R1", "01/01/96"), Revision("NY", WorkersCompensation, "C2", "01/01/99")});
  Change("10\r1");
  EXPECT_THAT(machine_.Seen(), Not(Shows("R1")));
  // C2 is item 1 of the menu, but its position still counts the hidden R1, so it is 2; the record
  // number is one higher again. Its date is after the inception, so only a choice by hand reaches
  // it.
  EXPECT_EQ(policy_.Coverages[WorkersCompensation].Revision, (RevisionChoice{.Record = 3, .Position = 2}));
}

TEST_F(RevisionStep, AChangedMultiplierIsRememberedByNameOnlyOnAFullTermPolicy) {
  Enter({});
  policy_.Texts.TransactionCode = TransactionCode::NewEndorsement;
  Change("12\r1");
  EXPECT_THAT(machine_.Seen(), AllOf(Shows("1 - 01/01/95 Monoline"), Shows("2 - 01/01/96 All Policy Types")));
  EXPECT_EQ(policy_.Coverages.MultiplierRecord(), 6);
  EXPECT_EQ(policy_.MultiplierName, "NEW      LO1");

  // Return alone keeps the 1995 filing chosen above. The name follows only now, because the
  // transaction is a full term.
  policy_.Texts.TransactionCode = TransactionCode::FullTerm;
  Change("12\r\r");
  EXPECT_EQ(policy_.MultiplierName, "OLD      1O1");
}

// Each kind lists its own revisions; the panel shows what was chosen, until F2 takes the coverage or F1 goes back.
TEST_F(RevisionStep, TheFacilityChoiceListsEachKindsRevisionsUntilDone) {
  // The quoted "F1" and "F2" are revision IDs; the bare F1 and F2 in the scripts below are keys.
  Enter({Revision("NY", Garage, "N1", "01/01/95"), Revision("NY", Garage, "F1", "01/01/95"),
         Revision("NY", Garage, "F2", "01/01/96")});
  EXPECT_FALSE(Change("11\r" + F1 + F2));
  EXPECT_THAT(machine_.Seen(), AllOf(Shows("1 - Garage N1 01/01/95"), Shows("2 - Facility Garage F2 01/01/96")));

  // The facility, at its first revision: shown beside its item before F2.
  EXPECT_EQ(Change("11\r21" + F2), Garage);
  EXPECT_THAT(machine_.Seen(), AllOf(Shows("Select Facility Garage Revision"), Shows("1 - F1 01/01/95"),
                                     Shows("2 - F2 01/01/96"), Shows("2 - Facility Garage F1 01/01/95")));
  EXPECT_TRUE(shell_.Revisions.UsesFacility(Garage));
  EXPECT_EQ(shell_.Revisions.Alternative(policy_.Coverages, Garage).Id, "F1    ");
  EXPECT_EQ(ChosenId(Garage), "N1");

  // The bureau after all; then Change Revision, which changes the facility's revision and not the kind in use.
  EXPECT_EQ(Change("11\r11322" + F2), Garage);
  // Of the keys 11322, the first two took the bureau and its N1, 3 asked for Change Revision, and
  // 2 and 2 chose the facility and its second revision.
  EXPECT_THAT(machine_.Seen(), AllOf(Shows("Select ISO Revision"), Shows("1 - N1 01/01/95")));
  EXPECT_FALSE(shell_.Revisions.UsesFacility(Garage));
  EXPECT_EQ(shell_.Revisions.Alternative(policy_.Coverages, Garage).Id, "F2    ");
  EXPECT_TRUE(IsBlank(policy_.RevisionIds[Garage]));  // The start notes the one it rates with.

  // F1 on the list of revisions goes back to the choice, and F1 there back to the coverages.
  EXPECT_FALSE(Change("11\r2" + F1 + F1 + F2));
  CheckRevisionList(shell_);  // As for the next policy.
  EXPECT_FALSE(shell_.Revisions.UsesFacility(Garage));
}

}  // namespace
}  // namespace qv::shell
