/*
 * Checks the printed policy worksheet at three levels: the section lines as text, whole reports
 * sent to a delayed-print file, and the pager that splits them into pages. The section tests fill
 * premium slots by hand, call PolicySectionLines and compare both its text and the sums it leaves
 * in the policy. The PolicyPrint fixture holds a simulated machine, an installation and a policy;
 * Print opens a pager on W:LATER, writes the worksheet, closes it and reads the file back. A test
 * changes the policy before it calls Print, since the page heading is made from it when the pager
 * opens.
 */
#include "policystore/policy_print.h"

#include <gmock/gmock.h>

#include <regex>

#include "common/layout.h"
#include "policystore/fire_line_file.h"
#include "policystore/premium_rules.h"
#include "policystore/section_lines.h"
#include "support/test_machine.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// The text starts with a line end because the expected raw strings do: theirs follows the opening
// parenthesis directly.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text = "\n";
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Fills the coverage's own slot and sums the total again. Sub-line slots such as PropertyFirst are
// left to the test, and a test that writes coverage slots directly has to call RecomputeTotal
// itself.
void Rate(Policy& policy, Coverage coverage, float annual, RatingKind kind = RatingKind::NonSimplified) {
  policy.Coverages[coverage].Rated = kind;
  policy.Annual[SlotOf(coverage)] = annual;
  RecomputeTotal(policy.Annual);
}

TEST(SectionLines, NonSimplifiedPolicyBelowItsMinimums) {
  Policy policy;
  policy.Texts.RatingPlan = RatingPlan::NonSimplified;
  policy.Texts.StateDescription = "New York(31)        ";
  for (CoverageGroup& group : policy.Groups) group.MinimumPremium = 100;
  Rate(policy, Coverage::Property, 65);
  Rate(policy, Coverage::Glass, 10);
  Rate(policy, Coverage::GeneralLiability, 500);
  Rate(policy, Coverage::CommercialAuto, 30);
  Rate(policy, Coverage::Garage, 20);
  // Property's 65 is 60 for fire and 5 for the rest, and that 5 is all fee. The print gives the
  // fee a line of its own, which leaves 5 - 5 = 0 for "Other", so that line comes out empty.
  policy.Annual[Slot::PropertyFirst] = 60;
  policy.Annual[Slot::PropertyOther] = policy.Annual[Slot::FireFee] = 5;
  policy.Annual[Slot::Products] = 500;
  // The section number decides where a manual premium prints. 99 is no printed section, so
  // Umbrella lands below the total of all sections; 3.8 is rounded, not cut, and puts Boiler in
  // section IV.
  policy.Manual[0] = {.Name = "Umbrella", .Annual = 7, .Section = 99};
  policy.Manual[9] = {.Name = "Boiler", .Annual = 40, .Section = 3.8F};
  // Has to run before the print, which adds the group adjustments set here: 30 on Property, and
  // 100 - 30 - 20 = 50 for the automobile group, shown on Commercial Auto as 30 + 50 = 80.
  ComputeCoveragePremiumChange(policy, {});

  // Property carries 100 - 75 + the fee of 5. All sections: 95 + 10 + 500 + 40.
  EXPECT_EQ(Joined(PolicySectionLines(policy)), R"(
SECTION I

Property                      $95.00M

  N.Y. Fire Fee                $5.00
  Fire                        $60.00


Glass                         $10.00

Section Total                 $75.00

SECTION II

General Liability            $500.00

  Products/Comp Oper         $500.00

Section Total                $500.00

SECTION IV

Boiler                        $40.00
Section Total                 $40.00

TOTAL ALL SECTIONS           $645.00

Commercial Auto               $80.00M

Garage                        $20.00

Umbrella                       $7.00
)");
  // The slot keeps the sum without minimum adjustments, 65 + 10 + 500 + 40, while the printed 645
  // includes the 30 added to Property.
  EXPECT_EQ(policy.Annual[Slot::AllSections], 615);
  EXPECT_EQ(AddSectionPremiums(policy), 752);  // 645 + 80 + 20 + 7

  // The lines for a single state leave out both the adjustments and the manual premiums: Property
  // is back at 65, and the total is 65 + 10 + 500 = 575.
  const std::string state = Joined(StateSectionLines(policy));
  EXPECT_THAT(state, HasSubstr("Property                      $65.00\n"));
  EXPECT_THAT(state, HasSubstr("TOTAL ALL SECTIONS           $575.00\n"));
  EXPECT_THAT(state, Not(HasSubstr("Boiler")));
}

