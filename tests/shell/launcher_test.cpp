/*
 * Drives the start of a coverage's rating program from a Shell filled in by hand. The fixture
 * lists revisions, marks one coverage as pending and calls LaunchCoverageProgram, which shows a
 * start by throwing ProgramStarted and a refusal by returning. The tests then look at what the
 * launch left behind: the command for the key recorder, the saved policy, the hand-off file, the
 * screen and the pending marks.
 */
#include "shell/launcher.h"

#include <gmock/gmock.h>

#include "shell/shell.h"
#include "support/test_machine.h"

namespace qv::shell {
namespace {

using testing::HasSubstr;
using enum CoverageStatus;

// Serve and Leave do nothing because the test reads only Command, the buffer inherited from
// KeyRecorder, after the launch has filled it.
struct ListeningRecorder : KeyRecorder {
  void Serve() override {}
  void Leave() override {}
};

// A New York policy with general liability pending.
class CoverageLaunch : public testing::Test {
 protected:
  CoverageLaunch() {
    shell_.Installation.Drives = {.Program = "C:", .PolicyWork = "C:", .Work = "W:", .System = "C:"};
    shell_.RevisionHeader.FirstOfState.fill(2);
    shell_.Policy.Texts.StateCode = "NY";
    shell_.Policy.Texts.StateDescription = "New York(31)";
    shell_.HandOff.StorageId = "00042";
    shell_.HandOff.SetCatalogSlot(1);
    List(Coverage::PolicyLevel, {.Id = "s01-95", .Record = 2, .DataFileNames = {"SECTIONS.MIN", "PMF.DAT"}});
    Request(Coverage::GeneralLiability, {.Id = "s01-95", .Record = 3, .Program = "LIABILTY.EEX"});
  }

  // The entry is added first, because ChoiceOf is asked for the index of the last one. The newest
  // entry thus becomes the coverage's revision, and earlier ones stay in the list.
  void List(Coverage coverage, RevisionEntry entry) {
    auto& entries = shell_.Revisions.List.Rows[coverage];
    entries.push_back(std::move(entry));
    shell_.Policy.Coverages[coverage].Revision = shell_.Revisions.List.ChoiceOf(coverage, entries.size() - 1);
  }

  void Request(Coverage coverage, RevisionEntry entry) {
    // The program's file has to be written before the entry is moved into the list, as its name
    // cannot be relied on afterwards.
    machine_.WriteFile("C:" + entry.Program, "");
    List(coverage, std::move(entry));
    shell_.Policy.Coverages[coverage].Pending = RatingKind::Simplified;
    shell_.HandOff.CoverageRow = static_cast<std::int16_t>(coverage);
    shell_.HandOff.ActionCode = ActionCode::RateCoverage;
  }

  // The path of the program that was started, if one was.
  std::string Launch() {
    // Only ProgramStarted is caught. A ProgramEnd passes through to the test, which the workers'
    // compensation case relies on.
    try {
      LaunchCoverageProgram(shell_);
    } catch (const ProgramStarted& started) {
      return started.Path;
    }
    return "";
  }

