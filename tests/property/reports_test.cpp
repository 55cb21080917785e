// Print runs, the coverage totals and the blankets.
#include "common/layout.h"
#include "property/blankets.h"
#include "workbench.h"

namespace qv::property {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// With the line ends of a file.
std::string Lines(std::initializer_list<std::string_view> lines) {
  // The last line gets a line end too, so an expected block closes with a form feed followed by CR
  // LF.
  std::string text;
  for (const std::string_view line : lines) text += std::string(line) + "\r\n";
  return text;
}

using PrintRun = Workbench;

TEST_F(PrintRun, EndorsementChangesTakeInOnlyTheChangedStates) {
  RateBothStates(Coverage::Property, 200, 100);
  policy_.Texts.TransactionCode = TransactionCode::NewEndorsement;
  // Item 2 is New York, so it alone is endorsed. New Jersey keeps the 200 it was rated at and is
  // not run for the report.
  Begin(Mode::Endorse, Item(1) + Item(2) + F2);
  const auto endorse = [](Policy& policy, Coverage) {
    // The lambda sets the parts but leaves the property premium itself at New York's 100. The
    // report therefore shows parts of 90 and 10 under a total of 300, which is 200 + 100 over both
    // states.
    policy.Annual[Slot::PropertyFirst] = 90;
    policy.Annual[Slot::PropertyEarthquake] = 10;
    policy.RpAp[Slot::Property] = policy.RpAp[Slot::PropertyOther] = -25;
    policy.Annual[Slot::TimeElement] = policy.Annual[Slot::TimeElementFirst] = 40;
  };
  // Entire Coverage, delayed; mark Condensed and Changes Only, and take Detailed off again.
  ASSERT_EQ(Rate(endorse, F3 + "1" + F2 + "3" + "24" + F3 + "1" + F2 + F2), "QNY.EEX");
  EXPECT_EQ(StoredHandOff().RunMode, RunMode::PrintOnly);
  // Item n of the print menu is stored as bit n - 1, so items 2 and 4 give 2 + 8. Detailed, item
  // 1, would have added 1.
  EXPECT_EQ(StoredHandOff().PrintSections.Stored(), 2 + 8);

  // The return from New York's program completes the report. New Jersey starts only because the
  // keys choose it, and it runs interactively, so the print mode must not carry over from the
  // report.
  ASSERT_EQ(Resume(Item(1) + F2), "QNJ.EEX");
  EXPECT_EQ(StoredHandOff().RunMode, RunMode::Interactive);
  EXPECT_THAT(machine_.ReadFile("W:QV.PRT"),
              HasSubstr(Lines({"Acme Hardware           CP-77            PAT        06-15-95 10:30  Page CT- 1",
                               "",
                               "",
                               "Property Coverage Totals",
                               "",
                               "",
                               "                          Annual          RP/AP",
                               "  ",
                               "Basic Group I                   $90.00             $0.00",
                               "Other                            $0.00           -$25.00",
                               "Earthquake                      $10.00             $0.00",
                               "",
                               "Total Property Premium                $300.00",
                               "",
                               "Total Property  RP/AP                 -$25.00",
                               "",
                               "                          Annual          RP/AP",
                               "  ",
                               "Basic Group I                   $40.00             $0.00",
                               "",
                               "Total Time Element Premium             $40.00",
                               "",
                               "Total Time Element  RP/AP               $0.00",
                               "\f"})));
}

TEST_F(PrintRun, PrintsEveryStateOfACoverageWithoutRatingOne) {
  RateBothStates(Coverage::GeneralLiability, 200, 100);
  // No state is chosen here: printing a coverage goes through its rated states by itself. Resume
  // stands for a program that returns without rating, so the amounts stay at 200 and 100.
  ASSERT_EQ(Begin(Mode::PrintCoverage, Item(7), RunMode::PrintOnly), "LNJ.EEX");
  ASSERT_EQ(Resume(), "LNY.EEX");
  EXPECT_EQ(StoredHandOff().RunMode, RunMode::PrintOnly);
  ASSERT_EQ(Resume(), Shell);
  // The RP/AP column is left out here, whereas the cancellation and reinstatement below print it
  // even with an amount of zero.
  EXPECT_THAT(machine_.ReadFile("W:QV.PRT"),
              AllOf(Shows("Total General Liability Premium $300.00"), Not(Shows("RP/AP"))));
}

struct ChangeHeadingCase {
  TransactionCode Code;
  std::string_view Total;
};

// The fixture is the ordinary workbench with a transaction code and the expected caption as its
// parameter. The test body runs once for each value in the list below.
class ChangeHeadings : public Workbench, public testing::WithParamInterface<ChangeHeadingCase> {};

TEST_P(ChangeHeadings, NameTheChangeByTheTransaction) {
  Begin(Mode::NewPolicyEntry, Item(7) + Item(1) + Item(2) + F2);
  const auto rate = [](Policy& policy, Coverage) {
    policy.Annual[Slot::GeneralLiability] = policy.Annual[Slot::PremisesOperations] = 100;
  };
  // The first call rates New Jersey and the second New York. The run is not over then, because the
  // liability follow-up comes next, and the Resume after it stands for that program's return.
  Rate(rate);
  Rate(rate);
  ASSERT_EQ(Resume(F2 + F2), Shell);
  // Begin starts from policy_, so the rated policy has to be read back before its transaction code
  // is changed. Otherwise the print run would start from the policy as it was before rating.
  policy_ = StoredPolicy();
  policy_.Texts.TransactionCode = GetParam().Code;
  ASSERT_EQ(Begin(Mode::PrintCoverage, Item(7), RunMode::PrintOnly), "LNJ.EEX");
  ASSERT_EQ(Resume(), "LNY.EEX");
  ASSERT_EQ(Resume(), Shell);
  // Both states: 100 + 100, and a new policy has no change. Captions are 19 wide, amounts 13, totals at column 33.
  EXPECT_THAT(
      machine_.ReadFile("W:QV.PRT"),
      HasSubstr(Lines({"General Liability Coverage Totals", "", "", "                          Annual          RP/AP",
                       "  ", "Premises/Oper            $200.00             $0.00", "",
                       "Total General Liability Premium       $200.00", "",
                       std::string(GetParam().Total) + "          $0.00", "\f"})));
}

// Both captions are 30 characters long. The ten blanks and "$0.00" that the test adds therefore
// end at column 45 for either one, which is where a 13 wide amount starting at column 33 ends.
INSTANTIATE_TEST_SUITE_P(
    PrintRun, ChangeHeadings,
    testing::Values(ChangeHeadingCase{TransactionCode::Cancellation, "Total General Liability Return"},
                    ChangeHeadingCase{TransactionCode::Reinstatement, "Total General Liability     AP"}));

TEST_F(PrintRun, APrinterErrorAbandonsOnlyTheReport) {
  RateBothStates(Coverage::Property, 200, 100);
  // On Linux this device can be opened, but every write to it fails as if the disk were full. The
  // error therefore comes while the report is being written and not when the printer is opened.
  machine_.Environment.Set("QUORVANTA_PRINTER", "/dev/full");
  Begin(Mode::RequoteCoverage, Item(1) + F3 + "3" + "2" + "3" + F2 + "2" + F2);
  // The failure costs only the report. The state program has been started as usual, and after its
  // return a single Return answers the message and the menus carry on.
  EXPECT_EQ(StoredPolicy().Texts.StateCode, "NJ");
  EXPECT_EQ(Resume(Return + F2 + F2), Shell);
  EXPECT_THAT(machine_.Seen(), Shows("Printer not ready"));
}

TEST(BlanketOffers, NeedTwoStatesWithTheSameProcedureOrTypeAndMethod) {
  // The arguments are the state's blanket procedure, the bits of its blanketed rows and its time
  // element method. The rows decide whether the procedure, the time element type or both count for
  // the state.
  const auto state = [](int procedure, int rows, int method) {
    return PropertyHeaderRecord{.BlanketProcedure = static_cast<std::int16_t>(procedure),
                                .BlanketedRows = Flags<BlanketRow>::FromStored(rows),
                                .TimeElementMethod = static_cast<std::int16_t>(method)};
  };
  // Types 1 to 5 are the row bits 4, 8, 16, 32 and 64, so income is type 1 and expense is type 5.
  constexpr int Income = 4, Expense = 64;
  const BlanketOffers offers = OffersOf(std::array{
      state(3, 1 + Income, 1), state(3, 2 + Income, 2), state(5, 128 + Expense, 4), state(5, 128 + Expense, 4),
      state(2, 1 + Expense, 2), state(2, Expense, 2), state(10, 1 + Income, 5), state(10, 1 + Income, 5)});

  // OrDefault keeps a stored choice that is on offer and otherwise gives the lowest one offered.
  // Procedures 3 and 5 have two states each. Procedure 2 has two as well, but the second has only
  // a time element row, which does not count for a procedure. Procedure 10 is not offered although
  // two states share it.
  EXPECT_EQ(offers.Procedures.OrDefault(5), 5);
  for (const int stored : {0, 2, 10}) EXPECT_EQ(offers.Procedures.OrDefault(stored), 3);
  // The first two income states differ in method, and the last two share method 5, which is not
  // offered. Type 1 therefore drops out and type 5 is the lowest left.
  EXPECT_EQ(offers.Types.OrDefault(1), 5);
  // The array counts from 0, so entry 4 belongs to type 5. Two states use its method 4 and two its
  // method 2, and the lower one is the default.
  EXPECT_EQ(offers.MethodsOfType[4].OrDefault(1), 2);
  // One state has nobody to share a blanket with, so nothing is offered, and even its own
  // procedure 3 comes back as 0.
  EXPECT_EQ(OffersOf(std::array{state(3, 1, 0)}).Procedures.OrDefault(3), 0);
}

TEST(BlanketRows, OfAStateOnOtherTermsAreLeftOut) {
  // Business income (type 1, bit 1 of the type word) by the second method; the rows have the same terms.
  const BlanketChoices choices{.BlanketProcedure = 4, .TimeElementBlanketType = 1, .TimeElementMethod = 2};
  const auto state = [](int procedure, int method) {
    PropertyLine line;
    line.Header.BlanketProcedure = static_cast<std::int16_t>(procedure);
    line.Header.TimeElementTypes = FlagWord::FromStored(2);
    line.Header.TimeElementMethod = static_cast<std::int16_t>(method);
    return line;
  };
  const BlanketTable all_states;
  // The time element rows add up to 124, and all rows together to 255.
  constexpr int Building = 1, Contents = 2, TimeElement = 4 + 8 + 16 + 32 + 64, ValueReporting = 128;
  EXPECT_EQ(RowsTakingPart(state(4, 2), choices, all_states).Stored(),
            static_cast<std::int16_t>(Building + Contents + TimeElement + ValueReporting));
  // Procedure and time element terms are checked apart. Another procedure costs a state its
  // building, contents and value reporting rows but leaves it the time element rows. Another
  // method, in the next check, does the reverse and leaves 1 + 2 + 128.
  EXPECT_EQ(RowsTakingPart(state(3, 2), choices, all_states).Stored(), TimeElement);
  EXPECT_EQ(RowsTakingPart(state(4, 1), choices, all_states).Stored(), Building + Contents + ValueReporting);
}

class Blankets : public Workbench {
 protected:
  // Rates, premiums and limits are three separate tables, whose start positions come in sets. Each
  // holds rows of six singles, 24 bytes a row. In the line file and the totals the starts are 168
  // bytes apart, room for seven rows; value reporting has one row, so there they are 24 apart.
  static void PutCell(std::string& bytes, std::array<int, 3> sets, int row, int column, BlanketCell cell) {
    const int offset = 24 * row + 4 * column;
    PutSingle(bytes, sets[0] + offset, cell.Rate);
    PutSingle(bytes, sets[1] + offset, cell.Premium);
    PutSingle(bytes, sets[2] + offset, cell.Limit);
  }

