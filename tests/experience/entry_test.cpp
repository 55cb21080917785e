/*
 * Drives the whole program with scripted keystrokes, then compares what it stored and what it
 * showed on the screen. A test sets up what Run installs (revisions, plans, the policy, a stored
 * line), calls Run, and reads the line back through Stored, so an entry counts here once it has
 * reached the experience file. The key strings depend on position: a question added to a screen or
 * dropped from it sends the later keys to the wrong fields. A second Run in the same test starts
 * from the file that the first one left, unless the test removes it.
 */
#include "desk.h"

namespace qv::experience {
namespace {

using testing::HasSubstr;
using testing::Not;
using enum Characteristic;

// Keys begin with the line, the action and the procedure.
class Entry : public Desk {};

// A percent is typed before the way back out, so a program that saved as it went would leave
// EGN00001 behind.
TEST_F(Entry, LeavingAtOnceKeepsNoFileAndNothingIsSavedBeforeTheLastStep) {
  EXPECT_TRUE(
      Run("512"
          "3\r" +
          F1 + F1 + F1 + F2 + F2));
  EXPECT_THAT(machine_.Seen(), HasSubstr("*  5 - Garage Physical Damage"));
  EXPECT_FALSE(machine_.Files.Exists("C:EGN00001"));
}

TEST_F(Entry, GeneralLiabilityAsksWhatItsMethodAndPolicyTypeNeed) {
  AddRevision("NY", "L17-100-01");
  Run("111"
      ".65\r"
      "3"
      "2"  // ELR, development table, present average rate
      "1"
      "0\r400000\r"
      "4"
      "\r"  // An exposure of 0 is refused; the date is as proposed.
      "2"
      "0"
      "6"
      "3"
      "350000\r"
      "1"
      "2"  // So are claims-made years 0 and 6.
      "1000\r50\r"
      "200\r\r" +
      F3 + F3 + "25\r" + F2 +  // Back to the first loss, and 25 over its 1000.
      "3"
      "07" +
      Backspace + "6" + F2 +
      "1"
      "9000\r"
      "22" +
      F2 + F2);

  const ExperienceLine line = Stored(Line::GeneralLiability);
  const ExperienceYear& latest = line.Years[Year::Latest];
  EXPECT_EQ(line.LossCostElr, 0.65F);
  EXPECT_EQ(line.Items.DevelopmentTable, 2);
  EXPECT_EQ(line.Current.Amounts.Exposure, 400000);
  EXPECT_EQ(line.ExposureUnit, 4);
  // 1 for the latest year and 4 for the third latest. The second latest, worth 2, was passed over.
  EXPECT_EQ(line.YearsInUse.Stored(), 5);
  EXPECT_TRUE((latest.Policy == Stage{"04/01/95", PolicyType::ClaimsMade, 3, {350000}}));
  EXPECT_EQ(latest.AdjustedToBasicLimits, YesOrNo::Yes);
  // 25 typed over the first two digits of 1000 leaves 2500, and the second loss of 200 makes it
  // 2700.
  EXPECT_TRUE((latest.LossTables[Risk::AllOther].Total == Loss{2700, 50}));
  EXPECT_EQ(line.Years[Year::ThirdLatest].Policy.Date, "        ");  // F2 kept the stored date.
  EXPECT_THAT(machine_.Seen(), HasSubstr("Third Latest Experience Year  - GL - Average"));
  EXPECT_THAT(machine_.Seen(), HasSubstr("Inception Date 06/01/93"));
}

TEST_F(Entry, AutomobileLiabilityWalksBackThroughItsPremiumsAndLosses) {
  policy_.Texts.InceptionDate = "01/01/01";
  Run("211"
      "\r"
      "1"
      "\r"
      "1\r2\r3\r4\r5\r6\r7\r8\r9\r" +
      F1 +
      "90\r"
      "22"  // F1 returns to the last premium.
      "10\r1\r" +
      F2 + F3 + F3 + "2" + F2 + "20\r2\r" + F2 + "30\r3\r" + F2 + F2);

  const ExperienceYear year = Stored(Line::AutoLiability).Years[Year::Latest];
  // Two years back from 01/01/01 crosses the century, so the year must wrap from 01 to 99.
  EXPECT_EQ(year.Policy.Date, "01/01/99");
  // Premiums are typed row by row, and within a row for public, zone and all other risks: 1, 2 and
  // 3 are the first row. The last key, 9, became 90 on the way back.
  EXPECT_TRUE(
      (year.Policy.Amounts.Premiums == ByRisk<ByPremiumRow<float>>{{{{{3, 6, 90}}, {{2, 5, 8}}, {{1, 4, 7}}}}}));
  EXPECT_TRUE((year.LossTables[Risk::Public][1] == Loss{10, 1}));
  EXPECT_TRUE((year.LossTables[Risk::Zone][1] == Loss{20, 2}));
  EXPECT_TRUE((year.LossTables[Risk::AllOther][1] == Loss{30, 3}));
  EXPECT_THAT(machine_.Seen(), HasSubstr("SELECT TABLE A LOSS"));
}

TEST_F(Entry, LossCostPlansAskForNoPremiumAndTheLastLossEndsTheEntry) {
  AddRevision("NY", "L21-100-01");
  ExperienceLine line{.Items = {RatingProcedure::Experience}};
  UseYear(line).LossTables[Risk::AllOther][120] = {5};
  Store(Line::GaragePd, line);
  Run("511"
      "\r"
      "1"
      "\r"
      "\r"
      "7\r" +
      F2);
  // 12 would mean that the 5 stored as loss 120 was still counted beside the new figure.
  EXPECT_EQ(Stored(Line::GaragePd).Years[Year::Latest].LossTables[Risk::AllOther].Total.Indemnity, 7);
}

TEST_F(Entry, AYearThatIsDeletedOrBackedOutOfIsEmptied) {
  ExperienceLine line{.Items = {RatingProcedure::Experience}};
  for (const Year year : AllYears) UseYear(line, year).LossTables[Risk::Public][60] = {5};
  // UseYear answers No here, but a physical damage line does not carry this answer. The year is
  // compared whole after its trip through the file, so it must start out unanswered.
  line.Years[Year::SecondLatest].AdjustedToBasicLimits = YesOrNo::Unanswered;
  Store(Line::AutoPd, line);
  Run("311" + F3 +
      "1"
      "3" +
      F1 + F2);

  const ExperienceLine after = Stored(Line::AutoPd);
  EXPECT_EQ(after.YearsInUse.Stored(), 2);
  EXPECT_TRUE((after.Years == ByYear<ExperienceYear>{{{{}, line.Years[Year::SecondLatest], {}}}}));
}

TEST_F(Entry, ArizonaHasItsOwnRanges) {
  const std::string keys =
      "412"
      "\r\r"
      "10\r5\r"
      "10\r4\r";
  Run(keys);  // Equipment refuses 10, safety takes it, and the rest goes to the message.
  EXPECT_EQ(Stored(Line::GarageLiability).Items.ScheduleTotal, 15);

  // Without this the second run would begin with the percents that the first one stored.
  machine_.Files.Remove("C:EGN00001");
  policy_.Texts.StateCode = "AZ";
  Run("412"
      "\r\r"
      "10\r"
      "6\r4\r");
  // Equipment takes 10, safety refuses 6 and takes 4.
  EXPECT_EQ(Stored(Line::GarageLiability).Items.ScheduleTotal, 14);
  EXPECT_THAT(machine_.Seen(), HasSubstr("C. Equipment...................... 10% to -10%"));
}

TEST_F(Entry, IndianaHasTwoPagesAndIsRatedOnce) {
  policy_.Texts.StateCode = "IN";
  AddRevision("IN", "17-GEN-0IN");
  AddPlan("17-GEN-0IN", {});
  // The figure typed after F1 lands in EquipmentCondition, and the entry runs on from there: -10
  // for Premises, one item left as it is, then 4 for Recommendations.
  EXPECT_TRUE(
      Run("112"
          "1"
          "1\r2\r\r\r\r\r\r\r\r" +
          F1 +
          "3\r"
          "-10\r\r4\r\r\r"
          "\r" +
          F2 + F2));

  const LineItems items = Stored(Line::GeneralLiability).Items;
  EXPECT_EQ(items.SchedulePercents[Employees], 1);
  EXPECT_EQ(items.SchedulePercents[Training], 2);
  EXPECT_EQ(items.SchedulePercents[EquipmentCondition], 3);
  EXPECT_EQ(items.SchedulePercents[Premises], -10);
  EXPECT_EQ(items.SchedulePercents[Recommendations], 4);
}

TEST_F(Entry, ARenewalMustBeConfirmedAndIsSavedAtOnce) {
  ExperienceLine line{.Items = {RatingProcedure::Experience}, .Current = {"04/01/96"}};
  UseYear(line);
  Store(Line::GaragePd, line);
  Run("53"
      "2"
      "3" +
      F1 + "3");
  EXPECT_THAT(machine_.ScreenText(), HasSubstr("CURRENT YEAR EFFECTIVE DATE: 04/01/96"));
  EXPECT_EQ(Stored(Line::GaragePd).YearsInUse.Stored(), 1);

  // The keys end with the confirmation, so the shift from 1 to 2 must have been saved without any
  // further step.
  Run("53"
      "1");
  EXPECT_EQ(Stored(Line::GaragePd).YearsInUse.Stored(), 2);
  EXPECT_EQ(Stored(Line::GaragePd).Current.Date, "04/01/96");
  EXPECT_EQ(Stored(Line::GaragePd).Prior.Date, "04/01/96");
}

TEST_F(Entry, ExperienceNeedsARatedCoverageOnlyWhereItStartsFromTheCurrentPremium) {
  policy_.Coverages = {};
  AddRevision("NY", "L19-100-01");
  Run("141");
  EXPECT_THAT(machine_.ScreenText(),
              HasSubstr("You Must Rate General Liability Before Calculating an Experience Rate."));
  Run("213");
  EXPECT_THAT(machine_.ScreenText(), HasSubstr("You Must Rate Commercial Auto Before"));
  // Procedure 2 asks for schedule percents alone, and 311 has no loss cost revision for its line,
  // so neither needs the current premium.
  for (const char* keys : {"112", "212", "311"}) {
    Run(keys);
    EXPECT_THAT(machine_.ScreenText(), Not(HasSubstr("You Must Rate"))) << keys;
  }
}

}  // namespace
}  // namespace qv::experience
