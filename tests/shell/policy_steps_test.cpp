// The steps of an open policy, each by itself.
#include <gmock/gmock.h>

#include "common/operator_record.h"
#include "common/states.h"
#include "shell/coverage_choice.h"
#include "shell/coverage_menu.h"
#include "shell/coverage_step.h"
#include "shell/manual_coverages.h"
#include "shell/name_address.h"
#include "shell/policy_dates.h"
#include "shell/policy_information.h"
#include "shell/policy_memory.h"
#include "shell/policy_menu.h"
#include "shell/policy_output.h"
#include "shell/print_options.h"
#include "shell/rating_state.h"
#include "shell/shell.h"
#include "shell/term_factor.h"
#include "support/test_machine.h"

namespace qv::shell {
namespace {

using enum Coverage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Calls the steps one at a time on a Shell that never went through its start-up, so each test sets
// just what its steps read. The references at the end are other names for parts of shell_: a
// change through table_ or texts_ is a change to the policy the steps work on. They are bound on
// construction and must stay declared after shell_, as shell_ must after machine_.
class PolicySteps : public testing::Test {
 protected:
  PolicySteps() {
    shell_.Installation.Drives = {.Program = "C:", .PolicyWork = "C:", .Data = "C:", .Work = "W:"};
    hand_off_.StorageId = "00042";
    texts_.InceptionDate = "01/01/95";
    texts_.ExpirationDate = "01/01/96";
    ListRevision(PolicyLevel, "s01-95");
  }

  // Runs the steps on exactly these keys.
  void Run(std::initializer_list<void (*)(Shell&)> steps, const std::string& keys = "") {
    // All keys are typed before the first step, and each step takes what it needs in turn. The
    // steps run one after another whatever the screen says, so F1 or F2 in one does not skip those
    // that follow.
    machine_.Type(keys);
    for (const auto step : steps) step(shell_);
    EXPECT_TRUE(machine_.AllKeysRead()) << machine_.ScreenText();
  }

  // Chooses an action, and answers its dates and its factor.
  void Begin(int item, const std::string& keys) {
    // The keys must answer whatever the action asks: an endorsement wants a date and a factor, a
    // cancellation a date, a method and a factor, an audit only a date.
    Run({PolicyMenu, SetTransactionStatus, AskTransactionDates, SettleTermFactor},
        std::to_string(item) + Return + keys);
  }

  // Replaces the row's list by this one revision and chooses it, with record 9 in both places. Ids
  // beginning with s are Simplified and those with N Non-Simplified. The default program ends in
  // .EEX; tests name an .EXE where the revision must be unable to endorse.
  void ListRevision(Coverage row, const std::string& id, const std::string& program = "LINE0001.EEX") {
    shell_.Revisions.List.Rows[row] = {{.Id = id, .Date = "01/01/95", .Record = 9, .Program = program}};
    table_[row].Revision = {9, 1};
  }

  // Puts the coverage on the policy with a premium of 100. The total is not brought up to date,
  // and the coverage is not marked as pending.
  void Rate(Coverage row, RatingKind kind = RatingKind::Simplified) {
    table_[row].Rated = kind;
    policy_.Annual[SlotOf(row)] = 100;
  }

  // An endorsement of 07/01/95 that is complete.
  void HaveEndorsement() {
    // The figures differ from one another so that a mixed-up field shows. The two adjustments of
    // 20 and 40, the change mark and the return premiums are what a new endorsement has to carry
    // over or clear. Only the transaction is set here: inception and expiration stay as they were.
    Rate(Crime);
    texts_.TransactionCode = TransactionCode::ContinuingEndorsement;
    texts_.TransactionSequence = 3;
    texts_.EffectiveDate = "07/01/95";
    texts_.TermFactor = 0.25F;
    table_[Crime].ChangeMark = 1;
    table_.MultiplierRecord() = 6;
    policy_.RpAp[Slot::Crime] = 10;
    policy_.Groups[Group::Crime] = {.Adjustment = 20, .PriorAdjustment = 40, .RpApAdjustment = -10};
    policy_.Manual[0] = {.Annual = 80, .RpAp = 8};
  }

