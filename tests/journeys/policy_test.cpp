// A policy from its entry through its transactions, with the premium stand-in for a line program.
#include <gtest/gtest.h>

#include <functional>

#include "common/text.h"
#include "common/text_input.h"
#include "policystore/catalog.h"
#include "policystore/policy_file.h"
#include "support/office.h"
#include "support/shell_steps.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::Not;

// Scripts an Operator's keystrokes against a temporary Office, then checks the screen, the printed
// text and the files left on its drives. A journey enters a policy with StartNewPolicy or
// OpenPropertyPolicy, carries out transactions from the policy menu, and reads the result back
// through Stored, which decodes RGN00001. That name fits the first policy an Office stores, so the
// tests that use Stored start from a new Office and enter a single policy. The Operator keeps its
// place between calls, so a helper has to begin on the menu where the one before it stopped.
Policy Stored(Office& office) { return DecodePolicy(office.Read(R"(P:\POLICIES\RGN00001)")); }

// The search resumes one character after the last hit, so overlapping matches count: "aa" occurs
// twice in "aaa". An empty part would count the text's length plus one.
int Occurrences(std::string_view text, std::string_view part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Needs the coverage menu on the screen, and stops there after the premium, so that a caller can
// check the rated line before it leaves the menu.
void RateProperty(Operator& clerk, std::string_view premium) {
  clerk.Choose("Property");
  clerk.Answer("Annual Premium", premium);
}

// A policy is worked on in the run that made it, or stored and pulled again in a later one.
enum class Road { SameRun, PulledAfresh };

// Acme's policy runs from 04/01/97 for a year. Property has a minimum of $250. It ends on the policy menu.
void OpenPropertyPolicy(Operator& clerk, std::string_view premium, Road road = Road::PulledAfresh) {
  StartNewPolicy(clerk);
  RateProperty(clerk, premium);
  LeaveCoverageMenu(clerk, CoveragePage::First);
  // On this road the policy has not been left and reopened, so what follows works from the values
  // in memory rather than from a decoded record.
  if (road == Road::SameRun) return;
  // A new policy is left as one opened from the main menu. Once it has been pulled, callers must
  // leave it with OpenedFrom::SavedPolicyMenu instead.
  LeavePolicy(clerk, OpenedFrom::MainMenu);
  PullPolicy(clerk, "Acme");
}

TEST(PolicyJourney, NewPolicyIsRatedPrintedForLaterAndStored) {
  Office office;
  // Gives General Liability the same single premium question that Property has. The file is
  // changed before the shell starts.
  office.Replace("programs.txt", "glsetup", "statepremium");
  Operator clerk = office.StartShell();
  StartNewPolicy(clerk);
  clerk.Press(F3);
  clerk.Choose("General Liability");
  clerk.Answer("Annual Premium", "1200");
  clerk.Press("Next Page", F3);
  EXPECT_THAT(clerk.Screen(), Shows("General Liability $1200.00 s07-96 07/01/96"));
  clerk.Press(F2);
  clerk.Press(F2);
  // Chosen twice, to queue two printouts in one file. The counts of 2 below rest on this.
  clerk.Choose("Delay Printout");
  clerk.Choose("Delay Printout");
  clerk.Press(F2);
  LeavePolicy(clerk, OpenedFrom::MainMenu);

  const std::string slot = office.Read("S:QVDF");
  // The name is padded to 30 characters, and the quotation mark after it belongs to the record,
  // hence the raw string. Together with the 37 characters that follow, this makes the 68 asked
  // for.
  EXPECT_EQ(Mid(slot, 15, 68), R"(Acme Hardware                 "00001          Q   NY  04/01/97 00001)");
  const FileSystem files(office.Root());
  // Searches by the second word of the name, so the index must find an insured by more than the
  // start of its name.
  EXPECT_THAT(SearchPolicyIndex(files, "S:QVDF", IndexPath("S:"), {.InsuredName = "Hardware"}, 1, 10).Records,
              ElementsAre(slot));

  std::vector<std::string> events;
  // The first two characters of a log line are its event code, right-aligned, so the single digits
  // keep a leading space. ElementsAre checks their order as well as their presence.
  for (TextInput log(office.Read("W:QVLOG")); !log.AtEnd();) events.push_back(Left(log.ReadLine(), 2));
  EXPECT_THAT(events, ElementsAre("10", " 4", " 5", " 7", " 6"));

  EXPECT_EQ(Occurrences(office.Read("W:QV.PRT"), "\f\r\n\x1A"), 2);
  clerk.Choose("Delayed Printouts");
  clerk.Choose("Print to Printer");
  clerk.Press("Copies", Return);
  EXPECT_EQ(Occurrences(office.Printed(), "Total Premium    $1200.00"), 2);
}

// The second shell shares nothing with the first but the Office's files, so a value it shows must
// have been stored and decoded again.
TEST(PolicyJourney, EveryValueComesBackAfterARestart) {
  Office office;
  Operator clerk = office.StartShell();
  clerk.Choose("New Policy");
  for (const char* line : {"Acme Hardware", "1 Main St", "Rear", "Troy", "Rensselaer", "Brunswick", "NY", "12180"}) {
    clerk.Answer("Name and Address", line);
  }
  clerk.Answer("Search Key", "birch");
  clerk.Press("1 Birch", "1");
  clerk.Choose("New Jersey");
  clerk.Choose("Specimen Casualty");
  clerk.Choose("SMP/CPP");
  // A leap day with a three-year term: 1999 has no February 29, so the policy must expire on
  // 03/01/99.
  clerk.Press("Inception Date", "022996");
  clerk.Choose("3 Year");
  clerk.Press("Submission Date", "011596");
  clerk.Answer("spent on policy", "1.5");
  clerk.Choose("Renewal Quote");
  clerk.Press(F2);
  clerk.Press("Select Coverage", F2);
  clerk.Choose("Attach Memo");
  clerk.Answer("Memo", "Sprinklers are due in May");
  clerk.Choose("Add Manually Rated");
  for (const auto& [line, name, premium] : {std::tuple("1", "Boiler", "400"), std::tuple("10", "Silo", "75.5")}) {
    clerk.Answer("Select Coverage", line);
    clerk.Answer("Enter Name", name);
    clerk.Answer("Enter Premium", premium);
    clerk.Choose("Farm");
  }
  clerk.Press(F2);
  clerk.Press(F2);
  clerk.Choose("Save Policy");
  LeavePolicy(clerk, OpenedFrom::MainMenu);
  clerk.Press(F2);

  Operator later = office.StartShell();
  PullPolicy(later, "Acme");
  later.Choose("Print Policy Totals Only");
  later.Choose("Print to Printer");
  // The insured's address and the agency's print side by side, so one expected text holds a line
  // from both.
  for (const char* text : {"Acme Hardware Birch & Daughters Agency", "Producer: B200", "1 Main St 400 Model Avenue",
                           "Rear Second Floor", "Rensselaer Trenton NJ 08608", "Brunswick Phone # (609) 555-0123 x204",
                           "Troy NY 12180", "Rating Company: Specimen Casualty Company",
                           "Inception Date: 02/29/96 Expiration Date: 03/01/99", "Policy Type: Simplified",
                           "Boiler $400.00", "Silo $75.50", "Total Premium $475.50", "Sprinklers are due in May"}) {
    EXPECT_THAT(office.Printed(), Shows(text));
  }
  later.Press(F2);
  // The printout checks do not cover these values, so they are read from the record itself.
  const Policy policy = Stored(office);
  EXPECT_EQ(policy.Texts.SubmissionDate, "01/15/96");
  EXPECT_EQ(policy.Texts.Rates, RatesKind::Renewal);
  EXPECT_EQ(policy.Manual.back().Section, 7);

  later.Press(F2);
  later.Choose("List Policies to Screen");
  later.Press("1 Acme", "1");
  EXPECT_THAT(later.Screen(), AllOf(Shows("Storage ID: 00001 Quote"), Shows("Created: 03/14/97"),
                                    Shows("Referenced: * 03/14/97"), Shows("Total Policy Premium: $475.50")));
}

TEST(PolicyJourney, AbandonedEndorsementThenCancellationAndReinstatement) {
  Office office;
  Operator clerk = office.StartShell();
  OpenPropertyPolicy(clerk, "1000");
  clerk.Choose("Save Policy");
  // Saved just before, so that the file holds the whole quote and can be compared with what the
  // abandoned endorsement leaves.
  const Policy quoted = Stored(office);

  clerk.Choose("Endorse");
  clerk.Press("Effective Date of Endorsement", F1);
  clerk.See("Print Entire Policy");
  EXPECT_EQ(Stored(office), quoted);

  clerk.Choose("Cancel");
  clerk.Press("Effective Date of Cancellation", "100197");
  clerk.Choose("Short Rate");
  clerk.Press("? .449", Return);  // 183 of 365 days have run: .499 x .9
  clerk.Press("Printout Type", F2);
  clerk.Press("Policy Totals Option", F2);
  // Save Policy is not chosen here: the transaction must have stored the policy by the time the
  // policy menu returns.
  Policy policy = Stored(office);
  EXPECT_EQ(policy.Texts.TransactionCode, TransactionCode::Cancellation);
  // The factor was rounded to three decimals, .4491 to .449, so an exact comparison works,
  // provided the literal is a float like the field.
  EXPECT_EQ(policy.Texts.TermFactor, 0.449F);
  EXPECT_EQ(policy.Texts.MethodMark, " *S/R");
  // 1000 x .449 = 449. A cancellation's return is held as a positive amount.
  EXPECT_EQ(policy.RpAp[Slot::Property], 449);

  // A cancelled policy refuses an endorsement. The message leads back to the policy menu, where
  // Reinstate can be chosen.
  clerk.Choose("Endorse");
  clerk.Press("You must reinstate", Return);
  clerk.Choose("Reinstate");
  clerk.Press("? .449", Return);
  clerk.Press("Printout Type", F2);
  clerk.Press("Policy Totals Option", F2);
  policy = Stored(office);
  EXPECT_EQ(policy.Texts.TransactionCode, TransactionCode::Reinstatement);
  EXPECT_EQ(policy.Texts.TermFactor, 0.449F);
  // The cancellation and the reinstatement account for the 2. Neither the abandoned endorsement
  // nor the refused one took a number.
  EXPECT_EQ(policy.Texts.TransactionSequence, 2);
  EXPECT_EQ(policy.Groups[Group::Property].Status, ChangeStatus::Reinstated);
}

TEST(PolicyJourney, MinimumPremiumAndItsEndorsementOnEveryDestination) {
  Office office;
  Operator clerk = office.StartShell();
  OpenPropertyPolicy(clerk, "150");
  // Sends the same totals to the screen, the printer and the delayed file. It needs the printout
  // menu showing and leaves it with F2.
  const auto expect_everywhere = [&](const auto& lines) {
    // Printed text accumulates, so the check looks past this length. Otherwise an earlier printout
    // could satisfy it.
    const std::size_t printed_before = office.Printed().size();
    clerk.Choose("Print to Screen");
    EXPECT_THAT(clerk.Screen(), lines);
    clerk.Press(Return);
    clerk.Choose("Print to Printer");
    EXPECT_THAT(office.Printed().substr(printed_before), lines);
    clerk.Choose("Delay Printout");
    EXPECT_THAT(office.Read("W:QV.PRT"), lines);
    // Removed so that the next call reads a file holding its own printout alone.
    office.Remove("W:QV.PRT");
    clerk.Press(F2);
  };
  clerk.Choose("Print Policy Totals Only");
  // The M marks a premium raised to the minimum. The coverage beneath still shows its rated 150,
  // and the total takes the 250.
  expect_everywhere(AllOf(Shows("Property $250.00M"), Shows("Basic Group I $150.00"), Shows("Total Premium $250.00")));

  // With a printout type chosen, the totals follow the coverages unasked.
  clerk.Choose("Print Entire Policy");
  clerk.Choose("Coverage Totals");
  clerk.Press(F2);
  // One comes from the totals printed to the printer above, the other from this printing of the
  // entire policy. The delayed copy went to its own file.
  EXPECT_EQ(Occurrences(office.Printed(), "$250.00M"), 2);

  // The line charges (350 - 150) x .499 = 100, and 49 of the minimum's 100 comes back.
  clerk.Choose("Endorse");
  clerk.Press("Effective Date", "100197");
  clerk.Press("Pro Rata Factor", Return);
  RateProperty(clerk, "350");
  EXPECT_THAT(clerk.Screen(), AllOf(Shows("Continuing Endorsement"), Shows("Property $350.00 $51.00")));
  clerk.Press(F2);
  expect_everywhere(AllOf(Shows("Property $350.00 $51.00"), Shows("Total Premium $350.00 $51.00")));

  // Taken up again on another day, it keeps those figures.
  LeavePolicy(clerk, OpenedFrom::SavedPolicyMenu);
  EXPECT_EQ(Stored(office).Texts.TransactionCode, TransactionCode::ContinuingEndorsement);
  PullPolicy(clerk, "Acme");
  clerk.Choose("Endorse");
  clerk.Press("Effective Date", Return);
  // Resumes the stored endorsement. The $51.00 shows that the change is still measured from the
  // 150 before it, not from the 350 already entered.
  clerk.Choose("Continue Prior");
  clerk.Press("? .499", Return);
  EXPECT_THAT(clerk.Screen(), Shows("Property $350.00 $51.00"));
}

// An endorsement from the policy menu with a factor of .5, printed whole. The coverage menu shows property's line as
// `rated`.
void EndorseProperty(Operator& clerk, std::string_view date, std::string_view premium, std::string_view rated) {
  clerk.Choose("Endorse");
  clerk.Press("Effective Date", date);
  // A factor of .5 is exact in binary, so the adjustments it produces can be compared for equality
  // without a tolerance.
  clerk.Answer("Pro Rata Factor", ".5");
  RateProperty(clerk, premium);
  EXPECT_THAT(clerk.Screen(), Shows(rated));
  LeaveCoverageMenu(clerk, CoveragePage::First);
  clerk.Choose("Print Entire Policy");
  clerk.Choose("Coverage Totals");
  clerk.Press(F2);
}

// Property's 150 is 100 short of the minimum. Each transaction ends by printing the whole policy, which reads the
// minimums again.
TEST(PolicyJourney, ATransactionWorksFromTheMinimumAsItBeganOnEitherRoad) {
  struct Case {
    std::string_view Name;
    // Receives the road because a case with two transactions must also store and pull the policy
    // between them.
    std::function<void(Operator&, Road)> Transact;
    std::string_view Total;
    // Signed, and added to the line's own amount to give the total's second figure: 100 - 50 = 50
    // when endorsed, 75 - 25 = 50 when endorsed again, and 75 + 50 = 125 returned when cancelled.
    float RpApAdjustment;
  };
  const Case cases[] = {
      // Rated at 350, the line charges (350 - 150) x .5 = 100. The adjustment falls from 100 to 0, and 100 x .5 of it
      // comes back: 100 - 50.
      {"endorsed", [](Operator& clerk, Road) { EndorseProperty(clerk, "100197", "350", "Property $350.00 $50.00"); },
       "Total Premium $350.00 $50.00", -50},
      // At 200 the first endorsement stays at the minimum: the line's (200 - 150) x .5 = 25 is taken back, and the
      // adjustment is 50. The second starts from that 50, not from the 100 of the first: rated at 350 the line charges
      // (350 - 200) x .5 = 75, and 50 x .5 = 25 of the adjustment comes back.
      {"endorsed again",
       [](Operator& clerk, Road road) {
         EndorseProperty(clerk, "100197", "200", "Property $250.00 $0.00");
         // In the same run, the second endorsement must find the adjustment of 50 in memory.
         // Pulled afresh, it must find it in the record.
         if (road == Road::PulledAfresh) {
           LeavePolicy(clerk, OpenedFrom::SavedPolicyMenu);
           PullPolicy(clerk, "Acme");
         }
         EndorseProperty(clerk, "110197", "350", "Property $350.00 $50.00");
       },
       "Total Premium $350.00 $50.00", -25},
      // The line returns 150 x .5 = 75, and the minimum makes the return 250 x .5 = 125: an adjustment of 50.
      {"cancelled",
       [](Operator& clerk, Road) {
         clerk.Choose("Cancel");
         clerk.Press("Effective Date", "100197");
         clerk.Choose("Pro Rata");
         clerk.Answer("Pro Rata Factor", ".5");
         clerk.Choose("Coverage Totals");
         clerk.Press(F2);
         clerk.Choose("Print to Printer");
         clerk.Press(F2);
       },
       "Total Premium $250.00 $125.00", 50},
  };
  for (const Case& test : cases) {
    for (const Road road : {Road::SameRun, Road::PulledAfresh}) {
      SCOPED_TRACE(std::string(test.Name) + (road == Road::SameRun ? " in the run that made it" : " pulled afresh"));
      // Made anew for each of the six combinations, so that the policy is RGN00001 and no printout
      // from another case can match.
      Office office;
      Operator clerk = office.StartShell();
      OpenPropertyPolicy(clerk, "150", road);
      test.Transact(clerk, road);
      // Confirms that the transaction has come back to the policy menu before the printout and the
      // file are read.
      clerk.See("22 - Save Policy");
      EXPECT_THAT(office.Printed(), Shows(test.Total));
      EXPECT_EQ(Stored(office).Groups[Group::Property].RpApAdjustment, test.RpApAdjustment);
    }
  }
}

TEST(PolicyJourney, F1WalksFromTheCoverageMenuBackToTheMainMenu) {
  Office office;
  Operator clerk = office.StartShell();
  StartNewPolicy(clerk);
  RateProperty(clerk, "1000");
  // The screens stand in the reverse of the order in which a new policy asks for them. F1 goes
  // back by one, so a screen skipped or shown twice fails at the next name.
  for (const char* screen :
       {"Select Coverage", "Information to Change", "Type of Quote", "spent on policy", "Submission Date",
        "Policy Term", "Policy Type", "Rating Company", "Select State", "Search Key", "Name and Address"}) {
    clerk.Press(screen, F1);
  }
  clerk.See("Login Operator");
  // Backing out all the way stores nothing, even though a premium had been rated.
  EXPECT_THAT(office.List(R"(P:\POLICIES)"), testing::IsEmpty());
}

TEST(PolicyJourney, F1LeadsBackFromEveryActionAndChangesNothing) {
  Office office;
  Operator clerk = office.StartShell();
  OpenPropertyPolicy(clerk, "1000");
  clerk.Choose("Save Policy");
  const Policy quoted = Stored(office);
  // The position in PolicyMenuScreens is the number typed at the menu, so the list must keep the
  // menu's order. An empty screen marks an item that asks nothing and so needs no F1.
  for (int item = 1; const auto& [name, screen] : PolicyMenuScreens) {
    clerk.Answer("Print Entire Policy", std::to_string(item));
    if (!screen.empty()) clerk.Press(screen, F1);
    // An assertion that ends the test, because further item numbers typed at the wrong screen
    // would mean nothing.
    ASSERT_THAT(clerk.Screen(), Shows("22 - Save Policy")) << "item " << item << ", " << name;
    ++item;
  }
  Policy after = Stored(office);
  after.Texts.Transfer = quoted.Texts.Transfer;  // Delayed Interface asks nothing.
  EXPECT_EQ(after.Texts, quoted.Texts);
  EXPECT_EQ(after.Annual, quoted.Annual);
}

TEST(PolicyJourney, ZozadureDuvezaPackageGoesToTheHost) {
  Office office;
  office.Replace("office.txt", "Monoline\n", "BOP\n");
  Operator clerk = office.StartWithoutHost("TALVEN31");
  clerk.Press(Return);
  StartNewPolicy(clerk, {.Type = "BOP"});
  // The program ends once the package is chosen, leaving the command to run next in W:KXH.
  EXPECT_EQ(clerk.ExitStatus(), 0);
  EXPECT_EQ(office.Read("W:KXH"), "BATCH QVLOAD.KX BPLOAD\r\n");
  // The pattern is tied to the end of the log, so event 13 must be the last one written.
  EXPECT_THAT(office.Read("W:QVLOG"), ContainsRegex("\n13[^\n]*\n$"));

  // A second start on the same files comes up in the policy without entering it again. The menu
  // offers Fill in Forms and not Requote, and saving returns to it.
  Operator back = office.StartWithoutHost("TALVEN31");
  EXPECT_THAT(back.Screen(), AllOf(Shows("Fill in Forms"), Not(Shows("Requote"))));
  back.Choose("Save Policy");
  back.See("Fill in Forms");
}

}  // namespace
}  // namespace qv
