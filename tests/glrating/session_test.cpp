// What both programs do with their files, their errors and the way out.
#include <gmock/gmock.h>

#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include "common/layout.h"
#include "common/revision_records.h"
#include "common/text.h"
#include "glrating/development_table.h"
#include "glrating/library/step_exit.h"
#include "glrating/rating_program.h"
#include "glrating/worksheet.h"
#include "policystore/policy_file.h"
#include "support/test_machine.h"

namespace qv::gl {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr Coverage Liability = Coverage::GeneralLiability;

class GlSession : public testing::Test {
 protected:
  // The state of a policy with one simplified coverage pending and a line file with nothing but
  // its header. Tests change it before they hand it over.
  GlSession() {
    state.Paths = {.Program = "C:", .RevisionList = "C:"};
    state.HandOffTexts.ReturnProgram = "SHELL.EXE";
    state.HandOffIntegers.CoverageRow = Liability;
    state.TransactionKind = TransactionCode::FullTerm;
    state.LineFileName = "W:GNY00001";
    state.PolicyFileName = "W:RGN00001";
    state.PolicyIntegers.RecordCount = 1;
    state.CoverageTable[Liability].Pending = RatingKind::Simplified;
    state.ScreenTables.Pack({});
    machine.WriteFile(state.LineFileName, BlankRecord());
    // The programs may be empty, but they must exist: a program that is not on the disk is not
    // started.
    for (const char* program : {"C:SHELL.EXE", "C:NEXT.EXE"}) machine.WriteFile(program, "");
  }

  // Plays the program that ran before: it stores the coverages in the policy file and packs the
  // state with the open line file. The state counts as it stands at this moment, so later changes
  // to the fixture's state need another call. The line file must already exist.
  void HandOver(File multipliers = {}) {
    policy_file.Write({.Coverages = state.CoverageTable}, {});
    machine.Received =
        MakeHandOver(state, machine.Files.Open(state.LineFileName, OpenMode::Random), std::move(multipliers));
  }

  // After rating, on paper.
  void PrintDetailedWorksheetUnattended() {
    state.HandOffIntegers.RunMode = RunMode::RateAndPrint;
    state.HandOffIntegers.PrintDestination = PrintDestination::Printer;
    state.HandOffIntegers.PrintSections.Set(print_section::Detailed);
    state.ControlIntegers.Output = true;
    // The pictures fix the printed widths that the tests compare: the premium picture takes 12
    // columns, so 250 is printed as eight blanks and $250.
    state.PrintPictures = {.Factor = "##.###", .Whole = "#########", .Premium = "$$##,###,###"};
  }

  // Starting another program shows as an exception, and its path is the result. A run that simply
  // returns gives an empty text, and other exceptions, such as ProgramEnd, pass through to the
  // test.
  static std::string Started(const std::function<void()>& run) {
    try {
      run();
    } catch (const ProgramStarted& started) {
      return started.Path;
    }
    return {};
  }

  // Hands over anew on each call, so a test can change the state and leave a second time. The name
  // given to the session is the one that opens its error messages.
  std::string Exit() {
    HandOver();
    Session session(machine, "RBA");
    return Started([&] { GlStepExit(session); });
  }

  // Read from the file each time, so it shows what was really stored and not what the state holds.
  CoverageEntry StoredRow() const { return policy_file.Read()->Coverages[Liability]; }