TEST(SectionLines, EndorsementAboveThePropertyMinimumWithAFacilityGarage) {
  Policy policy;
  policy.Texts.TransactionCode = TransactionCode::NewEndorsement;
  policy.Texts.RatingPlan = RatingPlan::NonSimplified;
  policy.Texts.StateDescription = "New York(31)";
  Rate(policy, Coverage::Property, 150);
  Rate(policy, Coverage::BuildersRisk, 30);
  Rate(policy, Coverage::CommercialAuto, 30);
  Rate(policy, Coverage::Garage, 20);
  // The leading F makes this a facility garage, so its line takes the automobile adjustments as
  // well: 20 + 50 = 70 and 0 + 25 = 25. In the test above, Garage printed its bare 20.
  policy.RevisionIds[Coverage::Garage] = "F01-95";
  policy.Annual[Slot::PropertyFirst] = 146;
  policy.RpAp[Slot::PropertyFirst] = 19;
  policy.Annual[Slot::PropertyOther] = policy.Annual[Slot::FireFee] = 4;
  policy.RpAp[Slot::PropertyOther] = policy.RpAp[Slot::FireFee] = 1;
  // This slot prints below the sections with a blank name, and its 9 is not part of the 220 for
  // all sections.
  policy.Annual[Slot::Further] = 9;
  policy.RpAp[Slot::Property] = 20;
  policy.RpAp[Slot::BuildersRisk] = 5;
  policy.RpAp[Slot::CommercialAuto] = 10;
  policy.RpAp[Slot::ManuallyRated] = 99;  // stale: the print sums the named amounts again
  RecomputeTotal(policy.RpAp);
  // The adjustments are given here, not computed. Property has one for RP/AP only, so it prints 20
  // + 3 = 23 there, and its annual 150 goes without the M that marks an annual amount raised to
  // the minimum.
  policy.Groups[Group::Property] = {.MinimumPremium = 100, .RpApAdjustment = 3};
  policy.Groups[Group::Automobile] = {.MinimumPremium = 100, .Adjustment = 50, .RpApAdjustment = 25};
  // A name without an amount prints nothing, not even the heading of its section.
  policy.Manual[2] = {.Name = "Boiler", .Section = 5};
  policy.Manual[3] = {.Name = "Umbrella", .Annual = 40, .RpAp = 12, .Section = 3};

  // Property 150 + builders' risk 30 is above the minimum of 100, so the fee stays within "Other" and its own line is
  // empty. Section I: 180 and 20 + 5; with the property group's RP/AP adjustment of 3 all sections come to 180 + 40
  // and 25 + 3 + 12. Automobile 30 + 20 is below its minimum, and the facility garage shows the adjustments too.
  EXPECT_EQ(Joined(PolicySectionLines(policy)), R"(
SECTION I

Property                     $150.00      $23.00


  Fire                       $146.00      $19.00
  Other                        $4.00       $1.00

Section Total                $180.00      $25.00

SECTION III

Umbrella                      $40.00      $12.00
Section Total                 $40.00      $12.00

TOTAL ALL SECTIONS           $220.00      $40.00

Commercial Auto               $80.00M     $35.00

Garage                        $70.00M     $25.00

                               $9.00       $0.00

)");
  EXPECT_EQ(policy.Annual[Slot::AllSections], 220);
  // As with the annual slot, the group's adjustment of 3 is left out: 20 + 5 + 12 = 37 against the
  // printed 40.
  EXPECT_EQ(policy.RpAp[Slot::AllSections], 37);
  EXPECT_EQ(policy.RpAp[Slot::ManuallyRated], 12);
  EXPECT_EQ(policy.RpAp[Slot::Total], 47);  // 20 + 5 + 10 + 12
}

TEST(SectionLines, SublineNamesFollowThePlanAndTheState) {
  // In the second case the sub-line has no name at all, so the pattern wants nothing but blanks
  // between the line end and the amount.
  const struct {
    const char* State;
    RatingKind Kind;
    const char* Names;  // Of the fourth sub-line of property, and the fifth of time element.
  } cases[] = {{"OH", RatingKind::NonSimplified, "  SL  .*  OP/AOP "},
               {"OH", RatingKind::Simplified, "\n +\\$1.00.*  Special Form "},
               {"TX", RatingKind::Simplified, "  SEC/OP .*  OCSF "}};
  for (const auto& test : cases) {
    Policy policy;
    policy.Texts.StateCode = test.State;
    // RatingPlan keeps its default in all three cases, so the first two differ only in the kind
    // under which this one coverage is rated.
    Rate(policy, Coverage::BuildersRisk, 1, test.Kind);
    // The indexes count from 0: 3 is the fourth sub-line and 4 the fifth.
    policy.Annual[Slot::TimeElement] = policy.Annual[PropertySublines[3]] = policy.Annual[TimeElementSublines[4]] = 1;
    EXPECT_THAT(Joined(PolicySectionLines(policy)), ContainsRegex(test.Names));
  }
}