  // Building, contents and value reporting under the procedure, and business income by its second method. The terms
  // are those of contents and business income.
  void WriteLineFile(const std::string& state, int procedure, int terms) {
    // The file is three records of 896 bytes. All three strings start as the same zeros, and
    // everything not put in below stays zero.
    std::string header(896, '\0'), blankets = header, reporting = header;
    for (const auto& [at, value] :
         {std::pair{1, 16000}, {335, procedure}, {345, 1 + 2 + 4 + 128}, {353, 2}, {377, 2}}) {
      PutInt16(header, at, value);
    }
    PutInt16(blankets, 1, 16200);
    for (const int row : {1, 2}) PutInt16(blankets, 5 + 22 * row, terms);
    // Rows 0 to 2 get premiums of 10, 11 and 12 with a limit of 1000 each, so the report shows by
    // its amounts which rows were added together.
    for (const int row : {0, 1, 2}) PutCell(blankets, {661, 325, 493}, row, 0, {1, 10 + static_cast<float>(row), 1000});
    PutInt16(reporting, 1, 16210);
    PutCell(reporting, {137, 89, 113}, 0, 0, {1, 5, 500});
    machine_.WriteFile("C:P" + state + "00001", header + blankets + reporting);
  }

  // As the blanket program does.
  void WriteTotals() {
    // The totals are appended to the policy's fire file, which must therefore exist already.
    // PrintSummary calls this after the run has written it.
    std::string file = machine_.ReadFile("C:FGN00001"), totals(512, '\0');
    PutText(file, 246, 110, "NJNY");
    // The 8 is the terms word of contents and of business income. A state's word is set against it
    // when the summary is printed.
    for (const int row : {1, 2}) PutInt16(file, 366 + 2 * row, 8);
    PutInt16(totals, 1, 6010);
    // Column 0 is used in rows 0 and 1, so a combined report adds the two: 0.25 + 0.25 = 0.5, 2000
    // + 2000 and 20 + 20. Columns 3 and 4 are each used in one row only and come out as they
    // stand.
    for (const auto& [row, column] : {std::pair{0, 0}, {0, 3}, {1, 0}, {1, 4}, {2, 1}}) {
      PutCell(totals, {3, 171, 339}, row, column, {0.25F, 20, 2000});
    }
    machine_.WriteFile("C:FGN00001", file + totals);
  }

