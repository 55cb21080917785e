/*
 * Checks the printed rating worksheet in two ways. The Worksheet tests build a finished
 * StateRating by hand, print it into a file through PrintWorksheet and compare the text, so no
 * rating takes place and each figure can be followed to its column. The Printing tests go through
 * the whole program by typed keys instead and look at paging, the print menu and printer errors.
 */
#include "experience/worksheet.h"

#include <algorithm>

#include "common/text.h"
#include "desk.h"

namespace qv::experience {
namespace {

using testing::HasSubstr;
using testing::Not;

// Results in which no two figures of a part are alike, nor two parts.
StateRating Rating(Line line, const std::string& state, const std::string& id, const std::string& key) {
  StateRating rating{line, "Somewhere", state, id, key, key};
  // The parts are numbered 1 to 3 by n, and a figure's leading digits tell which part it came
  // from: subject totals of 1000, 2000 and 3000, for example.
  for (float n = 1; PartResults & part : rating.Results.Parts) {
    // These figures do not follow from one another. By the formula the first part would have a
    // credit of (0.5 - 0.25) / 0.5 * 0.1 = 0.050, but its modification is set to 0.04. A sheet
    // that shows 0.040 has thus printed the result it was given and not worked it out again. Over
    // the parts the modification runs 0.04, 0.00 and -0.04: a credit, zero and a debit.
    part = {.SubjectTotal = 1000 * n,
            .Credibility = 0.1F * n,
            .ExpectedRatio = 0.5F,
            .MaxSingleLoss = 700 * n,
            .UltimateTotal = 30 * n,
            .YearLossTotals = {{-200 * n, 0, 0}},
            .LimitedLosses = 200 * n,
            .ActualLossRatio = 0.25F * n,
            .ExperienceMod = 0.08F - 0.04F * n};
    // Only the no-fault row of the latest year is filled, so the other rows of the development
    // table must print as zeros.
    part.PartDevelopmentTable[Year::Latest][PremiumRow::NoFault] = {
        .Premium = 1000 * n, .ExpectedRatio = 0.5F, .Ldf = 0.06F, .Ultimate = 30 * n};
    // Raised last, because the table above still needs this part's number.
    ++n;
  }
  // Nine different values, so that a sheet that leaves out a column can be told from one that
  // prints the wrong one. For example, garage physical damage shows just 9000, 0.100, 0.400 and
  // 500.
  rating.Results.YearRow(Year::Latest) = {9000, 0.1F, 0.2F, 0.3F, 0.4F, 500, 0.6F, 0.7F, 80};
  // Negative means a debit: this prints as "Total Debit 4%" and as 0.040 ( 1.040).
  rating.Results.ScheduleMod = -0.04F;
  return rating;
}

// Without carriage returns and trailing blanks.
std::string Worksheet(const StateRating& rating, FlagWord sections = {printout::Detailed},
                      RatingProcedure procedure = RatingProcedure::Both) {
  ExperienceLine line;
  // The two percents add up to -2, not to the -4 of the schedule modification. The total on the
  // sheet can therefore be seen to come from the rating and not from a sum of the categories.
  line.Items.SchedulePercents[Characteristic::Equipment] = -4;
  line.Items.SchedulePercents[Characteristic::Employees] = 2;
  Stage& policy = UseYear(line).Policy;
  policy.Type = PolicyType::ClaimsMade;
  policy.ClaimsMadeYear = 2;

  TestMachine machine;
  const Screen screen(machine, Edition::Oldest);
  // At 200 lines the page is longer than the sheets compared here, so no page break falls into the
  // expected text.
  ReportPager report(machine, screen, {PrintDestination::Delayed, 200}, {}, "W:REPORT");
  PrintWorksheet(report, line, rating, procedure, sections);
  // The file is read back below, so the report must be finished and closed first.
  report.Output().Close();

  std::string text;
  // Each carriage return trims the blanks collected so far at the end of the line and is itself
  // dropped; the line feed after it is kept.
  for (const char code : machine.ReadFile("W:REPORT")) text = code == '\r' ? TrimRight(text) : text + code;
  // Cuts off the page heading in front of the state's name. If the name is missing, find returns
  // npos and substr throws, which fails the test.
  return text.substr(text.find("Somewhere"));
}

// The plan is printed by its key, 119-307-01, not by its id. Losses stored as -200 appear as 200,
// and adding the 30 for the ultimate level gives total adjusted losses of 230. A modification of
// zero, as for ZONE, still reads as a credit. For the debit of PUBLIC the formula turns round to
// LRatio - AELR, so that its difference stays positive: 0.750 - 0.500.
TEST(Worksheet, NewYorkAutomobileLiabilityHasThreePartsThroughout) {
  EXPECT_EQ(Worksheet(Rating(Line::AutoLiability, "NY", "19-306-001", "119-307-01")), R"(Somewhere
Automobile Liability
Experience Rating Plan 119-307-01

Loss History

                              ALL OTHER            ZONE             PUBLIC
Inception  Experience        Basic Losses      Basic Losses      Basic Losses
  Date        Year          Limited By MSL    Limited By MSL    Limited By MSL
---------  -------------   ----------------  ----------------  ----------------
04/01/95   Latest             $     200         $     400         $     600
           Second Latest  (N/A)
                              $       0         $       0         $       0
           Third Latest  (N/A)$       0         $       0         $       0

Adjusted Loss Development


                     ALL OTHER                             ZONE
           Premium  *AELR   *LDF =Ultimate    Premium  *AELR   *LDF =Ultimate

Latest
PIP               0  0.000  0.000        0           0  0.000  0.000        0
No fault       1000  0.500  0.060       30        2000  0.500  0.060       60
All Other         0  0.000  0.000        0           0  0.000  0.000        0
          ---------              ---------   ---------              ---------
               1000                     30        2000                     60


                       PUBLIC
           Premium  *AELR   *LDF =Ultimate

Latest
PIP               0  0.000  0.000        0
No fault       3000  0.500  0.060       90
All Other         0  0.000  0.000        0
          ---------              ---------
               3000                     90

Experience Modification Development

                              ALL OTHER        ZONE          PUBLIC
Total Subject Premium         $    1000        $    2000     $    3000
Credibility                    0.100            0.200         0.300
Adjusted Expected Loss Ratio   0.500            0.500         0.500
Maximum Single Loss           $     700        $    1400     $    2100
Total Losses                  $     200        $     400     $     600
Adjustment to Reflect
Ultimate Level of Losses      $      30        $      60     $      90
Total Adjusted Losses         $     230        $     460     $     690
Actual Loss Ratio              0.250            0.500         0.750

ALL OTHER
    (AELR   -LRatio)   /AELR   *Cred   =Exp Credit
     0.500    0.250    0.500    0.100    0.040

ZONE
    (AELR   -LRatio)   /AELR   *Cred   =Exp Credit
     0.500    0.500    0.500    0.200    0.000

PUBLIC
    (LRatio   -AELR)   /AELR   *Cred   =Exp Debit
     0.750    0.500    0.500    0.300    0.040

Schedule Rating Plan

Categories                        Factor
  Management                         0%
  Employees                          2%
  Equipment                         -4%
  Safety Organization                0%
Total Debit    4%

ALL OTHER
State                   Experience Credit    Schedule Debit
Somewhere                0.040 ( 0.960)      0.040 ( 1.040)

ZONE
State                   Experience Credit    Schedule Debit
Somewhere                0.000 ( 1.000)      0.040 ( 1.040)

PUBLIC
State                   Experience Debit     Schedule Debit
Somewhere                0.040 ( 1.040)      0.040 ( 1.040)

)");
}

// Each case lists texts that must appear and one that must not, since a wrong layout could still
// contain the right pieces. In the formula of 19-232-001 the 0.900 is 1.000 less the credibility
// of 0.100.
TEST(Worksheet, EachLineAndPlanHasItsOwnColumnsAndFormula) {
  const struct {
    // The type needs its namespace here because the member has the same name and would hide it.
    experience::Line Line;
    const char* State;
    const char* Plan;
    std::vector<const char*> Present;
    const char* Absent;
  } cases[] = {
      {Line::GeneralLiability,
       "NY",
       "L17-100-01",
       {"04/01/95      Latest              Claims Made  2           $     200",
        "Prem/Ops       9000  0.100  0.200  0.300  0.400      500  0.600  0.700       80\n",
        "Total Includable Losses       $     230", "=Exp Credit\n     0.250    0.500    0.500    0.100    0.040",
        "Experience Debit     Schedule Debit\nSomewhere                0.040 ( 1.040)",
        "           (ii)       0%                  Employees           2%"},
       "AELR"},
      {Line::GeneralLiability,
       "IN",
       "17-GEN-0IN",
       {"Prem/Ops       9000  0.200  0.300  0.400      500  0.600  0.700       80\n",
        "  A.1. Selection               2%         C.1. Equipment type           -4%"},
       "ALL OTHER"},
      {Line::AutoLiability,
       "OH",
       "L19-100-01",
       {"ALL OTHER         PUBLIC AND ZONE",
        "Latest\n                   9000  0.100  0.400      500  0.600  0.700       80\n"},
       "PUBLIC & ZONE"},
      {Line::AutoLiability,
       "OH",
       "19-232-001",
       {"PUBLIC & ZONE\n     1.000 -((LRatio", "     1.000    0.250    0.100    0.500    0.900    0.500    0.040\n"},
       "Exp Credit"},
      {Line::AutoLiability,
       "VK",
       "19-000-VK1",
       {"Total Subject Premium         $    3000\nMaximum Single Loss           $     700\nTotal Losses                "
        "  $     600",
        "    Exp Credit\n     0.040\n"},
       "\nALL OTHER"},
      {Line::AutoPd,
       "NY",
       "21-400-001",
       {"ALL OTHER             PUBLIC", "\nPUBLIC\nState", "Dispersion or Concentration"},
       "Adjusted Loss Development"},
      {Line::GarageLiability,
       "NY",
       "19-400-001",
       {"Second Latest  N/A       $       0", "No fault       1000  0.500  0.060       30\n"},
       "PUBLIC"},
      {Line::GaragePd, "NY", "L21-100-01", {"Latest             9000  0.100  0.400      500\n"}, "Ultimate"},
  };
  for (const auto& [line, state, plan, present, absent] : cases) {
    // The plan serves as both id and key.
    const std::string sheet = Worksheet(Rating(line, state, plan, plan));
    for (const char* text : present) EXPECT_THAT(sheet, HasSubstr(text));
    EXPECT_THAT(sheet, Not(HasSubstr(absent)));
  }
}

TEST(Worksheet, ALossFreeFactorStandsInForTheFormula) {
  StateRating rating = Rating(Line::GaragePd, "NY", "21-400-001", "21-400-001");
  PartResults& part = rating.Results[RatedPart::AllOther];
  // Having no losses does not change the layout by itself: the formula is still printed. It gives
  // way to the single line only after the factor is set too.
  part.LimitedLosses = 0;
  EXPECT_THAT(Worksheet(rating), HasSubstr("=Exp Credit"));
  part.LossFreeFactor = part.ExperienceMod;
  EXPECT_THAT(Worksheet(rating), HasSubstr("\n\nLoss Free Factor = 0.040\n\nSchedule"));
}

// Garage liability under this plan can show all four sections. The result is made of the first
// letters of the titles found, in the order of the list, so "HAM" means everything but the
// schedule plan.
TEST(Worksheet, ThePrintoutTypeAndTheProcedureChooseTheSections) {
  const auto sections = [](FlagWord types, RatingProcedure procedure) {
    const std::string sheet =
        Worksheet(Rating(Line::GarageLiability, "NY", "19-400-001", "19-400-001"), types, procedure);
    std::string found;
    for (const char* title :
         {"History", "Adjusted Loss Development", "Modification Development", "Schedule Rating Plan"}) {
      // The third title leaves out the word Experience, which gives it a letter of its own.
      if (Contains(sheet, title)) found += title[0];
    }
    return found;
  };
  EXPECT_EQ(sections({printout::Detailed}, RatingProcedure::Experience), "HAM");
  EXPECT_EQ(sections({printout::Detailed}, RatingProcedure::Schedule), "S");
  // Condensed drops the loss development and, even with both procedures, the schedule plan.
  EXPECT_EQ(sections({printout::Condensed}, RatingProcedure::Both), "HM");
  // Without a printout type there are no sections, but the state's name is still printed, which
  // Worksheet needs to find its start.
  EXPECT_EQ(sections({}, RatingProcedure::Both), "");
}

// Garage physical damage, by both procedures.
class Printing : public Desk {
 protected:
  Printing() {
    AddRevision("NY", "21-400-001");
    AddPlan("21-400-001", FlatDamagePlan());
  }
};

TEST_F(Printing, AGroupOfLinesThatJustFitsStaysOnThePage) {
  // The start, the page heading, the state's heading and the summary count for 1 + 2 + 4 + 3 lines.
  office_.PrinterStrings[8] = "<reset>";
  for (const int pages : {1, 2}) {
    // With 10 lines to the page the 1 + 2 + 4 + 3 lines just fit on one. With 9 the three lines of
    // the summary no longer do and move together to a second page.
    office_.Options.LinesPerPage = static_cast<std::int16_t>(11 - pages);
    // The report must hold this run's pages only, as its start and its form feeds are checked.
    machine_.Files.RemoveIfPresent("W:QV.PRT");
    Run("523"
        "3"
        "3" +
        F2);
    const std::string report = machine_.ReadFile("W:QV.PRT");
    EXPECT_THAT(report,
                testing::StartsWith(
                    "<reset>\r\nAcme Hardware          GL-77          NY PAT        06-15-95 10:30  Page EX- 1\r\n"));
    EXPECT_THAT(report, testing::EndsWith("\r\n\f\r\n"));
    // Every page ends with a form feed, the last one included, so their number is the number of
    // pages.
    EXPECT_EQ(std::ranges::count(report, '\f'), pages);
  }
}

// F3 takes back the choice of 1 and 2, and the 1 typed after it is what the next F2 prints: the
// loss history appears, but no schedule plan.
TEST_F(Printing, ATypeCanBeTakenBackAndTheScreenWaitsAtTheEnd) {
  // F1 shows the print menu again, and F2 does not print before a type is chosen.
  Run("523" + F1 + "1" + F2 + "12" + F3 + "1" + F2 + F2);
  EXPECT_THAT(machine_.Seen(), HasSubstr("Loss History"));
  EXPECT_THAT(machine_.Seen(), Not(HasSubstr("Schedule Rating Plan")));
  EXPECT_THAT(machine_.ScreenText(), HasSubstr("Press Return to continue"));
}

// The fixture adds a revision for New York only, so Alaska finds none. Both parts of the sheet
// must then show 1.000 and not the 0 of an empty plan.
TEST_F(Printing, AStateWithoutAPlanHasAnExpectedRatioOfOne) {
  policy_.Texts.StateCode = "AK";
  Run("22132" + F2 + "\r");  // Automobile liability, condensed, delayed; then past the message.
  EXPECT_THAT(machine_.ReadFile("W:QV.PRT"), HasSubstr("Adjusted Expected Loss Ratio   1.000            1.000"));
}

TEST_F(Printing, APrinterErrorLeadsBackToThePrintMenu) {
  // On Linux each write to this device fails as if the disk were full, which stands in for a
  // printer that does not answer. The test depends on a system that has it.
  machine_.Environment.Set("QUORVANTA_PRINTER", "/dev/full");
  Run("523"
      "2"
      "1" +
      F2 + "\r");
  // The message is looked up in all that was shown, because the final Return has already replaced
  // it with the menu.
  EXPECT_THAT(machine_.Seen(), HasSubstr("Printer not ready"));
  EXPECT_THAT(machine_.ScreenText(), HasSubstr("Select Print Option"));
}

}  // namespace
}  // namespace qv::experience