class PolicyPrint : public testing::Test {
 protected:
  PolicyPrint() {
    office_.Firm = {"Agency", "3 Oak", "", "Rye", "NY", "10580", "001", "FRONT"};
    // Long enough for the endorsement report to stay on one page; the paging test lowers it.
    office_.Options.LinesPerPage = 60;
    office_.Options.ClosingPageMode = 2;
    office_.Drives.PolicyWork = "C:";
    office_.Record.RatingCompanies[0].Name = "Example Mutual";
    // The phone is held as bare digits, ten for the number and the rest for the extension:
    // 81455501017 prints as (814) 555-0101 x7.
    policy_.Texts = {.InsuredName = "Acme Hardware",
                     .InsuredAddress = {"1 Main", "", "Troy", "NY", "12180"},
                     .County = "Rensselaer",
                     .ProducerCode = "A100",
                     .ProducerName = "Alder",
                     .ProducerAddress = {"2 Elm", "", "Erie", "PA", "16501"},
                     .ProducerPhone = "81455501017",
                     .PolicyNumber = "GL-7",
                     .PolicyTypeText = "CPP",
                     .RatingPlan = RatingPlan::Simplified,
                     .InceptionDate = "04/01/95",
                     .ExpirationDate = "04/01/96"};
  }

  ReportPager Open(PageStyle style) {
    return {machine_, screen_, style, PolicyPageHeading(policy_, hand_off_), "W:LATER"};
  }
  PageStyle Delayed() const { return PageStyleFor(office_, PrintDestination::Delayed); }

  // Without trailing blanks, and with plain line ends.
  std::string Printed() const { return std::regex_replace(machine_.ReadFile("W:LATER"), std::regex(" *\r\n"), "\n"); }

  // The file is read only after Close, so the text compared is the finished report down to its
  // last \x1A.
  std::string Print() {
    ReportPager report = Open(Delayed());
    PrintPolicyWorksheet(machine_, office_, hand_off_, policy_, report);
    report.Close();
    return Printed();
  }

  // The machine must stay declared before the screen, whose initializer uses it.
  TestMachine machine_;
  Screen screen_{machine_, Edition::Oldest};
  Installation office_;
  HandOff hand_off_{.StorageId = "00042", .OperatorId = "PAT"};
  Policy policy_;
};

TEST_F(PolicyPrint, Endorsement) {
  // Visible markers take the place of the printer's strings, so the expected text shows exactly
  // where each one is sent.
  office_.PrinterStrings = {"<0>", "<1>", "<2>", "<3>", "<4>", "<5>", "<6>", "<7>", "<8>"};
  policy_.Texts.TransactionCode = TransactionCode::NewEndorsement;
  policy_.Texts.EffectiveDate = "10/01/95";
  policy_.Texts.Method = CancellationMethod::ProRata;
  policy_.Texts.TermFactor = 0.499F;
  // A memo longer than 80 characters is broken after the 80th by a bare "\r". Printed leaves that
  // alone, since it replaces only "\r\n".
  policy_.Memo = Repeat('m', 80) + "end";
  Rate(policy_, Coverage::Crime, 80);
  policy_.RpAp[Slot::Crime] = policy_.RpAp[Slot::Total] = 10;
  // Crime prints 80 + 20 = 100 with the M, and 10 - 10 = 0 for RP/AP. With the Umbrella line the
  // totals are 100 + 50 = 150 and 0 - 25 = -25.
  policy_.Groups[Group::Crime] = {.MinimumPremium = 100, .Adjustment = 20, .RpApAdjustment = -10};
  policy_.Manual[0] = {.Name = "Umbrella", .Annual = 50, .RpAp = -25};

  EXPECT_EQ(Print(), R"(<8>
Acme Hardware           GL-7             PAT        06-15-95 10:30  Page PT- 1

<4>Agency
3 Oak

Rye                 NY   10580
<5>
Policy Number: GL-7                     Storage ID: 00042

<2>Continuing Endorsement
<3>
Operator: PAT                           Workstation: FRONT
                                        Zone/Branch: 001

Insured:                                Producer: A100
<2>Acme Hardware                           Alder
<3>1 Main                                  2 Elm

Rensselaer                              Erie                PA   16501
                                        Phone #       (814) 555-0101 x7
Troy                NY   12180

Rating Company: Example Mutual

Inception Date: 04/01/95                Expiration Date: 04/01/96
Effective Date of Endorsement: 10/01/95
Pro Rata Factor:  .499
Policy Type: Simplified CPP

<6>Policy Totals
<7>

                             Annual    RP/AP
Crime                        $100.00M      $0.00




Umbrella                      $50.00     -$25.00
<4>

Total Premium     $150.00     -$25.00
<5>

<0>** Memo **
<1>
)" + Repeat('m', 80) + "\rend\x1A");
}