  static constexpr int Endorse = 10, Cancel = 11, Audit = 19;

  TestMachine machine_;
  Shell shell_{machine_};
  HandOff& hand_off_ = shell_.HandOff;
  Policy& policy_ = shell_.Policy;
  PolicyTexts& texts_ = policy_.Texts;
  CoverageTable& table_ = policy_.Coverages;
};

TEST_F(PolicySteps, LoadingLeavesNothingPendingAndRefusesABadFile) {
  // The comma makes sure that the key is there before the load shows its message and waits.
  EXPECT_FALSE((machine_.Type(Return), LoadPolicyFile(shell_)));
  EXPECT_THAT(machine_.Seen(), HasSubstr("Policy Not Found on Disk"));
  machine_.WriteFile("C:RGN00042", "cut off");
  EXPECT_FALSE((machine_.Type(Return), LoadPolicyFile(shell_)));
  EXPECT_THAT(machine_.Seen(), HasSubstr("Invalid Policy File."));
  EXPECT_TRUE(shell_.Screen.Back());

  HaveEndorsement();
  table_[Crime].Pending = RatingKind::Simplified;
  policy_.RpAp[Slot::Further] = 5;
  texts_.Status = static_cast<PolicyStatus>('\xFF');
  SavePolicyFile(shell_);
  ASSERT_TRUE(LoadPolicyFile(shell_));
  EXPECT_FALSE(table_[Crime].IsPending());
  // The fixture sets no total, so this one is added up in loading: 10 for Crime and 5 under
  // Further.
  EXPECT_EQ(policy_.RpAp[Slot::Total], 15);
  EXPECT_EQ(texts_.RatingPlan, RatingPlan::NonSimplified);
  EXPECT_EQ(texts_.PlanCode, 2);
  EXPECT_EQ(policy_.Names.Status, Blanks(15));
}

TEST_F(PolicySteps, InterfacesAndFormsNeedTheirRights) {
  shell_.Installation.Options.LoginMode = 1;
  for (const std::string item : {"12", "13", "14"}) {
    // The first Return ends the item number, the second dismisses the refusal, and F2 leaves the
    // menu that comes back.
    Run({PolicyMenu}, item + Return + Return + F2);
    EXPECT_FALSE(shell_.HasAny(Mode::FillInForms, Mode::ImmediateInterface, Mode::DelayedInterface));
  }
  // With this right alone, the item refused a moment ago now sets its flag.
  hand_off_.RightsMask = {static_cast<int>(AccessRight::Communications)};
  Run({PolicyMenu}, "14" + Return);
  EXPECT_TRUE(shell_.Has(Mode::DelayedInterface));
}

TEST_F(PolicySteps, NewEndorsementStartsFromNothingEvenRightAfterAnother) {
  for (const TransactionCode earlier : {TransactionCode::ContinuingEndorsement, TransactionCode::NewEndorsement}) {
    HaveEndorsement();
    texts_.TransactionCode = earlier;
    texts_.Method = CancellationMethod::ShortRate;          // Left by a cancellation since reinstated.
    Begin(Endorse, "010296" + Return + "100195" + Return);  // The first date is a day past the term.
    EXPECT_THAT(machine_.Seen(), HasSubstr("Invalid Date"));
    EXPECT_THAT(machine_.Seen(), HasSubstr("Enter Pro Rata Factor\n\n? .252"));
    EXPECT_EQ(texts_.TermFactor, 0.252F);  // 92 / 365
    EXPECT_EQ(texts_.Method, CancellationMethod::ProRata);
    EXPECT_EQ(texts_.TransactionSequence, 4);
    // Bit 5 stands for Crime, whose row is 5: it records which coverages were there before this
    // endorsement.
    EXPECT_EQ(texts_.PriorCoverages, (FlagWord{0, 5}));
    EXPECT_EQ(policy_.RpAp, PremiumSlots{});
    // The adjustment in force becomes the prior one, so 40 gives way to 20, and the return premium
    // adjustment of -10 is cleared.
    EXPECT_EQ(policy_.Groups[Group::Crime], (CoverageGroup{.Adjustment = 20, .PriorAdjustment = 20}));
    EXPECT_EQ(policy_.Manual[0].RpAp + table_[Crime].ChangeMark, 0);
    EXPECT_EQ(table_.MultiplierRecord(), 6);
  }
}

TEST_F(PolicySteps, EndorsementDateOutsideTheTermIsOfferedAgainAsTheInceptionDate) {
  HaveEndorsement();
  Begin(Endorse, "010296" + Return + Return + Return);  // A day past the term; then the offer and its factor.
  EXPECT_EQ(texts_.EffectiveDate, "01/01/95");
  EXPECT_EQ(texts_.TermFactor, 1);  // 1 - 0 / 365
  // The refused date does not use up a number: the sequence goes from 3 to 4 once.
  EXPECT_EQ(texts_.TransactionSequence, 4);
}

TEST_F(PolicySteps, AbandonedCancellationLeavesNoTrace) {
  HaveEndorsement();
  const Policy before = policy_;
  // Short rate refuses .96, F1 goes back to the choice of method, and method 3 takes .5. The
  // cancellation has by then been started with one method and finished with another, and giving it
  // up has to undo both.
  Begin(Cancel, "100195" + std::string("2") + ".96" + Return + F1 + "3" + ".5" + Return);  // Short rate ends at .95.
  EXPECT_EQ(texts_.MethodMark, " *F/R");
  // The manual coverage of 80 is returned at the factor, 80 x .5 = 40, in place of its earlier 8.
  EXPECT_EQ(policy_.Manual[0].RpAp, 40);
  EXPECT_EQ(policy_.Groups[Group::Garage].ProRataFactor, 0.5F);

  EXPECT_TRUE(AbandonTransaction(shell_.Policy, shell_.Session));
  policy_.Annual[Slot::ManuallyRated] = policy_.Annual[Slot::Total] = 0;  // The fixture has not summed them.
  EXPECT_EQ(policy_, before);
}

TEST_F(PolicySteps, TermOfNoDaysAndAuditsHaveTheFactorOne) {
  // A term that ends on the day it begins would mean dividing by zero days; such a term takes the
  // factor 1.
  texts_.ExpirationDate = texts_.InceptionDate;
  texts_.TermFactor = 0;
  Begin(Endorse, Return + Return);
  EXPECT_EQ(texts_.TermFactor, 1);

  // Sets the factor to .25, so the audit has to put 1 in its place by itself, without asking.
  HaveEndorsement();
  Begin(Audit, "010195");
  EXPECT_EQ(texts_.TermFactor, 1);
  EXPECT_EQ(texts_.TransactionCode, TransactionCode::FullTerm);
  Run({SetCoverageScope, SelectCoverage}, "2" + Return + F2);
  EXPECT_THAT(machine_.Seen(), HasSubstr("not available for General Liability"));
}

TEST_F(PolicySteps, DatesAndTerms) {
  // 1995 has no February 29 and April has no 31st, so both are refused. "|S" runs the command
  // interpreter in the middle of the answer. A year after February 29, 1996 there is no such day,
  // and the term runs to March 1.
  Run({AskTransactionDates}, "022995" + Return + "043196" + Return + "|S" + "022996");
  EXPECT_EQ(texts_.InceptionDate + texts_.ExpirationDate, "02/29/9603/01/97");
  EXPECT_EQ(machine_.InterpreterRuns, 1);

  Run({AskPolicyTerm}, "4" + std::string("022896") + Return + "090196" + F1 + Return + Return + Return);
  EXPECT_EQ(texts_.ExpirationDate, "09/01/96");
  EXPECT_EQ(shell_.Session.EnteredTermFactor, 0.504F);  // 184 / 365

  // The switch adds the lookup date as a further question. F1 there goes back to the inception
  // date, and the new one moves the end along: two years from 12/31/99 is 12/31/01, past the turn
  // of the century.
  shell_.Installation.Record.LookupDateSwitch = 1;
  texts_.Term = PolicyTerm::TwoYears;
  Run({AskTransactionDates}, "010199" + F1 + "123199" + "120199");
  EXPECT_EQ(texts_.ExpirationDate + texts_.RevisionLookupDate, "12/31/0112/01/99");
}

TEST_F(PolicySteps, TelephoneIsTypedDigitByDigit) {
  // F1 on the telephone steps back to the zip code. In the number the letter is ignored, Backspace
  // takes away the 9, and RightArrow leaves the first digit of the second group blank. The fax
  // ends by itself once its fourteen digits are in.
  const std::string address = "Zed" + Return + Return + Return + Return + Return + Return;
  machine_.Type(address + F1 + "12207" + Return + "5x19" + Backspace + "8" + RightArrow + "55" + Return +
                "12345678901234");
  AskNameAddress(shell_.Screen, texts_, Party::Producer);
  EXPECT_EQ(texts_.ProducerAddress.Zip, "12207    ");
  EXPECT_EQ(machine_.ScreenRow(15), "Phone#  (518)  55-     x");
  EXPECT_EQ(texts_.ProducerFax, "12345678901234");
}

TEST_F(PolicySteps, InsuredFormEndsOnF1AtItsNameAndKeepsAnswersBeforeF2) {
  texts_.InsuredName = "Old Name";
  texts_.InsuredAddress.City = "Albany";
  machine_.Type(F1);
  AskNameAddress(shell_.Screen, texts_, Party::Insured);
  EXPECT_TRUE(shell_.Screen.Back());
  // The ruler begins where the answers do, after ten characters here and after eight on the
  // producer's form.
  EXPECT_EQ(machine_.ScreenRow(8), std::string(10, ' ') + ".........|.........|.........|.........|.........|");
  EXPECT_EQ(machine_.ScreenRow(9), "Name      Old Name");
  EXPECT_EQ(machine_.ScreenRow(12), "City      Albany");

  machine_.Type("New Name" + Return + "1 Main St" + Return + F2);
  // F2 in the middle of the form keeps what was entered up to then and leaves the later items,
  // such as the city, as they were.
  AskNameAddress(shell_.Screen, texts_, Party::Insured);
  EXPECT_TRUE(shell_.Screen.Done());
  EXPECT_EQ(texts_.InsuredName, PadRight("New Name", 60));  // Items keep their widths.
  EXPECT_EQ(texts_.InsuredAddress.Street1, PadRight("1 Main St", 30));
  EXPECT_EQ(texts_.InsuredAddress.City, "Albany");
}

TEST_F(PolicySteps, ProducerFormShowsEmptyNumbersAsThePicture) {
  texts_.ProducerPhone = texts_.ProducerFax = "";
  machine_.Type(F2);
  AskNameAddress(shell_.Screen, texts_, Party::Producer);
  EXPECT_EQ(machine_.ScreenRow(8), std::string(8, ' ') + ".........|.........|.........|.........|.........|");
  EXPECT_EQ(machine_.ScreenRow(16), "FAX#    (   )    -     x");
}

TEST_F(PolicySteps, MultiStatePolicyKeepsItsStates) {
  const int ohio = FindState("OH").value();
  shell_.RevisionHeader.MultiStateRecord = 2;
  At(shell_.RevisionHeader.FirstOfState, ohio) = shell_.RevisionHeader.FirstOfState.back() = 3;
  texts_.StateCode = "OH";
  Run({AskRatingState}, "1");
  EXPECT_TRUE(texts_.IsMultiState() && policy_.States.Has(ohio));

  Rate(Crime);
  // With a coverage on the policy the change of state is refused, since its rating belongs to the
  // old state; the key for that message comes before F1. Clearing Crime below lifts the refusal.
  Run({AskRatingState}, "2" + Return + F1);
  EXPECT_THAT(machine_.Seen(), HasSubstr("You must Delete all Coverages"));
  table_[Crime] = {};
  // This file goes with a policy of several states, and turning to a single state has to remove
  // it.
  machine_.WriteFile("C:FGN00042", "");
  Run({AskRatingState}, "3" + Return + "2");
  EXPECT_THAT(machine_.Seen(), HasSubstr("Contains the States of\n\n\nOhio"));
  EXPECT_EQ(texts_.StateDescription, "Ohio(34)");
  EXPECT_FALSE(texts_.IsMultiState() || machine_.Files.Exists("C:FGN00042"));
}

TEST_F(PolicySteps, PolicyNumberKeepsTheOneBefore) {
  hand_off_.Flags.Set(Mode::AssignPolicyNumber);
  texts_.PolicyNumber = "OLD";
  // F1 at the status returns to the number, which is then accepted a second time. The number
  // before must stay OLD and not become the NEW just entered.
  Run({AssignPolicyNumber}, "NEW" + Return + F1 + Return + "4");
  EXPECT_EQ(TrimRight(texts_.PolicyNumber) + texts_.PreviousPolicyNumber, "NEWOLD");
  EXPECT_EQ(texts_.Status, PolicyStatus::Issue);
}

// The premium goes from 80 to 190, and section 10 is refused before 3 is taken.
TEST_F(PolicySteps, ManualCoverageIsProRatedInAnEndorsementOnly) {
  // At the return premium prompt Return alone accepts the offered figure. An empty RpApKeys means
  // that the prompt must not come up at all.
  const std::string keep_rp_ap = Return;
  const struct {
    TransactionCode Code;
    std::string RpApKeys;
    float RpAp;
    const char* Headings;
  } cases[] = {
      {TransactionCode::ContinuingEndorsement, keep_rp_ap, 36, "Premium     RP/AP    Section"},  // 8 + 110 x .25
      {TransactionCode::Cancellation, keep_rp_ap, 8, "Premium    Return    Section"},
      {TransactionCode::Reinstatement, keep_rp_ap, 8, "Premium        AP    Section"},
      {TransactionCode::FullTerm, "", 8, "Premium    Section"},  // Not asked.
  };
  for (const auto& test : cases) {
    HaveEndorsement();
    texts_.TransactionCode = test.Code;
    // Each round starts from totals of zero, so that the total below is this coverage's figure
    // alone. In the endorsement 8 + 27.5 = 35.5 is rounded to 36.
    policy_.RpAp[Slot::Total] = policy_.RpAp[Slot::ManuallyRated] = 0;
    // Seen collects everything since the test began, so the search for the prompt must start where
    // this round does.
    const std::size_t seen_before = machine_.Seen().size();
    const std::string keys = "1" + Return + "Boiler" + Return + "190" + Return + test.RpApKeys + "10" + Return + "3";
    Run({[](Shell& shell) { EditManualCoverages(shell.Screen, shell.Policy); }}, keys + Return + F2);
    EXPECT_EQ(policy_.Manual[0], (ManualCoverage{"Boiler", 190, test.RpAp, 3})) << test.Headings;
    EXPECT_EQ(policy_.RpAp[Slot::Total], test.RpAp) << test.Headings;
    EXPECT_THAT(machine_.ScreenRow(5), HasSubstr(test.Headings));
    const bool asked = machine_.Seen().find("Return/Additional", seen_before) != std::string::npos;
    EXPECT_EQ(asked, !test.RpApKeys.empty()) << test.Headings;
  }
}

TEST_F(PolicySteps, PrintOptionsSetTheRunMode) {
  Rate(Crime);
  const auto pass = [&](const std::string& keys) {
    Run({PolicyMenu, SetCoverageScope, AskWhatToPrint, SetRatingMode, FindFirstCoverage}, keys);
  };
  pass("6" + Return + "134" + F3 + "14" + F2 + F2);  // Delete mode takes back the first type and the screen.
  // Types 1 and 3 and the screen were chosen, then 1 and the screen taken back. Type 3 is bit 2,
  // as the bits count from 0.
  EXPECT_EQ(hand_off_.PrintSections, FlagWord{2});
  EXPECT_EQ(hand_off_.PrintDestination, PrintDestination::Printer);
  EXPECT_EQ(hand_off_.RunMode, RunMode::RateAndPrint);
  EXPECT_TRUE(table_[Crime].IsPending() && hand_off_.CoverageRow == 5);

  // Taking back the last type leaves nothing to print, so the run only rates.
  pass("6" + Return + F3 + "3" + F1 + F2);
  EXPECT_EQ(hand_off_.RunMode, RunMode::Rate);
  pass("2" + Return + F2);  // Print a Coverage, with no type chosen.
  // When printing is the whole purpose, having no type is taken as a step back, and the coverage
  // loses its pending mark.
  EXPECT_TRUE(shell_.Screen.Back());
  EXPECT_FALSE(table_[Crime].IsPending());
}

// Only the menu is asked here: an unattended print would read no keys and leave F2 unread.
TEST_F(PolicySteps, PrintMenuAfterACancellationOrWhenTotalsOnlyWereAskedFor) {
  struct Case {
    CoverageScope Scope;
    Mode Flag;
    const char* Why;
  };
  // Something is left to print, as a run without any type could pass over the menu for that reason
  // alone.
  hand_off_.PrintSections.Set(0);
  for (const auto& [scope, flag, why] : {Case{CoverageScope::AllCoverages, Mode::Cancel, "cancellation"},
                                         Case{CoverageScope::TotalsOnly, Mode::Cancel, "totals after a cancellation"},
                                         Case{CoverageScope::TotalsOnly, Mode::PrintTotalsOnly, "totals asked for"},
                                         Case{CoverageScope::AllCoverages, Mode::PrintCoverage, "one coverage"}}) {
    SCOPED_TRACE(why);
    hand_off_.CoverageScope = scope;
    hand_off_.Flags = {};
    hand_off_.Flags.Set(flag);
    Run({PrintPolicyAfterRating}, F2);
    EXPECT_THAT(machine_.ScreenText(), HasSubstr("Attach Memo"));
  }
  // Without a scope no policy pass has taken place, so the step must neither print nor read a key.
  hand_off_.CoverageScope = CoverageScope::None;
  Run({PrintPolicyAfterRating});
  EXPECT_THAT(machine_.ScreenText(), Not(HasSubstr("Please Standby")));
}

TEST_F(PolicySteps, MemoIsTakenFromTheAnswerAndKeptByF1) {
  hand_off_.CoverageScope = CoverageScope::AllCoverages;
  Run({PrintPolicyAfterRating}, "4" + std::string("Two warehouses") + Return + F2);
  EXPECT_EQ(policy_.Memo, "Two warehouses");
  // F1 gives up the new answer, so the memo stored before stays. The usual prompt has to be put
  // back on this way out too, or later questions would show the memo's.
  Run({PrintPolicyAfterRating}, "4" + F1 + F2);
  EXPECT_EQ(policy_.Memo, "Two warehouses");
  EXPECT_EQ(shell_.Screen.State.AnswerPrefix, "? ");
}

TEST_F(PolicySteps, ManuallyRatedCoveragesAreNotOfferedOnAZozadureDuvezaPolicy) {
  hand_off_.CoverageScope = CoverageScope::AllCoverages;
  texts_.PolicyTypeText = "bop";
  // The "5" is read but opens nothing, which leaves F2 to end the menu itself.
  Run({PrintPolicyAfterRating}, "5" + F2);
  EXPECT_TRUE(shell_.Screen.Done());
}

// PMF/Deviations goes to the family's row as soon as one of the family is on the policy.
TEST_F(PolicySteps, PropertyFamilyIsRatedUnderOneRow) {
  // The row depends on what is already on the policy and not just on the choice: the same Time
  // Element goes to row 1, 2 or 3 as OnPolicy varies. Choosing the policy level stays on row 0
  // only while none of the family is rated.
  const struct {
    Coverage Chosen;
    std::vector<Coverage> OnPolicy;
    int Row;
  } cases[] = {{TimeElement, {}, 2},
               {TimeElement, {BuildersRisk}, 3},
               {TimeElement, {Property, TimeElement}, 3},
               {TimeElement, {Property, BuildersRisk}, 1},
               {TimeElement, {TimeElement, BuildersRisk}, 2},
               {PolicyLevel, {}, 0},
               {PolicyLevel, {TimeElement}, 2},
               {PolicyLevel, {Property, TimeElement}, 3}};
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(CoverageName(test.Chosen)) + " with " + std::to_string(test.OnPolicy.size()));
    // Clears ratings and pending marks of the case before, either of which could decide the row or
    // satisfy the last check.
    for (const Coverage row : PropertyFamily) table_[row] = {};
    for (const Coverage row : test.OnPolicy) Rate(row);
    EXPECT_TRUE(TakeCoverage(shell_, test.Chosen));
    EXPECT_EQ(hand_off_.CoverageRow, test.Row);
    EXPECT_TRUE(table_[*CoverageOfRow(test.Row)].IsPending());
  }
}

