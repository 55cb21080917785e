/*
 * Checks how the five lines of experience are laid out in the file EGN00001, a run of 512-byte
 * records that each begin with a two-byte code. Load fills lines_ from the file and Save writes
 * one line back, both through the same file_, so a test loads before its first Save, even when
 * there is no file yet. The tests cover a full round trip, the exact bytes of chosen records, and
 * the rewriting of records that already exist. The last test needs no file: it checks how a
 * renewal moves the stages in memory.
 */
#include "experience/experience_file.h"

#include <gmock/gmock.h>

#include <vector>

#include "common/text.h"
#include "fixtures.h"
#include "support/test_machine.h"

namespace qv::experience {
namespace {

using testing::ElementsAre;

class ExperienceFileTest : public testing::Test {
 protected:
  void Load() { file_.LoadExperienceFile(machine_.Files, "C:", "00001", lines_); }
  void Save(Line line) { file_.SaveExperienceFile(line, lines_); }
  // Records count from 1 and so do positions in them: record 2 starts at 512 x 1 + 1 = 513. Past
  // the end of the file the result is empty, which is what ends the loop in Codes.
  std::string Record(int number) const { return Mid(machine_.ReadFile("C:EGN00001"), 512 * (number - 1) + 1, 512); }
  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (int number = 1; !Record(number).empty(); ++number) codes.push_back(Int16At(Record(number), 1));
    return codes;
  }

  TestMachine machine_;
  ExperienceFile file_;
  Experience lines_;
};

// Gives every amount that a line has a value of its own.
class Filler {
 public:
  void Fill(Line which, ExperienceLine& line) {
    line.Items.Procedure = RatingProcedure::Both;
    line.Items.SchedulePercents[Characteristic::Equipment] = -3;
    line.Items.ScheduleTotal = -3;
    line.LossCostElr = Next();
    Fill(which, line.Current);
    Fill(which, line.Prior);
    for (const Year slot : AllYears) Fill(which, UseYear(line, slot));
  }

 private:
  // Whole numbers this small are exact in a float, so the round trip can be compared for equality.
  float Next() { return ++last_; }

  void Fill(Line which, Stage& stage) {
    // Adding 10,000,000 makes the text eight characters long, the full width of a date field, and
    // still different for each stage.
    stage.Date = std::to_string(10000000 + static_cast<int>(Next()));
    // General liability has an exposure and limits in place of premiums by risk, so it must not
    // reach the loop below.
    if (which == Line::GeneralLiability) {
      stage.Type = PolicyType::ClaimsMade;
      stage.ClaimsMadeYear = 3;
      stage.Amounts = {Next(), {{{{2, Next()}, {4, Next()}}}}};
      return;
    }
    for (const Risk risk : TraitsOf(which).Risks) {
      if (TraitsOf(which).IsLiability()) {
        stage.Amounts.Premiums[risk] = {{Next(), Next(), Next()}};
      } else {
        stage.Amounts.SubjectPremiums[risk] = Next();
      }
    }
  }

  void Fill(Line which, ExperienceYear& year) {
    const LineTraits& traits = TraitsOf(which);
    // Physical damage losses have no expense. Values in braces are evaluated from left to right,
    // so the indemnity gets the lower number.
    const auto loss = [&] { return Loss{Next(), traits.IsLiability() ? Next() : 0}; };
    Fill(which, year.Policy);
    year.AdjustedToBasicLimits = traits.IsLiability() ? YesOrNo::Yes : YesOrNo::Unanswered;
    for (const Risk risk : traits.Risks) {
      year.LossTables[risk].Total = loss();
      for (int number = 1; number <= traits.LossesPerYear; ++number) year.LossTables[risk][number] = loss();
    }
  }

