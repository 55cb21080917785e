/*
 * Runs the liability set-up program in an installed sample office and checks which program it
 * starts, the shared state it hands over and what it leaves in the policy and line files. Run
 * writes the policy and the parameter file, lets set-up end by starting a program, and takes back
 * the state and the policy. The Store helpers then write line records as if work had been done,
 * and Begin opens a new transaction, so that the next Run meets an existing line file.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "common/layout.h"
#include "common/loss_cost_records.h"
#include "common/revision_records.h"
#include "glrating/library/rate_files.h"
#include "policystore/policy_file.h"
#include "sample.h"
#include "screen/markup.h"
#include "standins/glsetup/setup.h"
#include "standins/glsetup/transaction.h"
#include "standins/installer.h"
#include "support/test_machine.h"

namespace qv::standins {
namespace {

using namespace gl;
using testing::HasSubstr;

constexpr Coverage Liability = Coverage::GeneralLiability;

// A policy in the sample office, with general liability pending under the state's latest revisions.
class LiabilitySetUpTest : public testing::Test {
 protected:
  LiabilitySetUpTest() {
    Install(machine_, SampleTables());
    machine_.Environment.Set("QVD", "W:");
    for (const char* name : {"C:KESTNYEN.EXE", "C:KESTNY18.EXE", "C:KESTHI18.EXE", "C:TALVEN31.EXE"}) {
      // Set-up only has to find these programs, so empty files will do.
      machine_.Files.Replace(name, "");
    }
    UseState("NY");
    policy_.Texts.InceptionDate = "04/01/97";
    policy_.Coverages[Liability].Pending = RatingKind::Simplified;
  }

  void UseState(const std::string& code) {
    policy_.Texts.StateCode = code;
    line_file_ = "P:G" + code + "00007";
    for (const RevisionRecord& record : ReadRevisionFamily(machine_.Files, "C:", code)) {
      // The loop has no break, so the last liability record read is the one that stays. The
      // multipliers below take the first record of their list instead.
      if (record.Row == RowNumber(Liability)) policy_.Coverages[Liability].Revision.Record = record.Number;
    }
    policy_.Coverages.MultiplierRecord() = ReadLossCostRecords(machine_.Files, "C:", code)->front().Number;
  }

  // Returns the program that is started.
  std::string Run(RunMode mode = RunMode::Interactive, FlagWord print_sections = {}) {
    PolicyFile().Write(policy_, {});
    // The row is that of an earlier coverage, as in a pass over the whole policy.
    WriteParameterFile(machine_.Files, "W:",
                       {.StorageId = "00007",
                        .ReturnProgram = "TALVEN31.EXE",
                        .CoverageRow = 1,
                        .RunMode = mode,
                        .PrintSections = print_sections});
    try {
      // On the test machine the start of another program arrives as an exception, which carries
      // the path and the block of shared state.
      RunLiabilitySetUp(machine_);
    } catch (const ProgramStarted& started) {
      // A start without a block leaves the state of the earlier run in place. The block is copied
      // as raw bytes, so it must have the layout of GlSharedState.
      if (!started.Block.empty()) std::memcpy(static_cast<void*>(&state_), started.Block.data(), sizeof state_);
      // Read back from the file, so that tests see what set-up stored and not what they had set
      // themselves.
      policy_ = PolicyFile().Read().value();
      return started.Path;
    }
  }

  // As the shell does it.
  void Begin(TransactionCode transaction) {
    policy_.Texts.TransactionCode = transaction;
    // Half of the term is left, which is the share that the cancellation test expects back.
    policy_.Texts.TermFactor = 0.5F;
    policy_.Coverages[Liability].Rated = RatingKind::Simplified;
    policy_.Coverages[Liability].ChangeMark = 0;
  }

  LineRecordFile Lines() { return {machine_.Files.Open(line_file_, OpenMode::Update), state_}; }

  void StoreLine(std::int16_t number, LineStatus status, float premium) {
    ClassLine line;
    line.BatchIntegers.LineNumber = number;
    line.PremiumChain.Premium.FinalPremium = premium;
    // The 99 is a marker: a later run that starts a transaction clears it to 0, and one that
    // leaves the line alone keeps it.
    line.PremiumChain.Premium.ProRatedPremium = 99;
    // Set before the line is written, because set-up is not given this object and must get the
    // status back from the files.
    state_.LineIndex[number].Status = status;
    Lines().WriteLine(line);
  }

  Chain StoredChain(int number) {
    ClassLine line;
    Lines().LoadLine(number, line);
    return line.PremiumChain.Premium;
  }

  void StoreMiscPremium(float premium) {
    state_.MiscAmounts[0].Premium = premium;
    Lines().WritePolicyRecords();
  }

  ShellPolicyFile PolicyFile() const { return {machine_.Files, "P:", "00007"}; }

  TestMachine machine_;
  Policy policy_;
  std::string line_file_;
  // The state from the last program start that had a block. The line file helpers work with it, so
  // a test calls Run before it stores a line.
  GlSharedState state_;
};

TEST_F(LiabilitySetUpTest, StartsANewCoverageInTheEntryProgram) {
  EXPECT_EQ(Run(), "C:\\KESTNYEN.EXE");

  const std::string header = machine_.ReadFile(line_file_);
  ASSERT_EQ(header.size(), 640U);
  EXPECT_EQ(Int16At(header, 1), 7000);
  EXPECT_EQ(TextAt(header, 3, 8), "GNY00007");
  EXPECT_EQ(Int16At(header, 14), 640);  // The record length, by which the file is packed.
  EXPECT_EQ(Int16At(header, 16), 1);
  EXPECT_EQ(TextAt(header, 18, 8), "31s07-96");
  // Set-up puts in its own row, although the parameter file named row 1.
  EXPECT_EQ(state_.HandOffIntegers.CoverageRow, Liability);
  EXPECT_EQ(state_.FreshRatesSwitch, -1);  // True, as the set-up program writes it.
  EXPECT_TRUE(state_.LossCostMultiplierSwitch);
  EXPECT_FALSE(state_.ControlIntegers.RateAll);
}

TEST_F(LiabilitySetUpTest, GivesTheManualsFigures) {
  Run();

  // 300/600 is the third occurrence limit and the fourth aggregate; step table 2 is premises table 2.
  EXPECT_EQ(state_.Steps.StepTableValue(2, 2 * 4, 3 - 1), 125);
  // Each aggregate limit has two rows, so the fourth has 8 and 9. Columns count from zero, which
  // makes the third occurrence limit column 2.
  EXPECT_EQ(state_.Steps.StepTableValue(2, 2 * 4 + 1, 3 - 1), 34);
  EXPECT_EQ(state_.Steps.StepTableValue(6, 0, 0), 150);  // The minimum premium of products table 3.
  // The amount is held in tens of dollars, so $1,000 is 100; the credit is in thousandths, so .050
  // is 50.
  EXPECT_EQ(state_.Steps.StepTableValue(9, 2, 0), 100);  // The third BI/PD deductible is $1,000 ...
  EXPECT_EQ(state_.Steps.StepTableValue(9, 2, 3), 50);   // ... and takes .050 off premises table 2.

  // Hardware stores: 2.00 times the relativities 2.00, 1.50, 1.25 and 1.00, then products. The last class is found too.
  const auto rates = [&](float code) {
    return ReadClassRateRecord(machine_.Files, state_, RateType::Rate, Subline::Premises, code).value().Thousandths;
  };
  EXPECT_THAT(rates(14010), testing::ElementsAre(4000, 3000, 2500, 2000, 500));
  EXPECT_EQ(rates(99060).back(), 1000);
}

// Each prompt that the programs are handed, from the first column and with every insert as long as the longest name
// of a limit ("Each Occurrence", "Combined Single"), keeps its words and numbers whole at the screen's edge.
TEST_F(LiabilitySetUpTest, NoPromptBreaksAWordAtTheEdgeOfTheScreen) {
  Run();
  ScreenTables tables = state_.ScreenTables.Unpack();
  for (const char insert : {'W', 'X', 'Y', 'Z'}) tables.MarkupText(insert) = std::string(15, insert);
  Console& console = machine_.Console;
  for (int field = 0; field < ScreenTables::FieldCount; ++field) {
    console.Clear();
    console.Locate(5, 1);
    MarkupPlace place;
    PrintMarkup(console, tables, tables.Prompt(FieldNumber(field)), place);
    // Stops one row early, because each row is compared with the one below it.
    for (int row = 1; row < ScreenRows; ++row) {
      // A word is broken when a row is filled to its last column and the next begins without a
      // blank. The test for an empty row must come before front().
      const bool runs_on = Length(machine_.ScreenRow(row)) == ScreenColumns && !machine_.ScreenRow(row + 1).empty() &&
                           machine_.ScreenRow(row + 1).front() != ' ';
      EXPECT_FALSE(runs_on) << "field " << field << ":\n"
                            << machine_.ScreenRow(row) << '\n'
                            << machine_.ScreenRow(row + 1);
    }
  }
}

TEST_F(LiabilitySetUpTest, SendsUnattendedRunsToTheRatingProgram) {
  const struct {
    RunMode Mode;
    FlagWord Sections;
    bool Prints, Recomputes;
  } cases[] = {{RunMode::Rate, {}, false, true},
               {RunMode::RateAndPrint, {1}, true, true},
               {RunMode::PrintOnly, {0}, true, false}};
  for (const auto& run : cases) {
    SCOPED_TRACE(static_cast<int>(run.Mode));
    EXPECT_EQ(Run(run.Mode, run.Sections), "C:\\KESTNY18.EXE");
    // This is set for printing alone too; there it is the empty GlobalRecompute that keeps the
    // premiums from being worked out again.
    EXPECT_TRUE(state_.ControlIntegers.RateAll);
    EXPECT_EQ(state_.ControlIntegers.Output, run.Prints);
    EXPECT_EQ(state_.ControlIntegers.GlobalRecompute.Any(), run.Recomputes);
  }
}

TEST(TransactionTest, MovesEachStatusOn) {
  // Each digit is the new status, and its place in the string is the old one. In "04444477" the
  // statuses 1 to 5 become 4, both 6 and 7 become 7, and 0 stays 0. A reinstatement moves only 6,
  // which goes back to 3.
  const struct {
    TransactionCode Transaction;
    std::string StatusesAfter;  // Of the statuses 0 to 7.
  } cases[] = {{TransactionCode::NewEndorsement, "04444477"},
               {TransactionCode::ContinuingEndorsement, "04444477"},
               {TransactionCode::FullTerm, "01111177"},
               {TransactionCode::Cancellation, "06666677"},
               {TransactionCode::Reinstatement, "01234537"}};
  for (const auto& [transaction, expected] : cases) {
    std::string after;
    for (int status = 0; status < 8; ++status) {
      after += std::to_string(static_cast<int>(StatusAtStart(transaction, static_cast<LineStatus>(status))));
    }
    EXPECT_EQ(after, expected) << static_cast<char>(transaction);
  }
}

TEST_F(LiabilitySetUpTest, StartsAnEndorsementOnceFromWhatWasCharged) {
  UseState("HI");
  Run();
  // The header, which the entry program never writes, knows of none of these.
  StoreLine(1, LineStatus::FullTerm, -800);  // An override.
  StoreLine(3, LineStatus::Deleted, 0);
  StoreMiscPremium(16);  // The surcharge.

  Begin(TransactionCode::NewEndorsement);
  Run();
  EXPECT_EQ(state_.PolicyIntegers.HighestLine, 3);
  EXPECT_EQ(state_.PolicyIntegers.RecordCount, 6);
  EXPECT_EQ(state_.LineIndex[1].Status, LineStatus::Unchanged);
  EXPECT_EQ(state_.LineIndex[3].Status, LineStatus::DeletedEarlier);
  // The override was stored as -800, but the amount carried forward as charged is 800.
  EXPECT_EQ(StoredChain(1).PriorPremium, 800);
  EXPECT_EQ(StoredChain(1).ProRatedPremium, 0);
  EXPECT_EQ(state_.PriorSurcharge, 16);

  StoreLine(1, LineStatus::Rated, 1000);
  StoreMiscPremium(20);
  // Without Begin this run enters the same endorsement again. Moving the lines on a second time
  // would lose the status Rated and take the new surcharge of 20 as the prior one.
  Run();
  EXPECT_EQ(state_.LineIndex[1].Status, LineStatus::Rated);
  EXPECT_EQ(StoredChain(1).ProRatedPremium, 99);
  EXPECT_EQ(state_.PriorSurcharge, 16);
}

TEST_F(LiabilitySetUpTest, ReturnsAShareOfEverythingOnACancellation) {
  Run();
  StoreLine(1, LineStatus::Rated, 800);
  StoreMiscPremium(49);

  Begin(TransactionCode::Cancellation);
  Run(RunMode::RateAndPrint);
  EXPECT_EQ(state_.LineIndex[1].Status, LineStatus::Deleted);
  // Unlike an endorsement, a cancellation does not carry the 800 into the prior premium.
  EXPECT_EQ(StoredChain(1).PriorPremium, 0);
  // 49 x 0.5 = 24.5, which rounds up to 25.
  EXPECT_EQ(state_.MiscAmounts[0].ProRated, 25);  // Half of it, in whole dollars.
  EXPECT_EQ(state_.FreshRatesSwitch, 0);
}

TEST_F(LiabilitySetUpTest, PrintingDoesNotMarkTheCoverageChanged) {
  Begin(TransactionCode::NewEndorsement);
  Run(RunMode::PrintOnly);
  EXPECT_EQ(policy_.Coverages[Liability].ChangeMark, 0);
}

TEST_F(LiabilitySetUpTest, GoesBackWhenSomethingIsNotInstalled) {
  for (const std::string name : {"LOSSCOST\\NYEM0195.LCM", "KESTNYEN.EXE", "GLNY0796.MAN"}) {
    // The files are not put back between passes, so by the third pass all three are missing, and
    // the screen must still name the one just removed.
    machine_.Files.Remove("C:" + name);
    // Set again for each pass, because a run that goes back clears it.
    policy_.Coverages[Liability].Pending = RatingKind::Simplified;
    machine_.Type(Return);

    EXPECT_EQ(Run(), "C:\\TALVEN31.EXE");
    EXPECT_THAT(machine_.ScreenText(), HasSubstr(name));
    EXPECT_FALSE(policy_.Coverages[Liability].IsPending());
    EXPECT_FALSE(machine_.Files.Exists(line_file_));
  }
}

TEST_F(LiabilitySetUpTest, LeavesADamagedLineFileAsItIs) {
  // Set-up must not take this for a new coverage, which would put a fresh header over the
  // contents.
  machine_.WriteFile(line_file_, "not a line file");
  machine_.Type(Return);

  EXPECT_EQ(Run(), "C:\\TALVEN31.EXE");
  EXPECT_EQ(machine_.ReadFile(line_file_), "not a line file");
}

}  // namespace
}  // namespace qv::standins