TEST_F(PolicySteps, TargetCancellationKeepsTheMethodBeforeItAndOffersProRata) {
  HaveEndorsement();
  // 10/01/95 is 273 days into the 365: pro rata 1 - 273 / 365 = .252, short rate .252 x .9 = .227. Target keeps
  // short rate's largest factor, .95, so .960 is refused and Return takes the pro rata factor.
  Begin(Cancel, "100195" + std::string("2") + F1 + "4" + ".960" + Return + Return);
  EXPECT_THAT(machine_.Seen(), HasSubstr("Enter Short Rate Factor\n\n? .227"));
  EXPECT_THAT(machine_.Seen(), HasSubstr("Enter Target Factor\n\n? .252"));
  EXPECT_EQ(texts_.TermFactor, 0.252F);
  // Target is not recorded as a method. The one chosen before it stays with its mark, while the
  // factor is the one taken under Target.
  EXPECT_EQ(texts_.Method, CancellationMethod::ShortRate);
  EXPECT_EQ(texts_.MethodMark, " *S/R");
  EXPECT_EQ(policy_.Groups[Group::Crime].ProRataFactor, 0.252F);
}

TEST_F(PolicySteps, CoverageThatCannotBeRatedIsRefused) {
  // Three separate reasons: printing what was never rated, rating with a revision of the other
  // kind, and endorsing with a revision whose program cannot.
  const struct {
    Mode Action;
    RatingKind Rated;
    const char *Revision, *Program, *Message;
  } cases[] = {
      {Mode::PrintCoverage, RatingKind::None, "s01-95", "", "cannot print a Crime coverage"},
      {Mode::RequoteCoverage, RatingKind::NonSimplified, "s01-95", "", "a Non-Simplified coverage with a Simplified"},
      {Mode::Endorse, RatingKind::Simplified, "s01-95", "CRIME001.EXE", "Cancellations Option revision for Crime"},
  };
  for (const auto& test : cases) {
    hand_off_.Flags = {};
    hand_off_.Flags.Set(test.Action);
    table_[Crime].Rated = test.Rated;
    ListRevision(Crime, test.Revision, test.Program);
    machine_.Type(Return);
    // TakeCoverage stands first because the pending mark counts only after it has run.
    EXPECT_FALSE(TakeCoverage(shell_, Crime) || table_[Crime].IsPending());
    EXPECT_THAT(machine_.ScreenText(), HasSubstr(test.Message));
  }

  // The coverage's rating is Simplified while the policy level now has a Non-Simplified revision.
  // This refusal is for the policy level and leaves Crime pending, with the screen set to ask for
  // a policy revision next.
  ListRevision(PolicyLevel, "N01-95");
  machine_.Type(Return + Return);
  EXPECT_FALSE(TakeCoverage(shell_, Crime));
  EXPECT_THAT(machine_.ScreenText(), HasSubstr("to select a Simplified PMF Revision."));
  EXPECT_TRUE(table_[Crime].IsPending());
  EXPECT_EQ(shell_.Screen.Tables.MarkupText(Insert::ToSelect), "Policy");

  // That mark goes once the coverage is refused for its kind, or the next start would take it along.
  table_[Crime].Rated = RatingKind::Simplified;
  ListRevision(Crime, "N01-95");
  machine_.Type(Return);
  EXPECT_FALSE(TakeCoverage(shell_, Crime) || table_[Crime].IsPending());
  EXPECT_THAT(machine_.ScreenText(), HasSubstr("a Simplified coverage with a Non-Simplified revision"));
}