  std::string PrintSummary(int procedure, const std::string& blanket_keys) {
    // New Jersey's terms include the 8 that the totals use, while New York's 512 does not. That is
    // the one difference between the two states' files.
    WriteLineFile("NJ", procedure, 8 + 1);
    WriteLineFile("NY", procedure, 512);
    Begin(Mode::NewPolicyEntry, Item(1) + Item(1) + Item(2) + F2);
    Rate(100);
    // The blanket questions come after the last state is rated, so the keys belong to this call.
    // It has to end at the blanket program, whose work WriteTotals then does before the run goes
    // on.
    EXPECT_EQ(Rate(100, blanket_keys), "BLANKET.EXE");
    WriteTotals();
    Resume(F3 + "1" + F2 + "35" + F2);
    // Each of these two returns ends the printing of one state, and the summary follows the last
    // one.
    Resume();
    Resume();
    return machine_.ReadFile("W:QV.PRT");
  }
};

TEST_F(Blankets, CombinedRatesAreOneRowAndAStateOnOtherTermsIsLeftOut) {
  // A procedure and a method that nobody uses, and F2 on the methods, are asked again; F1 walks back.
  const std::string report = PrintSummary(4, "14" + F1 + Return + "1" + "3" + F2 + "2");
  // The three words are the procedure, the type and the method: 4, 1 and 2.
  EXPECT_EQ(TextAt(FireRecord(1), 356, 6), std::string("\4\0\1\0\2\0", 6));
  EXPECT_THAT(machine_.Seen(), Shows("1 - Not Available on this Policy"));
  // Building and contents are one row in each state, 1000 + 1000 and 10 + 11. Business income,
  // with its premium of 12, is printed for New Jersey alone.
  EXPECT_THAT(report,
              HasSubstr(Lines({"Total Property Premium                $200.00",
                               "",
                               "Property Blanket Summary",
                               "",
                               "New Jersey Blanket Summary - Blanket Buildings and Contents - Combined Average Rates",
                               "                                                    Blanket           Blanket ",
                               "                                                     Limits          Premiums",
                               "Bldg. and Cnts. Basic Group I                          2000                21",
                               "",
                               "Business Income Basic Group I                          1000                12",
                               "",
                               "Value Reporting Basic Group I                           500                 5",
                               "",
                               "New York Blanket Summary - Blanket Buildings and Contents - Combined Average Rates",
                               "                                                    Blanket           Blanket ",
                               "                                                     Limits          Premiums",
                               "Bldg. and Cnts. Basic Group I                          2000                21",
                               "",
                               "Value Reporting Basic Group I                           500                 5",
                               "",
                               "Multi-state Blanket Summary - Blanket Buildings and Contents - Combined Average Rates",
                               "                                   Blanket          Blanket           Blanket ",
                               "                                    Rates            Limits          Premiums",
                               "Bldg. and Cnts. Basic Group I       0.500              4000                40",
                               "                Special Form        0.250              2000                20",
                               "                Earthquake          0.250              2000                20",
                               "",
                               "\f"})));
}

TEST_F(Blankets, AProcedureOfTwoMenuLinesHeadsItsBlockOnOne) {
  // Return keeps the procedure the states share, and F2 declines a time element blanket. The
  // heading is compared letter for letter, spelling included.
  EXPECT_THAT(PrintSummary(9, Return + F2), HasSubstr("Combined Average Rates and Value Reporting - Seperate"));
}

TEST_F(Blankets, SeparateRatesKeepTheirRowsUnderTheProceduresOwnName) {
  const std::string report = PrintSummary(7, Return + F2);
  // Building and contents stay apart here with 10 and 11, where procedure 4 printed 21 for both.
  // Business income is missing for New Jersey too, as F2 left its type unchosen.
  EXPECT_THAT(report, AllOf(Shows("New York Blanket Summary - Blanket Contents and Value Reporting - Seperate"),
                            Shows("Building Basic Group I 1000 10"), Shows("Contents Basic Group I 1000 11"),
                            Not(Shows("Business Income"))));
}

}  // namespace
}  // namespace qv::property
