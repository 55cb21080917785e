/*
 * Rates small hand-made plans with RateByPlan and compares the modification and the figures that
 * lead to it. A plan finds a band from the subject premium or loss cost; the band gives the
 * credibility, the expected loss ratio and the largest amount at which a single loss counts, and
 * the limited losses are then weighed against the expected ratio. Plans whose id begins with L
 * give a positive modification when losses are above what is expected, the others when they are
 * below. The last tests take the limiting of losses, the companion keys and the schedule
 * modification by themselves. Figures are compared as exact floats, which works because the
 * results are rounded: modifications to three decimals, totals to whole amounts.
 */
#include "experience/modification.h"

#include <gtest/gtest.h>

#include "experience/limited_losses.h"
#include "fixtures.h"
#include "platform/error.h"

namespace qv::experience {
namespace {

using enum RatedPart;

// value() throws when there is no plan for the id, so a mistyped id fails the test at once. The
// state matters: some tables, and the treatment of public risks, depend on it.
RatingResults Rate(std::string_view id, Line line, const ExperienceLine& data, const PlanData& plan,
                   std::string_view state = "OH") {
  return RateByPlan(id, {line, data, state}, plan).value();
}

RatingResults Rate(std::string_view id, Line line, const ExperienceLine& data, const PlanData& plan,
                   const PlanData& companion, std::string_view state) {
  return RateByPlan(id, {line, data, state}, plan, &companion).value();
}

// An occurrence policy with premiums of 10,000 and 2,000, and one occurrence year.
ExperienceLine GlLine() {
  ExperienceLine line{.Items = {.Method = RatingMethod::Standard}, .SublinePremiums = {{10000, 2000}}};
  // UseYear also dates the year and marks its losses as not yet limited. Without a date the year
  // would add no premium, and with the other answers the plan's cap would not be applied.
  line.Current.Type = UseYear(line).Policy.Type = PolicyType::Occurrence;
  return line;
}

TEST(GlPlans, PremiumPlanDevelopsEachYearAndGivesTheLossFreeCreditToOccurrenceYearsOnly) {
  RawBytes plan;
  plan.Integers(1, {100}).Integers(13, {110}).Integers(25, {100, 0, 0, 0, 70}).Integers(37, {90, 0, 0, 0, 50});
  plan.Integers(49, {900, 800, 700, 600}).Integers(73, {300, 500}).Integers(89, {100, 200}).Bounds(97, 1, 99);
  // Each table starts at band 0 with two bytes for an integer and four for a single, so band 16
  // has its ratio at 497 + 32 and its cap at 697 + 64. Ratios are in thousandths: 600 is .6.
  plan.Integers(497 + 2 * 16, {600}).Singles(697 + 4 * 16, {12000}).Integers(1097 + 2 * 16, {250});
  plan.Integers(497 + 2 * 10, {550}).Integers(1097 + 2 * 10, {90});
  // The plan is captured by reference and converted anew on each call, so the figures put into it
  // further down take effect.
  const auto rate = [&](const ExperienceLine& line) {
    return Rate("17-400-001", Line::GeneralLiability, line, plan)[AllOther];
  };

  // 10,000 x .9 + 2,000 x 1.1 x .9 x .8 = 9,000 + 1,584: band 10.
  ExperienceLine line = GlLine();
  // Without losses, and with occurrence years alone, the loss-free factor of the band is the
  // modification: 90 thousandths. The expected ratio of .55 plays no part.
  EXPECT_EQ(rate(line).ExperienceMod, 0.09F);

  // A second claims-made year adds 10,000 x .7 x .7 + 2,000 x 1.1 x .5 x .6 = 4,900 + 660: band 16.
  // Ultimate: .6 x (9,000 x .3, 1,584 x .5, 4,900 x .1, 660 x .2) = 1,620 + 475 + 294 + 79.
  ExperienceYear& second = UseYear(line, Year::SecondLatest);
  second.Policy.Type = PolicyType::ClaimsMade;
  second.Policy.ClaimsMadeYear = 2;
  EXPECT_EQ(rate(line).SubjectTotal, 16144);
  EXPECT_EQ(rate(line).UltimateTotal, 2468);
  // The claims-made year takes the loss-free credit away. Band 16 has a factor of .25, yet the
  // formula is used.
  EXPECT_EQ(rate(line).ExperienceMod, 0.127F);  // 2,468 / 16,144 = .153; (.6 - .153) x .17 / .6

  line.Years[Year::Latest].LossTables[Risk::AllOther][1] = {3000, 500};
  // 20,000 counts as band 16's cap of 12,000. The other loss, 3,000 with 500 of expense, stays
  // under it and counts in full.
  second.LossTables[Risk::AllOther][110] = {20000, 0};
  EXPECT_EQ(rate(line).ExperienceMod, -0.145F);  // (3,500 + 12,000 + 2,468) / 16,144 = 1.113; -.513 x .17 / .6

  // The year stays in use but has no policy, so its 4,900 + 660 drop out again.
  second.Policy.Date = "00/00/00";
  EXPECT_EQ(rate(line).SubjectTotal, 10584);

  // Nothing in use is band 0, which still earns credibility and a loss-free factor.
  plan.Integers(497, {450}).Singles(697, {2500}).Integers(1097, {400});
  const PartResults none = rate({});
  // Credibility is one hundredth more than the band: .01 for band 0, .17 for band 16, .27 for band
  // 26.
  EXPECT_EQ(none.Credibility, 0.01F);
  EXPECT_EQ(none.ExpectedRatio, 0.45F);
  EXPECT_EQ(none.MaxSingleLoss, 2500);
  EXPECT_EQ(none.LossFreeFactor, 0.4F);

  // 30,000 x .9 = 27,000 only reaches the bound of band 27, so it is band 26, which has no loss-free factor.
  plan.Integers(497 + 2 * 26, {500});
  ExperienceLine large = GlLine();
  large.SublinePremiums = {{30000, 0}};
  const PartResults band26 = rate(large);
  EXPECT_EQ(band26.SubjectTotal, 27000);
  EXPECT_EQ(band26.Credibility, 0.27F);
  EXPECT_EQ(band26.LossFreeFactor, 0);
}

TEST(GlPlans, LossCostPlanPricesEachYearsExposureAtThePresentAverageRate) {
  RawBytes plan;
  plan.Integers(1, {100})
      .Integers(13, {100})
      .Integers(25, {100, 100})
      .Integers(37, {100, 100})
      .Integers(61, {900, 800});
  // The tables of this plan start at band 2, so band 10 is the ninth entry, index 8. Development
  // tables count from 0 and take 12 bytes each, which puts table 1 at 73 + 12.
  plan.Integers(73 + 12, {400, 500}).Bounds(121, 2, 99).Integers(517 + 2 * 8, {800}).Singles(713 + 4 * 8, {9000});
  ExperienceLine line = GlLine();
  line.Items = {.Method = RatingMethod::PresentAverageRate, .DevelopmentTable = 1};
  line.LossCostElr = 0.65F;
  line.ExposureUnit = 4;
  // With the unit of 4 the exposure counts in thousands: 10,000 / 400 = 25 and 2,000 / 400 = 5.
  // The year's own 600 thousand at those rates give 15,000 and 3,000.
  line.Current.Amounts.Exposure = 400000;
  ExperienceYear& year = line.Years[Year::Latest];
  year.Policy.Amounts.Exposure = 600000;
  // Above the cap of 9,000, which is what enters the ratio.
  year.LossTables[Risk::AllOther][1] = {9500, 0};
  const auto rated = [&] { return Rate("L17-100-01", Line::GeneralLiability, line, plan); };
  const auto rate = [&] { return rated()[AllOther]; };

  // Rates of 25 and 5 a thousand: 15,000 x .65 x .9 + 3,000 x .65 x .8 = 8,775 + 1,560: band 10.
  // Ultimate: 8,775 x .8 x .4 + 1,560 x .8 x .5 = 2,808 + 624.
  EXPECT_EQ(rate().SubjectTotal, 10335);
  EXPECT_EQ(rate().ExperienceMod, 0.055F);  // (9,000 + 3,432) / 10,335 = 1.203; (1.203 - .8) x .11 / .8
  EXPECT_EQ(rated()[PublicAndZone].MaxSingleLoss, 9000);

  // A line without a method is rated and detrended at the average rate, not from the factors that precede those.
  line.Items.Method = RatingMethod::None;
  EXPECT_EQ(rate().SubjectTotal, 10335);
  line.Items.Method = RatingMethod::PresentAverageRate;

  year.Policy.Type = PolicyType::ClaimsMade;
  year.Policy.ClaimsMadeYear = 5;
  EXPECT_EQ(rate().UltimateTotal, 0);

  line.Current.Amounts.Exposure = 0;
  // The present average rate is a premium divided by the current exposure, so an exposure of 0
  // cannot be rated.
  EXPECT_THROW(rate(), RunError);
  // This line has an exposure of 0 too, but no year in use, and is rated without an error. It
  // reaches no band, and its cap of 10,000,000 stands for no cap.
  line = {};
  EXPECT_EQ(rate().ExperienceMod, 0);
  EXPECT_EQ(rate().Credibility, 0);
  EXPECT_EQ(rate().ExpectedRatio, 0);
  EXPECT_EQ(rate().MaxSingleLoss, 10'000'000);
  EXPECT_EQ(rated()[PublicAndZone].MaxSingleLoss, 10'000'000);
}

TEST(GlPlans, IndianaPlanStopsAtThreeQuartersCredibility) {
  // Band 74 is the last. At its place, 301 + 4 x 74 = 597, the plan holds a share of the premium
  // instead of an amount, followed by the expected ratio for the whole plan.
  const PlanData plan = RawBytes().Bounds(1, 1, 74).Singles(301 + 4 * 11, {5000}).Singles(597, {0.3F, 0.6F});
  ExperienceLine line = GlLine();
  line.Years[Year::Latest].LossTables[Risk::AllOther][1] = {30000, 0};
  const auto rate = [&] { return Rate("17-GEN-0IN", Line::GeneralLiability, line, plan)[AllOther]; };

  EXPECT_EQ(rate().ExperienceMod, 0.037F);  // 12,000 is still band 11. 5,000 / 12,000 = .417; .183 x .12 / .6
  line.SublinePremiums = {{80000, 0}};
  // 80,000 is far above band 74, which holds the credibility at .75. The loss of 30,000 is cut to
  // 24,000, a ratio of .3.
  EXPECT_EQ(rate().ExperienceMod, 0.375F);  // The cap is .3 x 80,000. (.6 - .3) x .75 / .6
}

TEST(LiabilityPlans, LossCostPlanReadsTheTablesOfTheStatesKindAndPoolsTheLosses) {
  const struct {
    experience::Line Line;
    const char* State;
    int Kind;
    int Development;
  } cases[] = {{Line::AutoLiability, "MI", 0, 7},
               {Line::AutoLiability, "VK", 1, 7},
               {Line::AutoLiability, "NY", 2, 7},
               {Line::GarageLiability, "OH", 1, 13}};
  for (const auto& [which, state, kind, development] : cases) {
    SCOPED_TRACE(state);
    RawBytes plan;
    // A development table takes 36 bytes, 12 for each year. Within a year three integers for
    // automobile, one for each kind of state, come before three for garage. Garage in Ohio is read
    // at 13 + 72 + 12 + 2 = 99.
    plan.Integers(3, {900}).Integers(development + 36 * 2 + 12 + 2 * kind, {250}).Bounds(151, 2, 99);
    // The caps are kept in tens: 500 is 5,000. Bands 2 to 89 have integers and the bands from 90
    // on have singles, so that larger amounts fit.
    plan.Integers(547 + 196 * kind + 2 * 6, {800}).Integers(1135 + 216 * kind + 2 * 6, {500});
    // Ratios of .001 for bands 89 and 90 keep the expected ratio away from 0, which would be an
    // error.
    plan.Integers(547 + 196 * kind + 2 * 87, {1, 1})
        .Integers(1309 + 216 * kind, {8900})
        .Singles(1311 + 216 * kind, {40000});
    ExperienceLine line{.Items = {.DevelopmentTable = 2}, .LossCostElr = 0.5F};
    const Risk other = which == Line::AutoLiability ? Risk::Public : Risk::AllOther;
    line.Current.Amounts.Premiums[Risk::AllOther][PremiumRow::NoFault] = 15000;
    float& more_premium = line.Current.Amounts.Premiums[other][PremiumRow::OtherStates] = 5000;
    ExperienceYear& year = UseYear(line, Year::SecondLatest);
    // Cut to the band's 5,000. The other loss, 2,000 with 290 of expense, is below the cap.
    year.LossTables[Risk::AllOther][1] = {6000, 0};
    year.LossTables[other][55] = {2000, 290};

    // 20,000 x .5 x .9 = 9,000: band 8. (5,000 + 2,290 + 9,000 x .8 x .25) / 9,000 = 1.01; .21 x .09 / .8
    EXPECT_EQ(Rate("L19-100-01", which, line, plan, state)[AllOther].ExperienceMod, 0.024F);

    more_premium = 185000;  // 90,000: band 89, the last of the integers.
    EXPECT_EQ(Rate("L19-100-01", which, line, plan, state)[Public].MaxSingleLoss, 89000);
    // 200,002 x .5 x .9 is just over 90,000, which makes it band 90 with the first of the singles:
    // 40,000 tens.
    more_premium = 185002;
    EXPECT_EQ(Rate("L19-100-01", which, line, plan, state)[Public].MaxSingleLoss, 400000);
  }
}

TEST(LiabilityPlans, LossCostPlanBelowTheFirstBandCapsNoLoss) {
  // Detrend 1.0 in every year; in a state of the second kind the latest year develops by 1.2.
  const PlanData plan = RawBytes()
                            .Integers(1, {1000, 1000, 1000})
                            .Integers(9, {1200})
                            .Bounds(151, 2, 99)
                            .Integers(743, {500})
                            .Integers(1351, {300});
  const struct {
    float Premium, Subject, Credibility, Ratio, MaxSingleLoss, Ultimate;
  } cases[] = {
      {4000, 2000, 0, 0, 10'000'000, 0},      // 4,000 x .5 only reaches the bound of band 2.
      {4002, 2001, 0.03F, 0.5F, 3000, 1201},  // Band 2. 2,001 x .5 x 1.2 = 1,200.6
  };
  for (const auto& [premium, subject, credibility, ratio, max_single_loss, ultimate] : cases) {
    SCOPED_TRACE(premium);
    ExperienceLine line{.LossCostElr = 0.5F};
    line.Current.Amounts.Premiums[Risk::Zone][PremiumRow::Pip] = premium;
    UseYear(line);
    UseYear(line, Year::SecondLatest).Policy.Date = "00/00/00";  // No policy that year, so no premium either.
    const RatingResults results = Rate("L19-100-01", Line::AutoLiability, line, plan);
    const PartResults& part = results[AllOther];
    EXPECT_EQ(std::tie(part.SubjectTotal, part.Credibility, part.ExpectedRatio, part.UltimateTotal),
              std::tie(subject, credibility, ratio, ultimate));
    // The losses are pooled, so each part must carry the cap of the one band, or zone and public
    // losses would be limited differently.
    for (const PartResults& each : results.Parts) EXPECT_EQ(each.MaxSingleLoss, max_single_loss);
  }
}

// All other: premium 10,000, a loss of 5,000. Zone: 3,000 and 600. Public: 2,500 and 3,000.
ExperienceLine AutoLine() {
  ExperienceLine line;
  ExperienceYear& year = UseYear(line);
  year.Policy.Amounts.Premiums = {{{{{0, 10000, 0}}, {{0, 0, 3000}}, {{0, 0, 2500}}}}};
  year.LossTables[Risk::AllOther][1] = {5000, 0};
  year.LossTables[Risk::Zone][1] = {500, 100};
  year.LossTables[Risk::Public][1] = {3000, 0};
  return line;
}

// Development in thousandths for the latest year: .2 for all other risks, .3 for public and zone
// together, and .4 where garage is rated.
RawBytes PremiumPlanStart() { return RawBytes().Integers(1, {100, 200, 300, 0, 400}).Bounds(145, 1, 99); }

// All other is in band 9: (4,000 + 10,000 x .6 x .2) / 10,000 = .52; (.6 - .52) x .1 / .6
constexpr float AllOtherCredit = 0.013F;
// Public and zone together are in band 5: (600 + 2,000 + 5,500 x .5 x .3) / 5,500 = .623; -.123 x .06 / .5
constexpr float PublicAndZoneCredit = -0.015F;

TEST(LiabilityPlans, PremiumPlansRatePublicRisksApartOnlyInNewYork) {
  RawBytes plan = PremiumPlanStart();
  plan.Integers(745 + 2 * 9, {600})
      .Singles(1345 + 4 * 9, {4000})
      .Integers(545 + 2 * 5, {500})
      .Singles(945 + 4 * 5, {2000});
  // Band 2 serves the New York case, where zone is left alone with its 3,000. That only reaches
  // the bound of band 3.
  plan.Integers(545 + 2 * 2, {400}).Singles(945 + 4 * 2, {1500});
  RawBytes companion;
  // The companion's tables run to band 102, so its ratios start at 485 and its caps at 691. The
  // 999 has no part in the latest year's development, which blends .2 and .4.
  companion.Integers(1, {200, 999, 400}).Bounds(73, 1, 102).Integers(485 + 2 * 2, {700}).Singles(691 + 4 * 2, {2800});
  // 1099 is 691 + 4 x 102, the cap of the last band, given as a rate for each thousand of premium
  // and not as an amount.
  companion.Integers(485 + 2 * 102, {700}).Singles(1099, {150});
  ExperienceLine line = AutoLine();

  const RatingResults ohio = Rate("19-400-001", Line::AutoLiability, line, plan);
  EXPECT_EQ(ohio[AllOther].ExperienceMod, AllOtherCredit);
  EXPECT_EQ(ohio[PublicAndZone].ExperienceMod, PublicAndZoneCredit);
  // Garage has development factors of its own: (4,000 + 10,000 x .6 x .4) / 10,000 = .64; -.04 x .1 / .6
  EXPECT_EQ(Rate("19-400-001", Line::GarageLiability, line, plan)[AllOther].ExperienceMod, -0.007F);

  // Zone alone is in band 2: (600 + 3,000 x .4 x .3) / 3,000 = .32; .08 x .03 / .4
  const RatingResults no_public = Rate("19-400-001", Line::AutoLiability, line, plan, "NY");
  EXPECT_EQ(no_public[PublicAndZone].ExperienceMod, 0.006F);
  EXPECT_EQ(no_public[Public].ExperienceMod, 0);
  EXPECT_EQ(no_public[Public].ExpectedRatio, 1);  // Printed as such in the public part's development.
  EXPECT_EQ(no_public[Public].Credibility, 0);
  EXPECT_EQ(ohio[Public].ExpectedRatio, 0);

  // Development .7 x .2 + .3 x .4 = .26. (2,800 + 2,500 x .7 x .26) / 2,500 = 1.302; -.602 x .03 / .7
  EXPECT_EQ(Rate("19-306-001", Line::AutoLiability, line, plan, companion, "NY")[Public].ExperienceMod, -0.026F);

  line.Years[Year::Latest].Policy.Amounts.Premiums[Risk::Public][PremiumRow::OtherStates] = 200000;
  const PartResults top = Rate("19-306-001", Line::AutoLiability, line, plan, companion, "NY")[Public];
  // Band 102 would come to 1.03, but credibility stops at 1.
  EXPECT_EQ(top.Credibility, 1);
  EXPECT_EQ(top.MaxSingleLoss, 30000);  // 150 a thousand
}

TEST(LiabilityPlans, PartPlanTakesEachPartFromItsOwnRecord) {
  // Both records have the same layout. The first is read for all other risks and the second,
  // passed as the companion, for public and zone, so each needs figures just for its own band.
  const PlanData first = PremiumPlanStart().Integers(545 + 2 * 9, {600}).Singles(745 + 4 * 9, {4000});
  const PlanData second = PremiumPlanStart().Integers(545 + 2 * 5, {500}).Singles(745 + 4 * 5, {2000});
  const RatingResults results = Rate("19-412-001", Line::AutoLiability, AutoLine(), first, second, "OH");
  EXPECT_EQ(results[AllOther].ExperienceMod, AllOtherCredit);
  EXPECT_EQ(results[PublicAndZone].ExperienceMod, PublicAndZoneCredit);
}

TEST(LiabilityPlans, SplitPlanWeighsActualAgainstExpected) {
  const PlanData plan =
      RawBytes().Integers(1, {500, 600}).Bounds(5, 1, 99).Singles(805 + 4 * 9, {4000}).Singles(405 + 4 * 5, {2000});
  const RatingResults results = Rate("19-232-001", Line::AutoLiability, AutoLine(), plan);
  // The credibility weighs the actual ratio and the remainder weighs the expected one; the sum
  // over the expected ratio is a factor, here 1.067. It is written as a difference because 1 -
  // 1.067F need not be the same float as -0.067F.
  EXPECT_EQ(results[AllOther].ExperienceMod, 1 - 1.067F);       // (4,000 + 6,000) / 10,000 = 1; (.1 + .9 x .6) / .6
  EXPECT_EQ(results[PublicAndZone].ExperienceMod, 1 - 1.056F);  // (2,600 + 2,750) / 5,500 = .973; (.058 + .47) / .5
}

TEST(DamagePlans, LossCostPlanGivesNothingBelowSevenPercentCredibility) {
  // Bands start at 2, so index 3 is band 5, and the same ratio and cap are given for bands 5 and
  // 6. The cases therefore differ by credibility alone.
  const PlanData plan = RawBytes()
                            .Singles(1, {0.5F})
                            .Bounds(13, 2, 99)
                            .Singles(409 + 4 * 3, {0.8F, 0.8F})
                            .Singles(801 + 4 * 3, {1200, 1200});
  const struct {
    float AllOtherPremium;  // With 4,000 for public risks, a quarter of it all is the subject loss cost.
    float Credibility, Losses, Mod;
  } cases[] = {
      {4000, 0, 5000, 0},            // 2,000 reaches no band, and nothing is capped.
      {20000, 0.06F, 2400, 0},       // 6,000 is band 5.
      {20004, 0.07F, 2400, -0.035F}  // 2,400 / 6,001 = .4; (.4 - .8) x .07 / .8
  };
  for (const auto& [premium, credibility, losses, mod] : cases) {
    ExperienceLine line{.LossCostElr = 0.5F};
    line.Current.Amounts.SubjectPremiums = {{premium, 0, 4000}};
    ExperienceYear& year = UseYear(line);
    year.LossTables[Risk::AllOther][1] = {3000};
    // Counted with the other loss although the state is New York: 3,000 + 2,000 uncapped, or 1,200
    // twice.
    year.LossTables[Risk::Public][60] = {2000};
    const PartResults part = Rate("L21-100-01", Line::AutoPd, line, plan, "NY")[AllOther];
    EXPECT_EQ(std::tie(part.Credibility, part.LimitedLosses, part.ExperienceMod), std::tie(credibility, losses, mod));
  }
}

TEST(DamagePlans, LossCostPlanDetrendsTheCurrentPremiumToEachYearWithAPolicy) {
  const PlanData plan = RawBytes()
                            .Singles(1, {1.5F, 1.25F, 2})
                            .Bounds(13, 2, 99)
                            .Singles(409, {0.75F, 0.7F, 0.65F})
                            .Singles(801, {1500, 1600, 1700});
  const struct {
    experience::Line Line;
    ByRisk<float> Current;
    float Premium, SubjectLossCost, Credibility, ExpectedRatio, MaxSingleLoss;
  } cases[] = {
      // (6,000 + 2,000) x .25 x 1.5 = 3,000, above band 2's 2,000 but not band 3's 3,000.
      {Line::AutoPd, {{6000, 0, 2000}}, 8000, 3000, 0.03F, 0.75F, 1500},
      // 12,000 x .25 x 1.5 = 4,500, band 4.
      {Line::GaragePd, {{12000}}, 12000, 4500, 0.05F, 0.65F, 1700},
  };
  for (const auto& [which, current, premium, subject, credibility, ratio, max_single_loss] : cases) {
    SCOPED_TRACE(subject);
    ExperienceLine line{.LossCostElr = 0.25F};
    line.Current.Amounts.SubjectPremiums = current;
    UseYear(line);
    UseYear(line, Year::SecondLatest).Policy.Date = "00/00/00";  // Rated, but on no premium.
    line.Years[Year::ThirdLatest].Policy.Date = "04/01/93";      // Not in use: its detrend of 2 goes unused.

    const RatingResults results = Rate("L21-100-01", which, line, plan, "NY");
    const DevelopmentRow& latest = results.YearRow(Year::Latest);
    EXPECT_EQ(std::tie(latest.Premium, latest.Elr, latest.Detrend, latest.Subject),
              std::tuple(premium, 0.25F, 1.5F, subject));
    // A year in use gets its row even without a premium, with its ELR and detrend filled in. The
    // row of a year not in use stays at 0.
    const DevelopmentRow& unpaid = results.YearRow(Year::SecondLatest);
    EXPECT_EQ(std::tie(unpaid.Premium, unpaid.Elr, unpaid.Detrend, unpaid.Subject),
              std::tuple(0.0F, 0.25F, 1.25F, 0.0F));
    EXPECT_EQ(results.YearRow(Year::ThirdLatest).Detrend, 0);

    const PartResults& part = results[AllOther];
    EXPECT_EQ(std::tie(part.SubjectTotal, part.Credibility, part.ExpectedRatio, part.MaxSingleLoss),
              std::tie(subject, credibility, ratio, max_single_loss));
    EXPECT_EQ(results[PublicAndZone].MaxSingleLoss, max_single_loss);
    EXPECT_EQ(std::tie(part.LossFreeFactor, part.UltimateTotal), std::tuple(0.0F, 0.0F));
  }
}

TEST(DamagePlans, PremiumPlansDifferInWhereThePublicRisksGo) {
  RawBytes plan;
  // Ratio, cap and loss-free factor for band 24, and ratio and cap for band 25. With no loss-free
  // factor there, band 25 falls back on the formula.
  plan.Bounds(1, 1, 99)
      .Integers(401 + 2 * 24, {500, 520})
      .Singles(601 + 4 * 24, {3000, 3500})
      .Integers(1001 + 2 * 24, {750});
  const PlanData companion =
      RawBytes().Bounds(1, 1, 101).Integers(409, {400}).Singles(613, {700}).Integers(611, {400}).Singles(1017, {90});
  ExperienceLine line;
  ExperienceYear& year = UseYear(line, Year::ThirdLatest);
  year.Policy.Amounts.SubjectPremiums = {{25000, 0, 1000}};

  // Without losses band 24 has a loss-free credit, and band 25 only the formula: .52 x .26 / .52
  EXPECT_EQ(Rate("21-306-001", Line::AutoPd, line, plan, companion, "NY")[AllOther].ExperienceMod, 0.25F);
  EXPECT_EQ(Rate("21-400-001", Line::AutoPd, line, plan)[AllOther].ExperienceMod, 0.26F);

  year.LossTables[Risk::AllOther][1] = {9000};
  year.LossTables[Risk::Public][1] = {800};
  // (3,500 + 800) / 26,000. New York leaves the public loss out: 3,500 / 26,000.
  EXPECT_EQ(Rate("21-400-001", Line::AutoPd, line, plan)[AllOther].ActualLossRatio, 0.165F);
  EXPECT_EQ(Rate("21-400-001", Line::AutoPd, line, plan, "NY")[AllOther].ActualLossRatio, 0.135F);
  EXPECT_EQ(Rate("21-400-001", Line::AutoPd, line, plan, "NY")[PublicAndZone].ExperienceMod, 0);

  const RatingResults apart = Rate("21-306-001", Line::AutoPd, line, plan, companion, "NY");
  EXPECT_EQ(apart[AllOther].ExperienceMod, 0.19F);        // 3,000 / 25,000 = .12; .38 x .25 / .5
  EXPECT_EQ(apart[PublicAndZone].ActualLossRatio, 0.7F);  // 1,000 is band 0, which caps at 700.

  year.Policy.Amounts.SubjectPremiums[Risk::Public] = 200000;
  const PartResults top = Rate("21-306-001", Line::AutoPd, line, plan, companion, "NY")[PublicAndZone];
  EXPECT_EQ(top.MaxSingleLoss, 18000);  // 90 a thousand
  // The premium is past band 101, the companion's last, so credibility is held to 1. The loss of
  // 800 is far below the cap.
  EXPECT_EQ(top.ExperienceMod, 0.99F);  // 800 / 200,000 = .004; .396 x 1 / .4
}

TEST(CompanyPlans, ReadTheModificationByPremiumSizeAndLossRatio) {
  const struct {
    // The plan is a table of whole percents with a row for each loss ratio band and a column for
    // each premium size. The 7 has no sign of its own: it is a credit in band 10 and a charge in
    // band 11. A premium of 2,500 still falls in the first column and 2,501 in the second. Without
    // premium there is no ratio, and the modification is 0 whatever the losses.
    experience::Line Line;
    float Premium, Losses;
    int Column, Band;
    float MaxSingleLoss, Mod;
  } cases[] = {
      {Line::AutoLiability, 2500, 1350, 0, 10, 2600, 0.07F},  // .54
      {Line::AutoLiability, 2501, 1375, 1, 11, 2800, -0.07F},
      {Line::GarageLiability, 600000, 900000, 32, 24, 68500, -0.07F},  // 1.5
      {Line::AutoPd, 1000, 40, 0, 0, 1400, 0.07F},
      {Line::GaragePd, 250001, 400000, 35, 25, 34400, -0.07F},
      {Line::AutoPd, 0, 500, 0, 0, 1400, 0},
  };
  for (const auto& [which, premium, losses, column, band, max_single_loss, mod] : cases) {
    SCOPED_TRACE(premium);
    const bool liability = TraitsOf(which).IsLiability();
    const Risk risk = TraitsOf(which).IsGarage() ? Risk::AllOther : Risk::Public;
    ExperienceLine line;
    ExperienceYear& year = UseYear(line);
    // Otherwise the loss of 900,000 would be cut to 68,500 before the ratio is taken. It is
    // entered as a single loss and as the total, so both ways of counting give the same.
    year.AdjustedToMaxSingleLoss = YesOrNo::Yes;
    // Liability reads the premiums by row and physical damage the subject premium, so the amount
    // goes into both.
    year.Policy.Amounts.Premiums[risk][PremiumRow::Pip] = year.Policy.Amounts.SubjectPremiums[risk] = premium;
    year.LossTables[risk][1] = year.LossTables[risk].Total = {losses};

    // 33 columns of two bytes make a liability row of 66, and 36 columns a physical damage row of
    // 72.
    const PlanData plan = RawBytes().Integers(1 + 2 * column + (liability ? 66 : 72) * band, {7});
    const PartResults part = Rate(liability ? "19-000-VK1" : "21-000-VK1", which, line, plan, "VK")[AllOther];
    EXPECT_EQ(part.MaxSingleLoss, max_single_loss);
    EXPECT_EQ(part.ExperienceMod, mod);
  }
}

TEST(Plans, AnExpectedRatioOfZeroIsAnErrorAndAnUnknownIdIsNoPlan) {
  // This plan has bounds and development but no ratios, and the formula divides by the expected
  // ratio.
  EXPECT_THROW(Rate("19-400-001", Line::AutoLiability, AutoLine(), PremiumPlanStart()), RunError);
  EXPECT_FALSE(RateByPlan("19-999-001", {Line::AutoLiability, AutoLine(), "OH"}, {}));
}

TEST(Plans, OnlyTheAutomobileLinesHaveCompanions) {
  // The companion's key is built from the plan's key, not from its id: 406 becomes 407 although
  // the id has 306. The id decides the pattern, and 412 changes the last group instead.
  EXPECT_EQ(CompanionKey("19-306-001", "19-406-001", Line::AutoLiability), "119-407-01");
  EXPECT_EQ(CompanionKey("21-306-001", "21-306-001", Line::AutoPd), "121-307-01");
  EXPECT_EQ(CompanionKey("19-412-001", "19-412-001", Line::AutoLiability), "19-412-101");
  EXPECT_EQ(CompanionKey("19-412-001", "19-412-001", Line::GarageLiability), std::nullopt);
}

TEST(LimitedLosses, ACapAppliesOnlyWhereTheLossesDoNotReflectItYet) {
  using enum YesOrNo;
  // The basic limit of 25,000 holds the indemnity alone, then the cap of 30,000 holds indemnity
  // and expense together. So 25,001 with 4,000 counts as 29,000, and 25,000 with 5,001 as 30,000.
  // An answer of Yes drops its own limit, VK has no basic limit, and an unanswered question
  // applies none. A negative loss is kept as it is.
  const struct {
    YesOrNo BasicLimits, MaxSingleLoss;
    Loss Incurred;
    float Counted;
    const char* State = "OH";
  } cases[] = {
      {No, No, {25000, 5000}, 30000},  {No, No, {25001, 4000}, 29000},
      {No, No, {25000, 5001}, 30000},  {Yes, No, {28000, 1000}, 29000},
      {No, Yes, {40000, 9000}, 34000}, {No, No, {28000, 1000}, 29000, "VK"},
      {No, No, {-300, 0}, -300},       {Unanswered, Unanswered, {40000, 9000}, 49000},
      {Yes, Yes, {40000, 9000}, 77},  // The year's totals stand.
  };
  for (const auto& [basic_limits, max_single_loss, loss, counted, state] : cases) {
    ExperienceLine line;
    ExperienceYear& year = line.Years[Year::Latest] = {{}, basic_limits, max_single_loss};
    year.LossTables[Risk::AllOther][55] = loss;
    year.LossTables[Risk::AllOther].Total = {70, 7};
    RatingResults results;
    results[AllOther].MaxSingleLoss = 30000;
    TotalLimitedLosses({Line::GarageLiability, line, state}, results);
    EXPECT_EQ(results[AllOther].LimitedLosses, counted) << loss.Indemnity << " and " << loss.Expense;
  }
}

// Each kind of risk counts in its part and under its part's cap; New York keeps the public risks apart.
TEST(LimitedLosses, TheAutomobileLinesCountEachKindOfRiskInItsPart) {
  using enum YesOrNo;
  const struct {
    experience::Line Line;
    const char* State;
    float AllOtherLosses, PublicAndZoneLosses, PublicLosses;
  } cases[] = {
      // Latest: 25,000 + 2,000; zone 21,000 capped at 20,000; public 11,000 capped at 10,000 and counted with the
      // zone losses. Second latest, as entered: 100 + 10, and 200 + 20 with 400 + 40.
      {Line::AutoLiability, "OH", 27110, 30660, 0},
      {Line::AutoLiability, "NY", 27110, 20220, 10440},
      // Latest: 45,000 capped at 40,000 and 30,000 left whole, public 400 capped at 300 and counted with the rest.
      // Second latest, as entered: 500 with 70.
      {Line::AutoPd, "OH", 70870, 0, 0},
      {Line::AutoPd, "NY", 70500, 370, 0},
  };
  for (const auto& [which, state, all_other, public_and_zone, public_rated] : cases) {
    SCOPED_TRACE(state);
    const bool liability = which == Line::AutoLiability;
    ExperienceLine line;
    ExperienceYear& latest = line.Years[Year::Latest] = {{}, No, No};
    ByRisk<LossTable>& losses = latest.LossTables;
    if (liability) {
      // The indemnity is cut to 25,000 first; with the 2,000 of expense that is 27,000, below the
      // part's cap.
      losses[Risk::AllOther][1] = {40000, 2000};
      losses[Risk::Zone][1] = {18000, 3000};
      losses[Risk::Public][55] = {9000, 2000};
      losses[Risk::Public][56] = {5000, 0};  // Past the line's count.
    } else {
      losses[Risk::AllOther][1] = {45000};
      losses[Risk::AllOther][60] = {30000};
      losses[Risk::AllOther][61] = {5000};  // Past the line's count.
      losses[Risk::Public][1] = {400};
    }
    // Physical damage asks only whether the losses reflect the maximum single loss.
    ExperienceYear& limited = line.Years[Year::SecondLatest] = {{}, liability ? Yes : No, Yes};
    limited.LossTables[Risk::Zone][1] = {99999, 0};  // Not read once the totals stand.
    if (liability) {
      limited.LossTables[Risk::AllOther].Total = {100, 10};
      limited.LossTables[Risk::Zone].Total = {200, 20};
      limited.LossTables[Risk::Public].Total = {400, 40};
    } else {
      limited.LossTables[Risk::AllOther].Total = {500};
      limited.LossTables[Risk::Public].Total = {70};
    }
    RatingResults results;
    results[AllOther].MaxSingleLoss = liability ? 30000 : 40000;
    results[PublicAndZone].MaxSingleLoss = liability ? 20000 : 300;
    results[Public].MaxSingleLoss = 10000;
    TotalLimitedLosses({which, line, state}, results);
    EXPECT_EQ(
        std::tie(results[AllOther].LimitedLosses, results[PublicAndZone].LimitedLosses, results[Public].LimitedLosses),
        std::tie(all_other, public_and_zone, public_rated));
  }
}

TEST(ScheduleMod, IsHeldToTheMaximumAndNeedsCredibilityUnderALossCostPlan) {
  // Percents become hundredths within the maximum: 12 with a maximum of 10 gives .1, and -12 gives
  // -.1. Under the loss cost plan New York gives nothing at a credibility of .02 and the full .2
  // at .03, while Rhode Island gives .2 at .02. Georgia's 20 comes down to .15 there, although the
  // maximum is 25.
  const struct {
    int Total;
    ScheduleTerms Terms;
    float Mod;
  } cases[] = {
      {9, {"17-400-001", "NY", 10}, 0.09F},        {12, {"17-400-001", "GA", 10}, 0.1F},
      {-12, {"17-400-001", "NY", 10}, -0.1F},      {20, {"L17-100-01", "GA", 25, 0.5F}, 0.15F},
      {20, {"L17-100-01", "NY", 25, 0.02F}, 0},    {20, {"L17-100-01", "RI", 25, 0.02F}, 0.2F},
      {20, {"L17-100-01", "NY", 25, 0.03F}, 0.2F},
  };
  for (const auto& [total, terms, mod] : cases)
    EXPECT_EQ(ComputeScheduleMod(total, terms), mod) << terms.State << total;
}

}  // namespace
}  // namespace qv::experience