  float last_ = 0;
};

TEST_F(ExperienceFileTest, KeepsAllFiveLinesWithEveryLossFilled) {
  Load();
  Filler filler;
  for (const Line line : AllLines) {
    filler.Fill(line, lines_[line]);
    Save(line);
  }
  // Emptying lines_ makes sure that what is compared below came from the file.
  const Experience saved = std::exchange(lines_, {});
  Load();
  for (const Line line : AllLines) {
    EXPECT_TRUE(lines_[line] == saved[line]) << TraitsOf(line).Name;
    // This second save finds its records in place. If it appended instead, the count below would
    // exceed 26.
    Save(line);
  }
  EXPECT_EQ(Codes().size(), 26);
}

TEST_F(ExperienceFileTest, WritesFieldsWhereTheFormatHasThem) {
  Load();
  ExperienceLine& general = lines_[Line::GeneralLiability];
  general.Items = {RatingProcedure::Both, RatingMethod::PresentAverageRate, 3};
  general.Items.SchedulePercents[Characteristic::SafetyProgram] = -2;
  general.Items.SchedulePercents[Characteristic::Recommendations] = 4;
  general.ExposureUnit = 5;
  general.SublinePremiums = {{800, 90}};
  general.Prior = {"1/1/96", PolicyType::ClaimsMade, 2, {7000, {{{{2, 250}, {4, 500}}}}}};
  ExperienceLine& automobile = lines_[Line::AutoLiability];
  automobile.Items.Procedure = RatingProcedure::Experience;
  automobile.LossCostElr = 0.65F;
  automobile.Prior.Amounts.Premiums = {{{{{1, 2, 3}}, {{4, 5, 6}}, {{7, 8, 9}}}}};
  ExperienceYear& year = UseYear(automobile, Year::SecondLatest);
  year.LossTables[Risk::Zone][25] = year.LossTables[Risk::Zone].Total = {11, 12};
  year.LossTables[Risk::Public][55] = {13, 14};
  // The header is shared, so saving this one line also writes the general liability fields set
  // above.
  Save(Line::AutoLiability);

  RawBytes header(512);
  header.Integers(1, {5000}).Text(3, "EGN00001   ").Integers(14, {512}).Text(18, "31").Integers(510, {2});
  // An unset date is eight blanks, not the zero bytes that other unset fields hold.
  for (const int date : {56, 124, 156, 202, 214, 238, 270, 316, 328}) header.Text(date, Blanks(8));
  header.Integers(26, {3, 2}).Singles(34, {5}).Integers(52, {-2}).Singles(80, {800, 90}).Integers(390, {4, 3});
  header.Text(88, "1/1/96  ").Integers(96, {2, 2}).Singles(100, {250}).Integers(104, {2}).Singles(106, {500});
  // Premiums go row by row with zone before all other: 4 and 1, 5 and 2, 6 and 3. The public ones,
  // 7 to 9, stand apart at 352.
  header.Integers(110, {4, 1})
      .Singles(372, {7000})
      .Singles(164, {4, 1, 5, 2, 6, 3})
      .Singles(352, {7, 8, 9})
      .Singles(494, {0.65F});
  EXPECT_THAT(Codes(), ElementsAre(5000, 5500, 5110, 5120, 5130, 5180));
  EXPECT_EQ(Record(1), header.Bytes);
  EXPECT_EQ(Record(2), RawBytes(512).Integers(1, {5500, 0, 2}).Text(13, Blanks(497)).Integers(510, {2}).Bytes);
  EXPECT_EQ(Record(4), RawBytes(512)
                           .Integers(1, {5120})
                           .Text(3, "04/01/95")
                           .Integers(35, {2, 2})
                           .Singles(94, {11, 12})
                           .Singles(206, {11})
                           .Singles(306, {12})
                           .Integers(510, {2})
                           .Bytes);
  EXPECT_EQ(Record(6),
            RawBytes(512).Integers(1, {5180}).Singles(219, {13}).Singles(441, {14}).Integers(510, {2}).Bytes);
}

TEST_F(ExperienceFileTest, RewritesWhatItHasAndAppendsOnlyWhatIsWanted) {
  const auto further_losses = [](float first) {
    return RawBytes(512).Integers(1, {5050}).Singles(3, {first}).Text(490, "kept").Bytes;
  };
  // Of two records with the same code the later one counts, so loss 51 loads as 2. The 5040 record
  // between them loses its code on loading, but its other bytes stay.
  machine_.WriteFile("C:EGN00001", further_losses(1) + RawBytes(512).Integers(1, {5040, 9}).Bytes + further_losses(2));
  Load();
  Loss& loss = lines_[Line::GeneralLiability].Years[Year::Latest].LossTables[Risk::AllOther][51];
  EXPECT_EQ(loss.Indemnity, 2);
  EXPECT_EQ(Record(2), RawBytes(512).Integers(3, {9}).Bytes);

  loss = {};
  lines_[Line::GeneralLiability].Items.Procedure = RatingProcedure::Schedule;
  Save(Line::GeneralLiability);
  EXPECT_THAT(Codes(), ElementsAre(5050, 0, 5050, 5000, 5500));
  EXPECT_EQ(Record(1), further_losses(1));
  // The emptied loss is still written, because its record exists, and the text at 490 survives.
  // The comparison stops at 509 since saving fills the field at 510.
  EXPECT_EQ(Left(Record(3), 509), Left(further_losses(0), 509));
}

TEST(Renewal, MovesEveryStageOneYearBack) {
  ExperienceLine line;
  Filler().Fill(Line::GeneralLiability, line);
  const ExperienceLine before = line;
  RenewGlExperience(line);
  ShiftYearsInUse(line.YearsInUse);

  EXPECT_TRUE(line.Years[Year::ThirdLatest] == before.Years[Year::SecondLatest]);
  EXPECT_TRUE(line.Years[Year::SecondLatest] == before.Years[Year::Latest]);
  EXPECT_TRUE(line.Years[Year::Latest] == ExperienceYear{before.Prior});
  EXPECT_TRUE(line.Prior == before.Current);
  EXPECT_TRUE((line.Current == Stage{Blanks(8), PolicyType::ClaimsMade, 3}));
  // Three years in use are 1 + 2 + 4 = 7. The shift drops the oldest and leaves the latest unused:
  // 2 + 4 = 6.
  EXPECT_EQ(line.YearsInUse.Stored(), 6);
}

}  // namespace
}  // namespace qv::experience
