// Whole runs: the states in turn, the follow-ups, the totals and the way back.
#include "common/layout.h"
#include "policystore/policy_file.h"
#include "workbench.h"

namespace qv::property {
namespace {

using enum Coverage;
using testing::AllOf;

// State numbers count from 0 in the order of StateAt. They are not the numbers printed after a
// state's name, which are 29 and 31 for these two.
constexpr int NewJersey = 30;
constexpr int NewYork = 32;

using StateRun = Workbench;

TEST_F(StateRun, EachStateFindsItselfInThePolicyFileAndTheTotalsAreTheirSum) {
  WriteLossCostFile(machine_.Files, "C:", {Filing("NJ", "010195", "NJ95"), Filing("NY", "010195", "NY95")});
  // New York is chosen before New Jersey, so it runs first and its summary becomes the first state
  // record. The run takes the states from the list in the header, in the order chosen.
  ASSERT_EQ(Begin(Mode::NewPolicyEntry, Item(1) + Item(2) + Item(1) + F2), "QNY.EEX");
  EXPECT_EQ(TextAt(FireRecord(1), 26, 6), "NYNJ  ");
  EXPECT_EQ(StoredPolicy().Texts.StateDescription, PadRight("New York(31)", 20));
  EXPECT_EQ(StoredPolicy().Coverages[Property].Revision.Record, 8);
  EXPECT_EQ(StoredPolicy().Coverages.MultiplierRecord(), 7);
  EXPECT_EQ(StoredHandOff().ReturnProgram, "MORDAK31.EXE");
  // While a state is out, the hand-off names this program as the one to return to, with the code
  // for a state's return. At the end of the run both are replaced, as checked further down.
  EXPECT_EQ(StoredHandOff().ActionCode, ActionCode::StateReturn);

  const auto rate = [](float fire, float income, float quake) {
    return [=](Policy& policy, Coverage) {
      // A state must be handed empty amounts. If New York's 100 were still there when New Jersey
      // starts, it would be added in twice.
      EXPECT_EQ(policy.Annual, PremiumSlots{});
      policy.Annual[Slot::Property] = policy.Annual[Slot::PropertyFirst] = fire;
      policy.Annual[Slot::TimeElement] = income;
      policy.Annual[Slot::PropertyEarthquake] = quake;
    };
  };
  ASSERT_EQ(Rate(rate(100, 30, 7)), "QNJ.EEX");
  EXPECT_EQ(StoredPolicy().Texts.StateCode, "NJ");
  // New Jersey's filing comes first in the file and is record 6; New York's was 7. The multiplier
  // has to change along with the state.
  EXPECT_EQ(StoredPolicy().Coverages.MultiplierRecord(), 6);
  ASSERT_EQ(Rate(rate(60, 0, 2), F2 + F2), Shell);

  // 160 + 30 is 60 short of the minimum, which the first line carries.
  EXPECT_THAT(machine_.Seen(), AllOf(Shows("2 - New York 130.00 s95 01/01/95 s95 01/01/95"),
                                     Shows("1 - Property $220.00M"), Shows("2 - Time Element $30.00")));
  const Policy policy = StoredPolicy();
  EXPECT_EQ(policy.Texts.StateCode, "++");
  // The total is 160 for property and 30 for time element. The earthquake amounts of 7 and 2 are
  // added up in their own slot but are not counted again in the total.
  EXPECT_EQ(policy.Annual[Slot::Total], 190);
  EXPECT_EQ(policy.Annual[Slot::PropertyEarthquake], 9);
  EXPECT_EQ(policy.Groups[Group::Property].Adjustment, 60);
  EXPECT_EQ(policy.Groups[Group::Property].Status, ChangeStatus::OnPolicy);
  EXPECT_TRUE(policy.States.Has(NewJersey) && policy.States.Has(NewYork));
  EXPECT_EQ(StoredHandOff().ActionCode, ActionCode::MultiState);
  EXPECT_EQ(StoredHandOff().ReturnProgram, Shell);

  const std::string header = FireRecord(1), totals = FireRecord(2), state = FireRecord(3);
  EXPECT_EQ(header.substr(0, 25), std::string("\x70\x17"
                                              "FGN00001   \0\2\4\0"
                                              "31      ",
                                              25));
  EXPECT_EQ(TextAt(header, 26, 110), Blanks(110));  // The run is over.
  // New York's word lies at 134 + 2 x 33 = 200. Property is row 1, so its bit is 2.
  EXPECT_EQ(Int16At(header, 134 + 2 * (NewYork + 1)), 2);
  EXPECT_EQ(Int16At(totals, 3), 99);
  // The amounts are singles of four bytes from position 5 on, with the grand total first. The
  // thirteenth, at 5 + 48 = 53, is property's: 100 + 60.
  EXPECT_EQ(SingleAt(totals, 5 + 4 * 12), 160);
  EXPECT_EQ(TextAt(totals, 437, 2), "++");
  EXPECT_EQ(state.substr(0, 4), std::string("\xD5\x17\x1F\0", 4));
  EXPECT_EQ(SingleAt(state, 5), 130);
  // These are the ten bytes for property. The second and third are revision record 8, low byte
  // first, and the word 3 at position 259 is the status.
  EXPECT_EQ(TextAt(state, 255, 10), std::string("\2\x08\0\2\3\0\1\0\0\1", 10));
  EXPECT_EQ(TextAt(state, 371, 6), "s95   ");
  // The word after the description, at position 459, is the state's number plus one: 32 + 1 = 33,
  // or 21 in hexadecimal.
  EXPECT_EQ(TextAt(state, 437, 36), std::string("NYNew York(31)        \x21\0NY95     LO1", 36));
  EXPECT_EQ(SingleAt(state, 473), 7);
  EXPECT_EQ(Int16At(state, 511), 2);
}

TEST_F(StateRun, APolicyOfOneStateBecomesItsFirstStateAndLosesNothing) {
  // The fields below are filled so that the comparison of the whole file, byte for byte, shows up
  // anything lost when the policy is turned into one with a state summary.
  policy_.Texts.RatingPlan = RatingPlan::Simplified;
  policy_.Texts.TransactionCode = TransactionCode::ContinuingEndorsement;
  policy_.Texts.ProducerCode = "P1";
  policy_.Texts.InsuredAddress.City = policy_.Texts.ProducerAddress.City = "Albany";
  policy_.States.Set(NewYork);
  policy_.Memo = Repeat('m', 100);
  policy_.Names.Company = "Example Mutual";
  policy_.Manual[3] = {"Boiler", 70, 7, 1, 5};
  policy_.Coverages[GeneralLiability] = {.Rated = RatingKind::Simplified, .Revision = {10, 1}, .ChangeMark = 1};
  policy_.Coverages.AutoAlternative = {300, 2};
  policy_.Coverages.GarageAlternative = {301, 3};
  for (float amount = 1; const Slot slot : {Slot::GeneralLiability, Slot::ManuallyRated, Slot::AllSections,
                                            Slot::Further, Slot::FireFee}) {
    policy_.Annual[slot] = 100 * amount;
    // The amount goes up only after it is stored, so the five slots get 100 to 500 a year and
    // changes of 1 to 5.
    policy_.RpAp[slot] = amount++;
  }

  ASSERT_EQ(Begin(Mode::SavePolicy, ""), Shell);
  EXPECT_EQ(machine_.ReadFile("C:RGN00001"), EncodePolicy(policy_, "00001", office_.Firm));
  ASSERT_EQ(StoredStates().size(), 1U);
  EXPECT_EQ(StoredStates()[0].StateCode, "NY");
  // Only the general liability premium of 100 counts towards the state. The other four slots do
  // not belong to a state's total.
  EXPECT_EQ(StoredStates()[0].Annual[Slot::Total], 100);
  EXPECT_EQ(Int16At(FireRecord(1), 134 + 2 * (NewYork + 1)), 1 << 7);
}

TEST_F(StateRun, WhatAStatesProgramLeavesBehindTheAmountsIsKept) {
  policy_.Texts.TransactionCode = TransactionCode::NewEndorsement;
  Begin(Mode::Endorse, Item(1) + Item(1) + F2);
  // Records 5 and 6 hold the extra amounts of the two sides.
  constexpr std::array Tails{4 * 128 + 19, 5 * 128 + 125};
  std::string bytes = machine_.ReadFile("C:RGN00001");
  // The file is changed between the start and the return, as a state's own program might do.
  // Storing the policy afterwards must carry these bytes over instead of writing the records
  // afresh.
  for (const int position : Tails) PutInt16(bytes, position, 5);
  machine_.WriteFile("C:RGN00001", bytes);

  ASSERT_EQ(Resume(F2 + F2), Shell);
  for (const int position : Tails) EXPECT_EQ(Int16At(machine_.ReadFile("C:RGN00001"), position), 5) << position;
}

TEST_F(StateRun, ASectionThatIsOffThePolicyLosesItsAdjustments) {
  policy_.Groups[Group::Automobile] = policy_.Groups[Group::Garage] = {100, 40, 30, 1, 5};
  ASSERT_EQ(Begin(Mode::RequoteCoverage, F2), Shell);
  // Both groups start out alike and both are off the policy. Automobile keeps its minimum of 100
  // but loses the adjustment, the prior adjustment and the last amount. Garage changes in its
  // status alone.
  EXPECT_EQ(StoredPolicy().Groups[Group::Automobile], (CoverageGroup{100, 0, 0, 1, 0, ChangeStatus::OffPolicy}));
  EXPECT_EQ(StoredPolicy().Groups[Group::Garage], (CoverageGroup{100, 40, 30, 1, 5, ChangeStatus::OffPolicy}));
}

TEST_F(StateRun, AStateThatRatesNothingIsDropped) {
  Begin(Mode::NewPolicyEntry, Item(1) + Item(1) + F2);
  // Resume brings the state back unrated, which drops it, and the keys then start it once more.
  // The first summary stays in its place in the file with its number set to 0, and the one state
  // counted is from the second start.
  ASSERT_EQ(Resume(Item(1) + F2), "QNJ.EEX");
  EXPECT_EQ(Int16At(FireRecord(3), 1), 0);
  EXPECT_EQ(StoredStates().size(), 1U);
}

TEST_F(StateRun, ANewEndorsementForgetsTheLastOnesChanges) {
  RateBothStates(Property, 200, 100);
  policy_.Texts.TransactionCode = TransactionCode::NewEndorsement;
  policy_.Texts.TermFactor = 0.5F;
  const auto endorse = [&](int state, float premium, float change) {
    Begin(Mode::Endorse, Item(1) + Item(state) + F2);
    const auto rate = [&](Policy& policy, Coverage) {
      policy.Annual[Slot::Property] = premium;
      // The change is added to what the state is handed, so a change left over from the last
      // endorsement would show up in the sum.
      policy.RpAp[Slot::Property] += change;
    };
    EXPECT_EQ(Rate(rate, F2 + F2), Shell);
    // Begin starts from policy_, so the stored result has to be taken over for the next call to
    // continue the same endorsement.
    policy_ = StoredPolicy();
  };

  // Falling to 225 leaves 25 to make up, for half a year: 12.5, rounded down.
  endorse(1, 125, -38);
  EXPECT_THAT(machine_.Seen(), Shows("1 - Property $250.00M -$26.00"));
  endorse(2, 110, 5);
  // The second state adds to the first within one endorsement: -38 + 5. The 12 for the minimum is
  // not part of this slot.
  EXPECT_EQ(policy_.RpAp[Slot::Property], -33);

  // With the mark taken off, the next endorsement counts as new. Both earlier changes are cleared,
  // New Jersey's too, although only New York is run again.
  policy_.Coverages[Property].ChangeMark = 0;
  endorse(2, 120, 5);
  EXPECT_EQ(policy_.RpAp[Slot::Property], 5);
  EXPECT_EQ(StoredStates()[0].Coverages[Property].ChangeMark, 0);
}

TEST_F(StateRun, ARequoteRunsEveryLineAndItsFollowUp) {
  RateBothStates(Property, 100, 100);
  RateBothStates(Crime, 70, 80);
  // The two states come to 200, which is 50 below the minimum of 250.
  ASSERT_EQ(policy_.Groups[Group::Property].Adjustment, 50);
  MarkWholePolicy();

  ASSERT_EQ(Begin(Mode::RequotePolicy, "", RunMode::RateAndPrint), "QNJ.EEX");
  // The states are only rated at this point. The print mode goes to the follow-up, so nothing is
  // printed before the line is complete.
  EXPECT_EQ(StoredHandOff().RunMode, RunMode::Rate);
  ASSERT_EQ(Rate(300), "QNY.EEX");
  ASSERT_EQ(Rate(100), "BLANKET.EXE");
  EXPECT_EQ(StoredHandOff().RunMode, RunMode::RateAndPrint);
  ASSERT_EQ(Resume(), "CRIME0NJ.EEX");
  // New Jersey is handed its own 70 and not the policy's 150 for both states.
  EXPECT_EQ(StoredPolicy().Annual[Slot::Crime], 70);
  ASSERT_EQ(Rate(10), "CRIME0NY.EEX");
  ASSERT_EQ(Rate(20), "CRIMES.EXE");
  ASSERT_EQ(Resume(), Shell);

  EXPECT_THAT(machine_.ReadFile("W:QV.PRT"),
              AllOf(Shows("Total Property Premium $400.00"), Shows("Total Crime Premium $30.00")));
}

TEST_F(StateRun, ACancellationLeavesLiabilityToItsFollowUp) {
  RateBothStates(Property, 100, 50);
  RateBothStates(GeneralLiability, 500, 500);
  policy_.Texts.TransactionCode = TransactionCode::Cancellation;
  policy_.Texts.TermFactor = 0.5F;
  MarkWholePolicy();

  // The change is worked out from the premium each state is handed, 100 and 50, so the halves add
  // up to 75.
  const auto cancel = [](Policy& policy, Coverage) { policy.RpAp[Slot::Property] = policy.Annual[Slot::Property] / 2; };
  ASSERT_EQ(Begin(Mode::Cancel, "", RunMode::Rate), "QNJ.EEX");
  ASSERT_EQ(Rate(cancel), "QNY.EEX");
  // The run goes from the last property state straight to the liability follow-up. Neither the
  // blanket program nor a liability program for a single state is started.
  ASSERT_EQ(Rate(cancel), "LIABS.EXE");
  ASSERT_EQ(Resume(), Shell);
  EXPECT_EQ(StoredPolicy().RpAp[Slot::Property], 75);
}

TEST_F(StateRun, ALiabilityCancellationWhoseFollowUpIsGivenUpIsStillPrinted) {
  RateBothStates(Property, 100, 50);
  RateBothStates(GeneralLiability, 500, 500);
  policy_.Texts.TransactionCode = TransactionCode::Cancellation;
  MarkWholePolicy();
  // With the program gone, the run asks for its disk, and the F1 given with the last rating
  // declines. Printing must still go ahead.
  machine_.Files.Remove("C:LIABS.EXE");

  ASSERT_EQ(Begin(Mode::Cancel, "", RunMode::RateAndPrint), "QNJ.EEX");
  ASSERT_EQ(Rate(100), "QNY.EEX");
  ASSERT_EQ(Rate(50, F1), Shell);
  // No state is run for the cancellation: the liability totals are the two states' 500 each, as they stood.
  EXPECT_THAT(machine_.Seen(), Shows("Please load the Multi-state General Liability disk"));
  EXPECT_THAT(machine_.ReadFile("W:QV.PRT"),
              AllOf(Shows("Total Property Premium $150.00"), Shows("Total General Liability Premium $1000.00")));
}

TEST_F(StateRun, WithTheSectionMinimumsOffAStateRunDropsTheAdjustments) {
  office_.Record.MinimumPremiumSwitch = 0;
  // The file holds zeros apart from two words. The minimums of 100 set below therefore fall to 0
  // for crime and garage when it is read.
  std::string minimums(128, '\0');
  PutInt16(minimums, 76, 250);
  PutInt16(minimums, 114, 7);  // handed on to the next program
  machine_.WriteFile("C:MINIMUMS", minimums);
  policy_.Coverages[Crime].Rated = RatingKind::Simplified;
  policy_.Annual[Slot::Crime] = 150;
  policy_.Groups[Group::Crime] = policy_.Groups[Group::Garage] = {100, 40, 30, 1, 5};

  RateBothStates(Property, 100, 50);
  // Crime stays above its minimum, so only the minimums being off clear its prior adjustment and RP/AP. Garage keeps
  // its amounts and takes commercial automobile's minimum.
  EXPECT_EQ(policy_.Groups[Group::Crime], (CoverageGroup{0, 0, 0, 1, 0, ChangeStatus::OnPolicy}));
  EXPECT_EQ(policy_.Groups[Group::Garage], (CoverageGroup{0, 40, 30, 1, 5, ChangeStatus::OffPolicy}));
  EXPECT_EQ(StoredHandOff().PrintCaptureMark, 7);
}

TEST_F(StateRun, StatesWithoutAParameterFileKeepTheMinimums) {
  // The minimums are read by way of the parameter file that a revision names. With no name in any
  // record, the policy's own 300 has to stand and must not be overwritten with zero or the usual
  // 250.
  for (RevisionRecord& record : revisions_) record.Names[NameColumn::SimplifiedDataFile1].clear();
  policy_.Groups[Group::Property].MinimumPremium = 300;
  RateBothStates(Property, 100, 50);
  EXPECT_EQ(policy_.Groups[Group::Property].MinimumPremium, 300);
  EXPECT_EQ(policy_.Groups[Group::Property].Adjustment, 150);  // 300 - (100 + 50)
}

TEST_F(StateRun, ARenewalWithoutARevisionStartsNothing) {
  RateBothStates(Property, 100, 50);
  // New Jersey still has its property revision. The renewal must look at all the states before it
  // starts one, or New Jersey would be renewed alone.
  std::erase_if(revisions_, [](const RevisionRecord& record) { return record.Family == "NY" && record.Row == 1; });
  MarkWholePolicy();
  EXPECT_EQ(Begin(Mode::RenewPolicy, Return, RunMode::Rate), Shell);
  EXPECT_THAT(machine_.Seen(), Shows("There are no eligible revisions for New York Property."));
  // The premium and the minimum are as before, so the refusal came before anything was cleared or
  // recalculated.
  EXPECT_EQ(StoredPolicy().Annual[Slot::Property], 150);
  EXPECT_EQ(StoredPolicy().Groups[Group::Property].MinimumPremium, 250);
}

TEST_F(StateRun, AStartThatIsGivenUpLeavesNoTraceOfTheState) {
  machine_.Files.Remove("C:QNJ.EEX");
  // At the prompt for the disk, Return tries again and F1 gives up on New Jersey. The run then
  // goes on to New York and does not end.
  ASSERT_EQ(Begin(Mode::NewPolicyEntry, Item(1) + Item(1) + Item(2) + F2 + Return + F1), "QNY.EEX");
  EXPECT_THAT(machine_.Seen(), Shows("Please load the Property - New Jersey(29) disk"));
  ASSERT_EQ(Rate(300, F2 + F2), Shell);
  ASSERT_EQ(StoredStates().size(), 1U);
  EXPECT_FALSE(StoredPolicy().States.Has(NewJersey));
}

TEST_F(StateRun, NoHandOffMakesItSpin) {
  policy_.Texts.StateCode = "TX";
  // The loops pair three return codes with rows that may be negative, zero or past the end of the
  // tables, and with a state the policy does not have. No keys are supplied. Each start must still
  // end in the shell or in the workers' compensation program.
  for (const int code : {14, 15, 16}) {
    for (const int row : {-3, 0, 1, 7, 9, 11, 56}) {
      for (const Mode action : {Mode::SavePolicy, Mode::Cancel, Mode::RenewPolicy, Mode::PrintEntirePolicy}) {
        hand_off_.ActionCode = static_cast<ActionCode>(code);
        hand_off_.CoverageRow = static_cast<std::int16_t>(row);
        hand_off_.ListPosition = static_cast<std::int16_t>(row);
        EXPECT_THAT(Begin(action, "", RunMode::Rate), testing::AnyOf(Shell, "N74WK.EXE")) << code << ' ' << row;
      }
    }
  }
}

TEST_F(StateRun, WorkersCompensationBringsItsOwnTotal) {
  RateBothStates(Property, 200, 100);
  policy_.Texts.TransactionCode = TransactionCode::NewEndorsement;
  // This line has no state menu, so item 9 starts its program at once, and a single F2 is enough
  // to leave afterwards.
  ASSERT_EQ(Begin(Mode::Endorse, Item(9)), "N74WK.EXE");
  const auto rate = [](Policy& policy, Coverage line) {
    policy.Coverages[line].Rated = RatingKind::Ferrowind;
    policy.Annual[Slot::WorkersCompensation] = 40;
  };
  ASSERT_EQ(Rate(rate, F2), Shell);
  // The total at position 5 is 200 + 100 for the property states plus the 40 the program brought
  // back.
  EXPECT_EQ(SingleAt(FireRecord(2), 5), 340);
  EXPECT_EQ(StoredPolicy().Coverages[WorkersCompensation].Rated, RatingKind::Ferrowind);
  EXPECT_EQ(StoredPolicy().Coverages[WorkersCompensation].ChangeMark, 1);
}

TEST_F(StateRun, ASummaryOfNoStateIsPassedOver) {
  RateBothStates(Property, 200, 100);
  std::string stray = FireRecord(3);
  // This is a copy of New Jersey's summary under a number that belongs to no state. If it were
  // counted, property would come to 550 and not 200 + 150.
  PutInt16(stray, 459, 53);
  machine_.WriteFile("C:FGN00001", machine_.ReadFile("C:FGN00001") + stray);
  Begin(Mode::RequoteCoverage, Item(1) + Item(2) + F2);
  ASSERT_EQ(Rate(150, F2 + F2), Shell);
  EXPECT_EQ(StoredPolicy().Annual[Slot::Property], 350);
}

TEST_F(StateRun, TheLineMenuLeavesThePackageRowAndAFullTermForgetsItsChanges) {
  RateBothStates(Property, 200, 100);
  policy_.Coverages[PolicyLevel].Revision = {.Record = 42, .Position = 3};
  policy_.Coverages[Property].ChangeMark = 1;
  // F2 leaves the line menu without running a state, so this shows what opening and closing the
  // menu does by itself.
  ASSERT_EQ(Begin(Mode::RequoteCoverage, F2), Shell);
  EXPECT_EQ(StoredPolicy().Coverages[PolicyLevel].Revision, (RevisionChoice{.Record = 42, .Position = 3}));
  // Still marked, the property section would read as changed.
  EXPECT_EQ(StoredPolicy().Groups[Group::Property].Status, ChangeStatus::OnPolicy);
}

TEST_F(StateRun, ALineThatNoStateRatesComesBackOnlyStarted) {
  RateBothStates(Property, 200, 100);
  // Inland marine, row 4, is rated nowhere: its status in the totals (record 2) lies at 245 + 10 x 4 + 4 = 289.
  std::string fire = machine_.ReadFile("C:FGN00001");
  // Positions count from 1, so the first record's size plus 289 is position 289 of the second
  // record.
  PutInt16(fire, FireRecordSize + 289, 3);
  machine_.WriteFile("C:FGN00001", fire);

  ASSERT_EQ(Begin(Mode::RequoteCoverage, F2), Shell);
  const std::string stored = machine_.ReadFile("C:RGN00001");
  int coverages = 0;
  // The coverage record is found by the number in its first word, since its place depends on the
  // records before it. Positions start at 1, which leaves 0 free to mean that it was not found.
  for (int at = 1; at < Length(stored) && coverages == 0; at += 128) {
    if (Int16At(stored, at) == 18210) coverages = at;
  }
  ASSERT_NE(coverages, 0);
  // Row 4's status in the policy file's coverage record: 3 + 10 x 4 + 4 = 47.
  EXPECT_EQ(Int16At(stored, coverages + 46), 1);
}

using HandOver = Workbench;

TEST_F(HandOver, TheFirstMultiStateRecordNamesTheFollowUpsBlankOrNot) {
  revisions_.front().Names[NameColumn::CrimeProgram].clear();
  // The second record names a program that does exist. If the search went on past the blank in the
  // first record, CRIMES2.EXE would be started and no disk asked for.
  revisions_.insert(revisions_.begin() + 1, {.Family = "++", .Names = {{"", "", "CRIMES2.EXE"}}});
  machine_.WriteFile("C:CRIMES2.EXE", "");
  Begin(Mode::NewPolicyEntry, Item(5) + Item(1) + F2);
  EXPECT_EQ(Rate(70, F1 + F2 + F2), Shell);
  EXPECT_THAT(machine_.Seen(), Shows("Please load the Multi-state Crime disk"));
}

TEST_F(HandOver, TheOutsideHostIsGivenCommands) {
  machine_.Environment.Set("VESKERR", "1");
  machine_.WriteFile("W:KXH", "RUN EARLIER\r\n");
  EXPECT_EQ(Begin(Mode::RenewCoverage, Item(1) + Item(1) + F2), Ended);
  // Under the outside host the run ends itself and leaves the next program as a command, added
  // after what the file already holds.
  EXPECT_EQ(machine_.ReadFile("W:KXH"), "RUN EARLIER\r\nRUN QNJ.EEX\r\n");

  // A missing program is given up on any key.
  machine_.Files.Remove("C:QNY.EEX");
  // New York is chosen and its program is missing. The Return that would try again elsewhere gives
  // up here. F2 then leaves the states, and item 9 hands workers' compensation over as a batch
  // command.
  EXPECT_EQ(Rate(100, Item(2) + F2 + Return + F2 + Item(9)), Ended);
  EXPECT_EQ(machine_.ReadFile("W:KXH"), "BATCH QVLOAD.KX WCLOAD2\r\n");

  EXPECT_EQ(Resume(F1), Ended);
  EXPECT_EQ(machine_.ReadFile("W:KXH"), "RUN TALVEN31.EXE\r\n");
  EXPECT_EQ(StoredHandOff().CoverageScope, CoverageScope::None);
}

TEST_F(HandOver, AStartIsLoggedAndToldToTheKeyRecorder) {
  // The recorder does nothing itself; only the command left in it matters. The machine keeps its
  // address, so it has to live as long as the runs below.
  struct : KeyRecorder {
    void Serve() override {}
    void Leave() override {}
  } recorder;
  machine_.Residents.KeyRecorder = &recorder;
  Begin(Mode::RequoteCoverage, Item(5) + Item(2) + F2);
  // The command carries the line's number and the state's letters. The crime follow-up belongs to
  // no single state and has CW in their place.
  EXPECT_THAT(recorder.Command, testing::ElementsAreArray(std::string("35NY2 ")));
  EXPECT_THAT(machine_.ReadFile("W:QVLOG"), Shows("16 5"));
  ASSERT_EQ(Rate(100), "CRIMES.EXE");
  EXPECT_THAT(recorder.Command, testing::ElementsAreArray(std::string("35CW2 ")));
  EXPECT_EQ(StoredHandOff().RunMode, RunMode::Rate);
}

TEST_F(HandOver, AnUnknownCodeGoesBackToTheShellThatTheBatchFileNames) {
  // Without this record the shell's name has to come from the batch file. It is found there in
  // small letters behind another command and with an argument after it.
  std::erase_if(revisions_, [](const RevisionRecord& record) { return record.Id == "QV"; });
  machine_.WriteFile("C:QV.BAT", "echo off\r\ntalven31.exe %1\r\n");
  hand_off_.ActionCode = ActionCode::None;
  EXPECT_EQ(Begin(Mode::Endorse, Return), Shell);
  EXPECT_THAT(machine_.Seen(), Shows("INVALID RETURN CODE 0 OR INVALID O% SET"));

  machine_.WriteFile("C:KX.EXE", "");
  // Once KX.EXE is there, the same return is written as a command for the host and the run ends.
  // The name keeps the small letters of the batch file.
  EXPECT_EQ(Resume(Return), Ended);
  EXPECT_EQ(machine_.ReadFile("W:KXH"), "RUN talven31.EXE\r\n");
}

TEST_F(HandOver, ANonSimplifiedPolicyIsRefused) {
  policy_.Texts.RatingPlan = RatingPlan::NonSimplified;
  EXPECT_EQ(Begin(Mode::NewPolicyEntry, Return), Shell);
  EXPECT_THAT(machine_.Seen(), Shows("You can't rate Multi-state on a Non-Simplified policy."));
}

TEST_F(HandOver, ADiskThatIsNotReadyIsTriedAgainAndOtherErrorsEndTheRun) {
  Begin(Mode::NewPolicyEntry, Item(1) + Item(1) + F2);
  machine_.Files.Watch([failed = false](FileOperation, std::string_view name) mutable {
    // The exchange is reached only for the fire file. It notes the first failure, so the error is
    // thrown once and the second try succeeds.
    if (name.ends_with("FGN00001") && !std::exchange(failed, true)) throw RunError(ErrorNumber::DiskNotReady);
  });
  machine_.Files.Remove("C:MINIMUMS");
  // The first Return tries the disk again. The run then gets as far as the missing MINIMUMS file,
  // error 53, which is not tried again: the second Return ends the program.
  EXPECT_EQ(Resume(Return + Return), Ended);
  EXPECT_THAT(machine_.Seen(), AllOf(Shows("Error code FS 71 / 3000"), Shows("Error code FS 53 / 600")));

  machine_.Environment.Set("QVD", "");
  EXPECT_EQ(Resume(Return), Ended);
  EXPECT_THAT(machine_.Seen(), Shows("Quorvanta not initialized"));
}

}  // namespace
}  // namespace qv::property