  // The machine is declared before the policy file, which uses its files: members are built in
  // this order and destroyed in reverse.
  TestMachine machine;
  GlSharedState state;
  ShellPolicyFile policy_file{machine.Files, "W:RGN00001"};
};

// The new line follows the header record, so it takes the second and third records of 640 bytes,
// from offsets 640 and 1280. Its place comes from the number of records in the file and not from
// its line number 7.
TEST_F(GlSession, ALineIsStoredInTwoRecordsAndComesBackWhole) {
  state.ThirdChainSwitch = true;
  state.LineIndex[7].Status = LineStatus::Rated;
  HandOver();
  Session session(machine, "RBA");
  ClassLine line;
  line.BatchIntegers = {.LineNumber = 7, .Subline = Subline::OwnersContractors, .BasisCode = 5, .Partner = 8};
  // 255 characters, more than the first record has room for. The change from a to b shows where
  // the second record takes up the text.
  line.BatchTexts.Description = Repeat('a', 70) + Repeat('b', 185);
  line.PremiumChain.Second.Exposure = 500;
  line.LineLimitFactors[ChainKind::Minimum].IncreasedLimits = {1.5F, 1.25F};
  line.LineOverrideBits = {LossCostOverride(1)};
  session.Lines.WriteLine(line);

  const std::string record = machine.ReadFile(state.LineFileName).substr(640, 640);
  // Positions count from 1. Among them are the line number at 3, the subline at 5, the basis code
  // at 23 and the partner at 61, given different values so that a mix-up would show.
  for (const auto& [position, value] : {std::pair{1, 7301}, {3, 7}, {5, 2}, {7, 32}, {23, 5}, {61, 8}, {614, 16}}) {
    EXPECT_EQ(Int16At(record, position), value) << position;
  }
  // The two parts of the increased limits factor do not stand side by side but 24 bytes apart.
  for (const auto& [position, value] : {std::pair{474 + 4 * 12, 500.0F}, {578, 1.5F}, {602, 1.25F}}) {
    EXPECT_EQ(SingleAt(record, position), value) << position;
  }
  EXPECT_EQ(TextAt(record, 620, 4), "    ");
  // The length is given because the text contains zero bytes, and without it the string would end
  // at the first of them.
  EXPECT_EQ(machine.ReadFile(state.LineFileName).substr(1280, 10), std::string("\x86\x1c\7\0\2\0 \0bb", 10));

  ClassLine loaded;
  session.Lines.LoadLine(7, loaded);
  // The description comes back one blank longer, 256 characters for 255, because it is stored at a
  // fixed width.
  EXPECT_EQ(loaded.BatchTexts.Description, line.BatchTexts.Description.Text() + " ");
  EXPECT_TRUE(loaded.BatchIntegers == line.BatchIntegers && loaded.PremiumChain == line.PremiumChain);
}

TEST_F(GlSession, MissingMultipliersAreReported) {
  // The file has a record for territory 1 of this coverage and one for territory 0 of another
  // coverage. The second would serve any territory if the coverage were not compared.
  LossCostMultiplierRecord city{.Row = Liability, .Territory = "001"};
  city.AtPosition(16) = 1.5F;
  LossCostMultiplierFile::Write(machine.Files, "C:LCM", Liability, "01/01/97",
                                {city, {.Row = Coverage::CommercialAuto, .Territory = "000"}});
  state.LossCostMultiplierSwitch = true;
  HandOver(machine.Files.Open("C:LCM", OpenMode::Read));
  Session session(machine, "RBA");
  session.CheckMultipliers();
  // The keys are typed ahead for the messages to come, and AllKeysRead shows below that none was
  // left over.
  machine.Type(Return + Return + Return);

  // Territory 0 takes the first record of the coverage, although that record is for territory 1.
  EXPECT_EQ(session.FindMultiplier(0, 16), 1.5F);
  EXPECT_EQ(session.FindMultiplier(2, 16), std::nullopt);  // Another coverage's record does not serve.
  EXPECT_EQ(session.FindMultiplier(2, 16), std::nullopt);
  // The session's own state is changed here; the fixture's was packed before the session began.
  // For a coverage that is not in the file the check reports it and turns the multipliers off.
  session.State.HandOffIntegers.CoverageRow = Coverage::Garage;
  session.CheckMultipliers();
  EXPECT_FALSE(session.State.LossCostMultiplierSwitch);
  EXPECT_TRUE(machine.AllKeysRead());
  EXPECT_THAT(machine.Seen(), AllOf(HasSubstr("NOT FOUND FOR TERRITORY  2"), HasSubstr("DOES NOT CONTAIN")));
}

TEST_F(GlSession, ALinesMultiplierDoesNotHangOnTheLinesBeforeIt) {
  LossCostMultiplierRecord city{.Row = Liability, .Territory = "001"};
  LossCostMultiplierRecord elsewhere{.Row = Liability, .Territory = "000"};
  city.AtPosition(16) = 1.5F;
  elsewhere.AtPosition(16) = 1.25F;
  LossCostMultiplierFile::Write(machine.Files, "C:LCM", Liability, "01/01/97", {city, elsewhere});
  state.LossCostMultiplierSwitch = true;
  HandOver(machine.Files.Open("C:LCM", OpenMode::Read));
  Session session(machine, "RBA");
  session.CheckMultipliers();

  // Territory 0 takes the first record, and territory 4 the one for every territory.
  const std::map<int, float> multipliers{{0, 1.5F}, {1, 1.5F}, {4, 1.25F}};
  // Territory 0 is asked for last twice, and once between the others. If an earlier search left
  // its place behind, 0 would get 1.25 after territory 4 instead of the first record's 1.5.
  for (const std::vector<int>& order : {std::vector{1, 4, 0}, {4, 1, 0}, {4, 0, 1}}) {
    for (const int territory : order) EXPECT_EQ(session.FindMultiplier(territory, 16), multipliers.at(territory));
  }
}

// The printed text grows with each run, so the search starts where the last run ended. Otherwise
// the name printed for kind 0 would be found again for kind 1, which must not show it.
TEST_F(GlSession, TheWorksheetNamesThePackageGroupUnlessThePolicyIsMonoline) {
  PrintDetailedWorksheetUnattended();
  state.PackageGroupNames[0] = "Retail";
  for (const auto& [kind, named] : {std::pair{0, true}, {1, false}, {2, true}}) {
    state.FixedOptionSwitch = static_cast<PolicyType>(kind);
    const std::size_t printed_before = machine.Printed().size();
    HandOver();
    EXPECT_EQ(Started([&] { GlRatingStart(machine, NewYork); }), R"(C:\SHELL.EXE)");
    EXPECT_EQ(machine.Printed().find("Package Group: Retail", printed_before) != std::string::npos, named) << kind;
  }
}

TEST_F(GlSession, TheWorksheetWordsThePolicysOptionsAsTheyStand) {
  PrintDetailedWorksheetUnattended();
  state.FixedOptionSwitch = PolicyType::Package;
  state.PackageGroupNames[1] = "Retail";
  state.PackageGroupDescriptions[1] = "Shops";
  // The sub-option picks the group's name and description, and the rating option picks the status
  // name, so all three are filled at index 1.
  state.PolicyIntegers.SubOption = 1;
  state.PolicyIntegers.RatingOption = 1;
  state.PackageStatusNames[1] = "Standard Package";
  state.PolicyIntegers.Exclusions = {2, 7};
  state.PolicyFactorTexts[2] = "Fire Damage Exclusion";
  state.PolicyFactorTexts[7] = "Medical Payments Exclusion";
  // Factors are kept as whole thousandths: 950 is printed as 0.950.
  state.PolicyFactorIntegers.Items[2] = 950;

  // Without a first status name no status is named, whatever the policy's.
  HandOver();
  EXPECT_EQ(Started([&] { GlRatingStart(machine, NewYork); }), R"(C:\SHELL.EXE)");
  EXPECT_THAT(machine.Printed(), AllOf(HasSubstr("Package Group: Retail Shops\r\n"),
                                       // The name, two blanks and 950 / 1000 in ##.###; items 7 and 8 have no factor.
                                       HasSubstr("Fire Damage Exclusion   0.950\r\n"),
                                       HasSubstr("\r\nMedical Payments Exclusion  \r\n\r\n")));

  // Filling the first status name is the only change, and now the policy's own status, at index 1,
  // is printed after the description.
  state.PackageStatusNames[0] = "Package";
  const std::size_t printed_before = machine.Printed().size();
  HandOver();
  EXPECT_EQ(Started([&] { GlRatingStart(machine, NewYork); }), R"(C:\SHELL.EXE)");
  EXPECT_THAT(machine.Printed().substr(printed_before), HasSubstr("Package Group: Retail Shops Standard Package\r\n"));
}

// Without the return premiums both the column and its heading go. The heading is then cut to start
// at its twelfth character, which drops RP/AP and keeps five blanks before Notes.
TEST_F(GlSession, TheMiscellaneousSectionShowsReturnPremiumsWhereThePolicyAsksForThem) {
  PrintDetailedWorksheetUnattended();
  state.ProRataHeading = "RP/AP      Notes";
  state.MiscTexts[1] = "Umbrella";
  state.MiscAmounts[1] = {.Premium = 250, .ProRated = 120};
  // 8 + 37 = 45 characters, the same as the 13 + 32 of the heading, so the amounts line up beneath
  // it.
  const std::string name = "Umbrella" + Blanks(37);  // the premium at column 46
  const std::string heading = "Coverage Name" + Blanks(32) + "  Premium";
  // "     RP/AP      Notes" whole, or from its twelfth character on.
  for (const auto& [shown, tail, line] :
       {std::tuple{true, "     RP/AP      Notes", name + "        $250        $120\r\n"},
        {false, "     Notes", name + "        $250\r\n"}}) {
    state.PolicyIntegers.ShowsProRata = shown;
    const std::size_t printed_before = machine.Printed().size();
    HandOver();
    EXPECT_EQ(Started([&] { GlRatingStart(machine, NewYork); }), R"(C:\SHELL.EXE)");
    EXPECT_THAT(machine.Printed().substr(printed_before),
                AllOf(HasSubstr(heading + tail + "\r\n"), HasSubstr("\n" + line)))
        << shown;
  }
}

// The worksheet is still printed, but control goes to the entry program and not to the return
// program, with the printer recorded as the output choice in the state that is passed on.
TEST_F(GlSession, AnOutputWithoutTheMenuIsHandedBackAsTheChosenOne) {
  PrintDetailedWorksheetUnattended();
  state.HandOffIntegers.RunMode = RunMode::None;
  state.ProgramNames.EntryProgram = "ENTRY.EXE";
  machine.WriteFile("C:ENTRY.EXE", "");
  HandOver();
  try {
    GlRatingStart(machine, NewYork);
    // Reached if the start returns instead of throwing; without it such a run would skip the
    // checks in the handler.
    FAIL() << "the entry program was not started";
  } catch (const ProgramStarted& started) {
    EXPECT_EQ(started.Path, R"(C:\ENTRY.EXE)");
    GlSharedState handed;
    // The block is compared with the size of the state before it is copied over it byte by byte.
    // On a mismatch the test ends here, because the copy would read past the block or leave part
    // of it out.
    ASSERT_EQ(started.Block.size(), sizeof handed);
    std::memcpy(static_cast<void*>(&handed), started.Block.data(), sizeof handed);
    EXPECT_EQ(handed.HandOffIntegers.OutputChoice, OutputChoice::Printer);
  }
  EXPECT_THAT(machine.Printed(), HasSubstr("Total Premium"));
}

TEST_F(GlSession, TheCondensedWorksheetLabelsALineAsTheDetailedOneDoes) {
  HandOver();
  Session session(machine, "RBA");
  ByChain<ByChainItem<FixedText<9>>>& labels = session.State.ChainItemLabels;
  // The signs = and * that lead a label in the detailed table are dropped in the condensed
  // heading, and each label is set to the right in nine columns.
  labels[ChainKind::Premium][ChainItem::Rate] = "Rate";
  labels[ChainKind::Premium][ChainItem::ModifiedRate] = "=Rate";
  labels[ChainKind::Premium][ChainItem::Exposure] = "*Exp";
  labels[ChainKind::Premium][ChainItem::Premium] = "=Prem";
  labels[ChainKind::Minimum][ChainItem::Premium] = "=MinPrem";
  session.State.PrintPictures.Factor = "##.###";
  ClassLine line;
  // The deductible is what opens the bracket before ILF.
  line.PremiumChain.Premium = {.Rate = 2.5F, .IncreasedLimits = 1.5F, .Deductible = 0.1F};

  Report report(session);
  PrintSummaryLine(report, session.State, line);
  machine.Type(Return);
  machine.Console.ReadKey();
  // The increased limits factor is bracketed with its deductible, as in the table.
  EXPECT_THAT(machine.Seen(), HasSubstr("     Rate     (ILF      RMF     Rate      Exp     Prem  MinPrem"));
}

TEST_F(GlSession, TheExitRecordsTheCoverageAndStartsTheNextOnePending) {
  RevisionRecord revision{.Family = "NY", .Row = 8};
  revision.Names[NameColumn::Program] = "NEXT.EXE";
  WriteRevisionFile(machine.Files, "C:", {revision});
  state.CoverageTable[Coverage::CommercialAuto] = {.Pending = RatingKind::NonSimplified, .Revision = {2}};
  state.CoverageTable[Coverage::Garage] = {.Pending = RatingKind::Simplified, .Revision = {99}};
  // The premium makes the coverage count as rated, although its line file holds no line.
  state.PremiumSummary.Annual.Total = 100;
  EXPECT_EQ(Exit(), R"(C:\NEXT.EXE)");
  EXPECT_EQ(StoredRow().Rated, RatingKind::Simplified);
  EXPECT_FALSE(StoredRow().IsPending());

  // Backed out of, and with a next revision that the list lacks.
  state.CoverageTable[Coverage::CommercialAuto] = {};
  // The fixture's state still has the coverage pending, since the first exit changed the session's
  // state and the file. With this answer the second exit takes the coverage off the policy instead
  // of recording it as rated.
  state.Answer = KeyToken1;
  // Answers the error message. The exit then falls back on the return program.
  machine.Type(Return);
  EXPECT_EQ(Exit(), R"(C:\SHELL.EXE)");
  EXPECT_THAT(machine.Seen(), HasSubstr("RBA Error code 63 /"));
  EXPECT_FALSE(StoredRow().OnPolicy() || StoredRow().IsPending());
}

TEST_F(GlSession, OnChangeableDisksTheIdFileNamesTheNextProgram) {
  const auto id = [](std::string_view product, std::string_view program) {
    // A record of 256 bytes: the kind in two, two zero bytes, the product in 42 and then the
    // program, blank to the end. The zero bytes are built by count because a literal would end at
    // the first of them.
    return PadRight("GL" + std::string(2, '\0') + PadRight(product, 42) + std::string(program), 256);
  };
  state.Options.NetworkMode = 1;
  // The first record is for the right kind but another product and has to be passed over, so it is
  // not enough to take the first GL record.
  machine.WriteFile("C:ID", id("OTHER", "SHELL.EXE") + id("QV", "") + id("QV", "NEXT.EXE"));
  EXPECT_EQ(Exit(), R"(C:\NEXT.EXE)");
  EXPECT_FALSE(machine.Files.Exists(state.LineFileName));  // It held nothing.
}

TEST_F(GlSession, ALineFileThatHoldsALineStaysWhenNothingWasRated) {
  // 640 bytes are the header record alone.
  for (const auto& [size, kept, rated] :
       {std::tuple{640, false, RatingKind::None}, {641, true, RatingKind::Simplified}}) {
    // Written again in each round, because the first exit deletes the file. One byte beyond the
    // header is enough to keep it and to count the coverage as rated, even with a total premium of
    // 0.
    machine.WriteFile(state.LineFileName, std::string(static_cast<std::size_t>(size), ' '));
    EXPECT_EQ(Exit(), R"(C:\SHELL.EXE)");
    EXPECT_EQ(machine.Files.Exists(state.LineFileName), kept) << size;
    EXPECT_EQ(StoredRow().Rated, rated) << size;
  }
}

TEST_F(GlSession, OnChangeableDisksWithNothingPendingTheIdFileNamesTheProgramToReturnTo) {
  const auto id = [](std::string_view kind, char step, std::string_view product, std::string_view program) {
    return PadRight(std::string(kind) + step + '\0' + PadRight(product, 42) + std::string(program), 256);
  };
  state.Options.NetworkMode = 1;
  machine.WriteFile("C:BACK.EXE", "");
  // No GL record fits the product, so a record with a blank kind is taken, whatever its product.
  // The one with step 8 is passed over for the one with step 0.
  machine.WriteFile(
      "C:ID", id("GL", 0, "OTHER", "SHELL.EXE") + id("  ", 8, "OTHER", "NEXT.EXE") + id("  ", 0, "OTHER", "BACK.EXE"));
  EXPECT_EQ(Exit(), R"(C:\BACK.EXE)");
}

TEST_F(GlSession, WithoutTheNextProgramOnTheDiskTheOperatorRetriesOrGivesUp) {
  state.Options.NetworkMode = 1;
  // Return tries again and fails again, as the disk has not changed, and Ctrl-C then ends the
  // program. Both keys must be read, or there was no second attempt.
  machine.Type(Return + CtrlC);
  EXPECT_THROW(Exit(), ProgramEnd);
  EXPECT_TRUE(machine.AllKeysRead());
}

// Return gives up the printing alone: the premium of 250 is stored and the return program starts
// as after a good print. Ctrl-C at the same message ends the program.
TEST_F(GlSession, AFailingPrinterAbandonsTheWorksheetAndNothingElse) {
  state.HandOffIntegers.RunMode = RunMode::RateAndPrint;
  state.HandOffIntegers.PrintDestination = PrintDestination::Printer;
  state.ControlIntegers.Output = true;
  state.MiscAmounts[0].Premium = 250;
  // A path that cannot be opened stands for a printer that does not answer.
  machine.Environment.Set("QUORVANTA_PRINTER", "/no/such/printer");
  HandOver();
  machine.Type(Return);
  EXPECT_EQ(Started([&] { GlRatingStart(machine, NewYork); }), R"(C:\SHELL.EXE)");
  EXPECT_THAT(machine.Seen(), HasSubstr("Printer not ready"));
  EXPECT_EQ(policy_file.Read()->Annual[Slot::GeneralLiability], 250);

  HandOver();
  machine.Type(CtrlC);
  // Called without Started, since the run is to end here and no other program is to start.
  EXPECT_THROW(GlRatingStart(machine, NewYork), ProgramEnd);
}

}  // namespace
}  // namespace qv::gl
