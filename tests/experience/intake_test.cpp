/*
 * Checks the premiums that a calculation takes over from the policy's rating files into the
 * current stage of an experience line. The tests build raw records by position, write them as one
 * file for each state, run the program through Take and read the stored line back. Most factors
 * are small whole numbers, so that each expected premium can be worked out by hand from the
 * records. The file name starts with G for general liability, O for automobile and J for garage,
 * and the record size differs with it: 640, 1792 and 1536 bytes.
 */
#include "desk.h"

namespace qv::experience {
namespace {

class Intake : public Desk {
 protected:
  // Calculates as far as the first message or result.
  ExperienceLine Take(Line line, char procedure = '1') {
    // The number of a line is also the key that selects it, and 4 is the action that calculates.
    Run(std::to_string(static_cast<int>(line)) + "4" + procedure);
    return Stored(line);
  }
};

RawBytes GlHeader(const std::string& state_number) {
  RawBytes header(640);
  header.Integers(1, {7000}).Text(18, state_number).Integers(68, {2, 3}).Singles(305, {0.5F});
  // Limit factors in hundredths, levels 1 to 3 for premises and then for products: premises level
  // 1 is 1.1 and products level 3 is 1.4.
  return header.Integers(435, {110, 0, 150, 120, 130, 140}).Integers(517, {4, 1}).Integers(527, {25});
}

// A rate of 2 x 3 - 1 = 5, a deductible credit of .1, and other factors of 2 and 1.5 x 2.
RawBytes GlLine(int code, int level, int basis, float exposure) {
  RawBytes line(640);
  // The limit level stands at 35 for code 7101 and at 37 for the others.
  line.Integers(1, {code}).Integers(23, {basis}).Integers(code == 7101 ? 35 : 37, {level});
  return line.Singles(270, {-2, 3, 1}).Singles(290, {0.1F, 2, 1.5F}).Singles(318, {exposure, 2}).Singles(342, {1});
}

TEST_F(Intake, RecomputesEachGeneralLiabilityLine) {
  AddRevision("NY", "17-400-001");
  // In thousandths: the premises credit of .1 doubles to .2.
  revisions_.back().DeductibleFactor = 2000;
  const struct {
    RawBytes Record;
    BySubline<float> Premiums;  // Each is (limit factor - credit) x 5 x 3 x exposure.
  } cases[] = {
      {GlLine(7101, 1, 5, 100000), {{1350, 0}}},  // (1.1 - .2), by the thousand
      {GlLine(7101, 2, 2, 100), {{1200, 0}}},     // A factor of 0 is 1.
      {GlLine(7201, 3, 1, 100), {{0, 1950}}},     // (1.4 - .1): products has no deductible to scale.
      {GlLine(7201, 0, 0, 100), {{0, 1350}}},
      {GlLine(7201, 9, 99, 100), {{0, 1350}}},
      {GlLine(7101, 1, 1, 100).Singles(338, {7}).Singles(362, {200, 1, 0}).Singles(382, {0.05F, 2, 3}),
       {{540, 0}}},  // The minimum: (1 - .1) x 200 x 3
      {GlLine(7101, 1, 1, 100).Singles(342, {0}), {}},
      {GlLine(7301, 1, 1, 100), {}},
  };
  for (const auto& [record, premiums] : cases) {
    machine_.WriteFile("C:GNY00001", GlHeader("31").Bytes + record.Bytes);
    // The premium of the case before is still stored, so the cases that expect 0 also show that it
    // is replaced and not added to.
    EXPECT_EQ(Take(Line::GeneralLiability).SublinePremiums.Elements, premiums.Elements);
  }
  EXPECT_TRUE((Stored(Line::GeneralLiability).Current ==
               Stage{"04/01/97", PolicyType::ClaimsMade, 3, {0, {{{{4, 250}, {1, 0}}}}}}));
}

TEST_F(Intake, DropsStatesWithoutLinesAndStopsAtAFileThatIsNotNewYorks) {
  MakeMultiState({"AK", "AL", "NY", "NJ", "OH"}, Coverage::GeneralLiability);
  const std::string line = GlLine(7101, 1, 1, 100).Bytes;
  // An empty file counts as a state without lines and is deleted. Alabama has no file at all.
  machine_.WriteFile("C:GAK00001", "");
  machine_.WriteFile("C:GNY00001", GlHeader("31").Bytes + line);
  machine_.WriteFile("C:GNJ00001", GlHeader("29").Bytes + line);
  // This one has New York's number again. It would bring the premium to 3,000 if the states after
  // New Jersey were still read.
  machine_.WriteFile("C:GOH00001", GlHeader("31").Bytes + line);

  EXPECT_EQ(Take(Line::GeneralLiability, '2').SublinePremiums[Subline::Premises], 0);
  EXPECT_EQ(Take(Line::GeneralLiability).SublinePremiums[Subline::Premises], 1500);  // No plan scales the credit.
  EXPECT_THAT(machine_.ScreenText(), testing::HasSubstr("not found for NY"));
  EXPECT_THAT(machine_.Files.ListFiles("C:G*.*"), testing::ElementsAre("GNJ00001", "GNY00001", "GOH00001"));
}

TEST_F(Intake, SortsAutomobilePremiumsByRiskAndCarriesTheNoFaultFlagIntoTheNextState) {
  RawBytes coverages(1792);
  coverages.Integers(1, {15020}).Integers(11, {2, 63}).Integers(19, {1, 64}).Integers(27, {2, 2}).Integers(43, {2, 2});
  // The two amounts of 9,999 must not turn up in any premium.
  coverages.Singles(412, {100}).Singles(468, {20}).Singles(631, {9999}).Singles(687, {9999});
  // Each product is rounded to a whole amount: 2 x 1.3 = 2.6 counts as 3, and 2 x 2 as 4.
  coverages.Singles(978, {2}).Singles(1014, {1.3F}).Singles(1038, {2}).Singles(1074, {2});  // 3 + 4
  coverages.Singles(1278, {5}).Singles(1314, {6}).Singles(1338, {7}).Singles(1374, {10});   // 30 + 70
  RawBytes vehicle(1792);
  vehicle.Integers(1, {15004})
      .Integers(9, {2, 2})
      .Integers(29, {2, 2})
      .Integers(37, {2})
      .Integers(49, {2, 2})
      .Integers(1214, {3});
  vehicle.Singles(494, {50, 2, 0, 1, 0.5F, 2}).Singles(550, {10, 1, 0, 1, 1, 1});  // 300 + 20, and 50 for all others
  vehicle.Singles(910, {2, 0, 0.25F, 100})
      .Singles(966, {0, 0, 0, 40})
      .Singles(886, {8})
      .Singles(942, {1});  // 200 + 40; 9
  MakeMultiState({"NY", "IN"}, Coverage::CommercialAuto);
  machine_.WriteFile("C:ONY00001",
                     coverages.Bytes + RawBytes(1792).Integers(1, {15010}).Singles(815, {1}).Bytes + vehicle.Bytes);
  // Text changes the vehicle itself, so this must come after the New York file is written. Indiana
  // has no coverages record, and its vehicle goes by the flag left from New York.
  machine_.WriteFile("C:OIN00001", vehicle.Text(164, "999").Bytes);

  const auto premiums = Take(Line::AutoLiability).Current.Amounts.Premiums;
  // 127 is 100 + 20 + 3 + 4 from the coverages, and 100 is the 50 of each vehicle.
  EXPECT_THAT(premiums[Risk::AllOther].Elements, testing::ElementsAre(0, 100, 127));
  EXPECT_THAT(premiums[Risk::Zone].Elements, testing::ElementsAre(0, 320, 0));
  EXPECT_THAT(premiums[Risk::Public].Elements, testing::ElementsAre(0, 320, 0));
  // 30 + 70 and 9 for each vehicle make 118. Both amounts of 240 go under public risks.
  EXPECT_THAT(Take(Line::AutoPd).Current.Amounts.SubjectPremiums.Elements, testing::ElementsAre(118, 0, 480));
}

TEST_F(Intake, MultipliesOutGaragePremiums) {
  RawBytes damage(1536);
  damage.Integers(1, {10010})
      .Integers(777, {2, 2})
      .Integers(815, {2})
      .Singles(987, {2, 3, 4})
      .Singles(1043, {1, 1, 6});  // 24 + 6
  damage.Singles(923, {2, 0.5F, 1000, 0, 2000, 0, 3000})
      .Singles(959, {2})
      .Singles(1407, {1, 2, 3});  // 2 x (10 + 40 + 90)
  RawBytes coverages(1536);
  coverages.Integers(1, {10020})
      .Integers(9, {2, 2})
      .Integers(25, {2, 2})
      .Integers(41, {2, 2})
      .Singles(106, {100})
      .Singles(162, {200});
  coverages.Singles(628, {4}).Singles(664, {10}).Singles(688, {5});  // 40 + 50
  coverages.Singles(928, {1, 1, 1.4F})
      .Singles(964, {1000})
      .Singles(988, {1, 2, 1})
      .Singles(1024, {1000});  // 1,000 + 2,000
  RawBytes location(1536);
  location.Integers(1, {10004})
      .Integers(13, {2})
      .Integers(31, {2})
      .Singles(738, {7})
      .Singles(750, {2})
      .Singles(770, {5, 10});
  location.Singles(1214, {1000, 1}).Singles(1262, {500, 4}).Singles(1274, {100, 10});  // 10,000 + 20,000
  machine_.WriteFile("C:JNY00001", damage.Bytes + coverages.Bytes +
                                       RawBytes(1536).Integers(1, {10000}).Singles(1304, {1}).Bytes + location.Bytes);

  // 7 x 2 x 5 x 10 = 700 from the location, and 100 + 200 + 40 + 50 = 390 from the coverages.
  EXPECT_THAT(Take(Line::GarageLiability).Current.Amounts.Premiums[Risk::AllOther].Elements,
              testing::ElementsAre(0, 700, 390));
  // 30 + 280 from the damage record, 3,000 from the coverages and 30,000 from the location.
  EXPECT_EQ(Take(Line::GaragePd).Current.Amounts.SubjectPremiums[Risk::AllOther], 33310);
}

}  // namespace
}  // namespace qv::experience