TEST_F(PolicySteps, WholePolicyPassLeavesOutWhatItCannotRate) {
  hand_off_.CoverageScope = CoverageScope::AllCoverages;
  // Crime gets a revision of the wrong kind and Glass none at all. The first is listed and left
  // out of the pass; the second stops the preparation, which counts as a failed launch.
  for (const Coverage row : {Property, Crime, Glass}) Rate(row);
  ListRevision(Property, "s01-95");
  ListRevision(Crime, "N01-95");
  Run({FindFirstCoverage, ListUnratableLines}, Return);
  EXPECT_EQ(machine_.ScreenRow(8), "     Crime                 N01-95  Non-Simplified   Simplified");

  Run({PrepareMarkedCoverages}, Return + Return);
  EXPECT_THAT(machine_.Seen(), HasSubstr("You must choose a Glass revision"));
  EXPECT_TRUE(shell_.Launch.Failed && shell_.Screen.Back());
  // The test never rated this row; it takes its revision as part of the property family.
  EXPECT_EQ(policy_.RevisionIds[BuildersRisk], "s01-95");
  EXPECT_EQ(table_[BuildersRisk].Status.Stored(), 5);
}

TEST_F(PolicySteps, CancellationLeavesOutALineWhoseRevisionCannotReadItsFiles) {
  hand_off_.CoverageScope = CoverageScope::AllCoverages;
  Rate(Crime);
  table_[Crime].Status.Set(CoverageStatus::SimplifiedEndorsable);
  ListRevision(Crime, "s01-95", "CRIME001.EXE");
  Run({FindFirstCoverage, ListUnratableLines});
  // Marked as endorsable or not, the coverage can be rated in an ordinary pass. Only the
  // cancellation below needs the files that this revision cannot read.
  EXPECT_TRUE(table_[Crime].IsPending());

  hand_off_.Flags.Set(Mode::Cancel);
  Run({FindFirstCoverage, ListUnratableLines}, Return);
  EXPECT_EQ(machine_.ScreenRow(8), "     Crime                 s01-95  Non-Endorsement  In Endorsement Option Format");
  // Crime was the only coverage, so once it is left out there is nothing to rate but the totals.
  EXPECT_EQ(hand_off_.CoverageScope, CoverageScope::TotalsOnly);
}