TEST_F(PolicyPrint, MultiStatePolicyHasAPageForEachStateAndThenItsTotals) {
  // Under this mode the print ends with a page that bears the storage ID, the third one here. The
  // endorsement report, under the fixture's mode 2, ends with its memo.
  office_.Options.ClosingPageMode = 0;
  policy_.Texts.MultiState = MultiStateMark::MultiState;
  policy_.Texts.StateDescription = "Multi-state(00)";
  Rate(policy_, Coverage::Crime, 300);
  // The state summaries start at the third record. The two blank ones ahead of them must be there,
  // or Ohio and Utah would be read from the wrong place.
  std::string fire_file(2 * FireRecordSize, '\0');
  for (const auto& [state, premium] : {std::pair("Ohio(34)", 100.0F), std::pair("Utah(43)", 200.0F)}) {
    StateSummaryRecord summary{.StateDescription = state};
    summary.Annual[Slot::Total] = summary.Annual[Slot::Crime] = premium;
    fire_file += Encode(summary);
  }
  machine_.WriteFile("C:FGN00042", fire_file);

  // The pattern runs across lines and form feeds, so it proves order: Ohio before page 2, then
  // Utah and the policy's own 300 before page 3.
  EXPECT_THAT(Print(), ContainsRegex("Inception Date.*Totals - Ohio.34.\n.*Total Premium +.100.00\n"
                                     ".*\f\n.*PT- 2.*Totals - Utah.43.\n.*Total Premium +.200.00\n"
                                     ".*Totals - Multi-state.00.\n.*Total Premium +.300.00\n"
                                     ".*\f\n.*PT- 3.*\n {17}Storage ID: {9}00042\n"));

  // With no state rated yet, only the policy's own totals are printed, and no dates.
  machine_.WriteFile("C:FGN00042", fire_file.substr(0, 2 * FireRecordSize));
  // Emptied so that nothing of the first print, which does contain dates and Ohio, can reach the
  // checks below.
  machine_.WriteFile("W:LATER", "");
  EXPECT_THAT(Print(), AllOf(Not(HasSubstr("Inception Date")), Not(HasSubstr("Ohio")),
                             ContainsRegex("Totals - Multi-state.00.\n.*Total Premium +.300.00\n")));
}

TEST_F(PolicyPrint, PagesBreakBeforeAGroupThatDoesNotFit) {
  office_.Options.LinesPerPage = 10;  // Less the heading and the report's first line: 7.
  // Each call opens a report of its own, so it starts on page 1, and a result of 2 means that the
  // request forced a break.
  const auto page_after = [&](bool uses_last_line, int lines, int keep_together) {
    PageStyle style = Delayed();
    style.UsesLastLine = uses_last_line;
    ReportPager report = Open(style);
    report.CheckPageSpace(lines, keep_together);
    return report.PageNumber();
  };
  // With 7 lines left, a request for 6 fits but 7 breaks unless the style uses the last line; then
  // 7 fits and 8 breaks. A single line also breaks if 7 must stay together, as the larger need
  // counts.
  EXPECT_THAT((std::array{page_after(false, 6, 0), page_after(false, 7, 0), page_after(false, 1, 7),
                          page_after(true, 7, 0), page_after(true, 8, 0)}),
              ElementsAre(1, 2, 2, 1, 2));

  ReportPager report = Open(Delayed());
  // The heading can still be changed while the report is open: page 2 shows the state set here.
  report.Heading().StateCode = "NY";
  report.NewPage(3);
  report.Close();
  EXPECT_EQ(report.LinesLeft(), 5);
  EXPECT_THAT(Printed(),
              EndsWith("\f\nAcme Hardware          GL-7           NY PAT        06-15-95 10:30  Page PT- 2\n\n\x1A"));
}

TEST_F(PolicyPrint, AKeyHoldsThePrintUntilTheNext) {
  ReportPager report = Open(Delayed());
  machine_.TypeAhead("ab");
  machine_.Type(F2);
  // One line of sixty is asked for, so no page break is due and the pause comes from the waiting
  // keys alone.
  report.CheckPageSpace(1);
  report.CheckPageSpace(1);
  EXPECT_THAT(machine_.Seen(), HasSubstr("MORE..."));
  // The prompt has to be gone from the bottom row once the print goes on, and no key may be left
  // for whatever reads the keyboard next.
  EXPECT_EQ(machine_.ScreenRow(25), "");
  EXPECT_TRUE(machine_.AllKeysRead());
}

}  // namespace
}  // namespace qv