  TestMachine machine_;
  Shell shell_{machine_};
};

TEST_F(CoverageLaunch, HandsTheSavedPolicyToItsRevisionsProgram) {
  ListeningRecorder recorder;
  machine_.Residents.KeyRecorder = &recorder;
  shell_.Screen.State.ScreenTitle = "Requote Coverage";

  EXPECT_EQ(Launch(), "C:\\LIABILTY.EEX");
  EXPECT_EQ(std::string(recorder.Command.data(), 6), "37NY2 ");
  EXPECT_TRUE(machine_.Files.Exists("C:RGN00042"));
  // Names take twelve characters in the file: SECTIONS.MIN fills them and PMF.DAT is followed by
  // five blanks.
  EXPECT_THAT(machine_.ReadFile("W:QVP"), HasSubstr("Requote Coverage\r\n\r\n\r\nSECTIONS.MIN\r\nPMF.DAT     \r\n"));
}

TEST_F(CoverageLaunch, RefusesARevisionThatCannotEndorseWhereOneIsNeeded) {
  // A coverage not yet rated is let through even when cancelling. A rated one is refused when
  // cancelling, or when its status carries the endorsable mark of its own kind; the other kind's
  // mark alone does not count.
  const struct {
    RatingKind Rated;
    Flags<CoverageStatus> Status;
    bool Cancelling, Refused;
  } cases[] = {{RatingKind::Simplified, {Started}, false, false},
               {RatingKind::Simplified, {Started}, true, true},
               {RatingKind::Simplified, {Started, SimplifiedEndorsable}, false, true},
               {RatingKind::Simplified, {Started, NonSimplifiedEndorsable, SimplifiedEndorsable}, false, true},
               {RatingKind::NonSimplified, {Started, NonSimplifiedEndorsable}, false, true},
               {RatingKind::NonSimplified, {Started, SimplifiedEndorsable}, false, false},
               {RatingKind::None, {Started}, true, false}};
  List(Coverage::Crime, {.Id = "s01-95", .Record = 4, .Program = "CRIME001.EXE"});
  for (int number = 1; const auto& [rated, status, cancelling, refused] : cases) {
    SCOPED_TRACE(number++);
    CoverageEntry& crime = shell_.Policy.Coverages[Coverage::Crime];
    // Everything but the revision is set anew, since a refusal clears Pending and the next case
    // would inherit that. The old revision is read before the assignment takes place.
    crime = {.Rated = rated, .Pending = rated, .Revision = crime.Revision, .Status = status};
    shell_.HandOff.Flags.Set(Mode::Cancel, cancelling);
    // The refusal message waits for a key. Typing one for a case that starts would leave it over
    // for the next case.
    if (refused) machine_.Type(Return);

    EXPECT_EQ(Launch().empty(), refused);
    // The sixth case expects false right after a refused one, so a launch must also clear this
    // mark.
    EXPECT_EQ(shell_.Launch.Failed, refused);
    EXPECT_EQ(crime.Pending, refused ? RatingKind::None : rated);
  }
  EXPECT_THAT(machine_.Seen(), HasSubstr("Endorsements and Cancellations Option revision for Crime"));
}

TEST_F(CoverageLaunch, RefusesAStateWithoutRevisions) {
  shell_.RevisionHeader.FirstOfState.fill(0);
  machine_.Type(Return);
  EXPECT_EQ(Launch(), "");
  EXPECT_TRUE(shell_.Screen.Back());
  EXPECT_THAT(machine_.Seen(), HasSubstr("You do not have any New York revisions loaded."));
}

TEST_F(CoverageLaunch, StartsANewFacilityCoverageWithItsFacilityRevision) {
  CoverageTable& table = shell_.Policy.Coverages;
  // List creates no program file, unlike Request, so this one is written here.
  machine_.WriteFile("C:FACILITY.EEX", "");
  List(Coverage::Garage, {.Id = "F01-95", .Record = 8, .Program = "FACILITY.EEX"});
  // This has to come before Request, which makes record 9 the garage revision. The launch is then
  // expected to exchange the two: 8 in use, 9 as the alternative.
  table.GarageAlternative = table[Coverage::Garage].Revision;
  Request(Coverage::Garage, {.Id = "s01-95", .Record = 9, .Program = "VEHICLES.EEX"});
  shell_.Revisions.KindInUse[Coverage::Garage] = FacilityKind::Facility;

  EXPECT_EQ(Launch(), "C:\\FACILITY.EEX");
  EXPECT_EQ(table[Coverage::Garage].Revision.Record, 8);
  EXPECT_EQ(table.GarageAlternative.Record, 9);
  EXPECT_THAT(machine_.ScreenRow(2), HasSubstr("Garage Facility"));
}

TEST_F(CoverageLaunch, LeavesWorkersCompensationToTheHostWithTheHandOffIntact) {
  // With this set, the command goes into W:KXH for the host and the shell ends, instead of
  // starting the program itself.
  machine_.Environment.Set("VESKERR", "1");
  Request(Coverage::WorkersCompensation, {.Id = "C01-95", .Record = 5, .Program = "UNUSED.EXE"});
  // Request has just set the action to RateCoverage, so this must follow it.
  shell_.HandOff.ActionCode = ActionCode::WorkersCompensation;
  shell_.HandOff.Flags.Set(Mode::RenewPolicy);

  EXPECT_THROW(Launch(), ProgramEnd);
  EXPECT_EQ(machine_.ReadFile("W:KXH"), "BATCH QVLOAD.KX WCLOAD2\r\n");
  EXPECT_EQ(ReadParameterFile(machine_.Files, "W:").StorageId, "00042");
}

}  // namespace
}  // namespace qv::shell