TEST_F(PolicySteps, DeletingACoverageTakesOnlyItsOwnFilesAndPremiums) {
  hand_off_.CoverageScope = CoverageScope::OneCoverage;
  for (const Coverage row : {PolicyLevel, Crime, CommercialAuto}) Rate(row);
  for (const std::string name : {"ANY00042", "ONY00042", "CNY00042", "ANY00043"}) machine_.WriteFile("C:" + name, "");
  // "7" asks for a deletion and "2" takes the second line offered. That is Commercial Auto, after
  // Crime, because the policy level is not offered.
  Run({SelectCoverage}, "72" + F2);
  EXPECT_THAT(machine_.Seen(), Not(HasSubstr("- PMF")));
  // ANY00043 belongs to another storage id, and CNY00042 to this policy but not to the deleted
  // coverage.
  EXPECT_THAT(machine_.Files.ListFiles("C:*.*"), ElementsAre("ANY00043", "CNY00042"));
  EXPECT_EQ(policy_.Annual[Slot::Total], 100);
  EXPECT_EQ(policy_.Groups[Group::Automobile].Status, ChangeStatus::OffPolicy);

  // Converting to the Simplified plan deletes too, and a damaged storage ID must not widen the names.
  hand_off_.StorageId = "?????";
  Rate(Crime, RatingKind::NonSimplified);
  policy_.Groups[Group::Crime].Adjustment = 50;
  Run({AskRatingPlan}, "21");
  EXPECT_FALSE(table_.Has(Crime));
  // The adjustment goes with its coverage; left behind, it would still count toward a coverage no
  // longer on the policy.
  EXPECT_EQ(policy_.Groups[Group::Crime].Adjustment, 0);
  EXPECT_TRUE(machine_.Files.Exists("C:CNY00042"));

  // An endorsement deletes nothing here: the coverage's own program, run by the operator, does it.
  hand_off_.Flags.Set(Mode::Endorse);
  // Starts from another mode, so that the change to Interactive below is the deletion's doing.
  hand_off_.RunMode = RunMode::Rate;
  Run({SelectCoverage}, "7" + Return + F2);
  EXPECT_THAT(machine_.Seen(), HasSubstr("Call line to delete entire"));
  EXPECT_EQ(hand_off_.RunMode, RunMode::Interactive);
}

}  // namespace
}  // namespace qv::shell
