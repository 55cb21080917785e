/*
 * Checks how rating revisions are listed by coverage row, how one is chosen for a policy, and how
 * loss cost revisions are filtered and picked. The list and choice tests give revisions as short
 * rows, which ListOf turns into numbered records and a RevisionList; a choosing function then
 * fills a CoverageTable. A choice holds a record number and a position, so it has meaning only
 * together with its list, and IdOf turns it back into an ID for comparison. The other tests pass
 * dates, program names, filings or a login file straight to the function they check.
 */
#include <gmock/gmock.h>

#include "policystore/loss_cost_revisions.h"
#include "policystore/revision_choice.h"
#include "support/revision_fixtures.h"
#include "support/test_machine.h"

namespace qv {
namespace {

using enum Coverage;

// The default date lies before the April 1997 lookup day, so a revision given without a date is in
// effect, and two of them tie on date.
struct Listed {
  Coverage Row;
  std::string Id;
  std::string Date = "01/01/95";
};

// Records are numbered from 2 in the order given, because the size is already 1 when the first
// gets its number. Later tests count on this: "t1", second in its list, is record 3. Number 0
// stays free for an entry that is not there. The predicate accepts whatever it is asked, so it
// drops no revision.
RevisionList ListOf(const std::vector<Listed>& revisions) {
  std::vector<RevisionRecord> records;
  for (const Listed& listed : revisions) {
    records.push_back(Revision("NY", listed.Row, listed.Id, listed.Date));
    records.back().Number = static_cast<std::int16_t>(records.size() + 1);
  }
  return BuildRevisionList(records, {}, [](auto&&...) { return true; });
}

// A choice that names nothing comes out as an empty string, which the tests compare with where no
// revision is expected.
std::string IdOf(const RevisionList& list, Coverage row, RevisionChoice choice) {
  return TrimRight(list.Chosen(row, choice).Id);
}

// Revisions dated up to and including 1 April 1997 are in effect, and those of the simplified
// plan, whose IDs start with "s" here, go before others. Tests that need other terms change a
// copy.
const RevisionTerms April97{.LookupDay = DateNumber("04/01/97"), .Plan = RatingPlan::Simplified};

// Positions count from 0, so position 1 is "s2" in each row of the family. Rows 12 and -1 must
// neither stop the build nor take the place of an entry.
TEST(RevisionList, GivesPropertysRevisionsToItsFamilyAndPassesOverUnknownRows) {
  const RevisionList list = ListOf({{Property, "s1"}, {Property, "s2"}, {Coverage{12}, "bad"}, {Coverage{-1}, "bad"}});
  for (const Coverage row : PropertyFamily) EXPECT_EQ(IdOf(list, row, list.ChoiceOf(row, 1)), "s2");
  // Property has positions 0 and 1, and no record is numbered 9. Such a choice gives an entry with
  // record 0 and does not read past the row.
  EXPECT_EQ(list.Chosen(Property, {.Record = 9, .Position = 3}).Record, 0);
}

// Time element and builders' risk have property's revisions only where another coverage's follow them.
TEST(RevisionList, CopiesPropertysRevisionsWhereAnotherCoverageFollowsThem) {
  // The third case mixes both rules: time element keeps its own "t1" and "t2", while builders'
  // risk, with nothing of its own, takes property's "s1".
  const struct {
    const char* Case;
    std::vector<Listed> Revisions;
    std::array<std::string, 3> Family;  // the IDs of the three rows
  } cases[] = {
      {"property last", {{Crime, "s9"}, {Property, "s1"}, {Property, "s2"}}, {"s1 s2", "", ""}},
      {"crime after", {{Property, "s1"}, {Property, "s2"}, {Crime, "s9"}}, {"s1 s2", "s1 s2", "s1 s2"}},
      {"own revisions",
       {{Property, "s1"}, {TimeElement, "t1"}, {TimeElement, "t2"}, {Crime, "s9"}},
       {"s1", "t1 t2", "s1"}},
  };
  for (const auto& [name, revisions, family] : cases) {
    const RevisionList list = ListOf(revisions);
    for (std::size_t index = 0; index < family.size(); ++index) {
      std::string ids;
      // Joining the IDs lets one string check their number, order and content. An empty row gives
      // an empty string.
      for (const RevisionEntry& entry : list[PropertyFamily.at(index)])
        ids += (ids.empty() ? "" : " ") + TrimRight(entry.Id);
      EXPECT_EQ(ids, family.at(index)) << name << ", row " << index + 1;
    }
  }
}

// One limit is 98 entries for a row, the other 135 for the list. A single property revision takes
// up three entries with its copies, so 98 crime revisions make 101 and fit, while the 99th is
// dropped by the row's limit.
TEST(RevisionList, IsCutShortAtEitherLimit) {
  const auto list_of = [](std::size_t property, std::size_t crime) {
    std::vector<Listed> revisions(property, {Property, "s"});
    revisions.insert(revisions.end(), crime, {Crime, "s"});
    return ListOf(revisions);
  };
  EXPECT_FALSE(list_of(1, 98).CutShort);
  EXPECT_TRUE(list_of(1, 99).CutShort);
  EXPECT_EQ(list_of(1, 99)[Crime].size(), 98U);
  // 3 x 40 entries leave room for 15; with 50 the second copy itself stops at 135.
  EXPECT_EQ(list_of(40, 20)[Crime].size(), 15U);
  // Property and time element use 100 of the 135 entries, which leaves 35 for builders' risk and
  // none for crime.
  EXPECT_EQ(list_of(50, 1)[BuildersRisk].size(), 35U);
  EXPECT_TRUE(list_of(50, 1)[Crime].empty());
}

// The lookup day itself counts: "s2" of 04/01/97 is taken and "s3" of the next day is not. A year
// of 50 is not read as 1950, or that revision would be in effect. Plan outranks date, so "s1" of
// 1995 beats "N2" of 1996; within a plan the later date wins.
TEST(RevisionChoice, TakesTheRevisionInEffect) {
  const struct {
    const char* Rule;
    std::vector<Listed> Revisions;
    std::string Chosen;
  } cases[] = {
      {"latest up to the day", {{Crime, "s1"}, {Crime, "s2", "04/01/97"}, {Crime, "s3", "04/02/97"}}, "s2"},
      {"first of equal dates", {{Crime, "s1"}, {Crime, "s2"}}, "s1"},
      {"none in effect", {{Crime, "s1", "01/01/03"}, {Crime, "s2", "01/01/50"}}, ""},
      {"own plan before a later date", {{Crime, "s1"}, {Crime, "N2", "01/01/96"}}, "s1"},
      {"other plan when there is no own", {{Crime, "N1"}, {Crime, "N2", "01/01/96"}}, "N2"},
      {"PMF by letter, then by date",
       {{PolicyLevel, "N1", "01/01/97"},
        {PolicyLevel, "s1"},
        {PolicyLevel, "s2", "01/01/96"},
        {PolicyLevel, "N2", "02/01/97"}},
       "s2"},
      {"only runnable compensation", {{WorkersCompensation, "C1"}, {WorkersCompensation, "R2", "01/01/96"}}, "C1"},
  };
  for (const auto& [rule, revisions, chosen] : cases) {
    const RevisionList list = ListOf(revisions);
    CoverageTable table;
    ChooseRevisions(list, April97, {}, table);
    // The revisions of a case share one coverage, so the first of them tells which row to look at.
    EXPECT_EQ(IdOf(list, revisions[0].Row, table[revisions[0].Row].Revision), chosen) << rule;
  }
}

// Keep holds a rated coverage to the ID it was rated with. Builders' risk is looked up by
// property's ID, so it stays with "s1" although "s2" of 1996 is in effect. Crime's "s1" is not
// listed, and it ends without a choice instead of moving to "s2". Glass is not rated, so its ID is
// ignored and it is chosen afresh.
TEST(RevisionChoice, KeepsWhatARatedCoverageWasRatedWith) {
  const RevisionList list =
      ListOf({{PolicyLevel, "s1"}, {Property, "s1"}, {Property, "s2", "01/01/96"}, {Crime, "s2"}, {Glass, "s2"}});
  CoverageTable table;
  table[BuildersRisk].Rated = table[Crime].Rated = RatingKind::Simplified;
  ByCoverage<std::string> ids;
  // The padding to six characters must not keep the ID from matching a listed "s1".
  ids[Property] = ids[Crime] = ids[Glass] = "s1    ";
  RevisionTerms terms = April97;
  terms.Keep = true;

  ChooseRevisions(list, terms, ids, table);
  EXPECT_EQ(IdOf(list, BuildersRisk, table[BuildersRisk].Revision), "s1");
  EXPECT_EQ(table[Crime].Revision, RevisionChoice{});  // No longer installed.
  EXPECT_EQ(IdOf(list, Glass, table[Glass].Revision), "s2");
  EXPECT_EQ(table[PolicyLevel].Revision, RevisionChoice{});

  // A state that joins a multi-state policy has no PMF revision to keep, unless its PMF row was rated.
  ChooseStateRevisions(list, terms, ids, table);
  EXPECT_EQ(IdOf(list, PolicyLevel, table[PolicyLevel].Revision), "s1");
  // The row has no ID in ids, so once it counts as rated there is nothing to find. The table still
  // holds "s1" from the call before, so this also shows that an old choice is cleared.
  table[PolicyLevel].Rated = RatingKind::Simplified;
  ChooseStateRevisions(list, terms, ids, table);
  EXPECT_EQ(table[PolicyLevel].Revision, RevisionChoice{});
}

// The family is rated with property's revision. Time element's position there would name "t1" (record 3), and builders'
// risk's, with nothing listed, no entry at all.
TEST(RevisionChoice, ThePropertyFamilyNamesPropertysRevisionWhereverItIsListed) {
  const RevisionList own = ListOf({{Property, "s1"}, {TimeElement, "t1"}, {TimeElement, "t2"}, {Crime, "s9"}});
  const RevisionList none = ListOf({{Crime, "s9"}, {Property, "s1"}});
  for (const RevisionList* list : {&own, &none}) {
    CoverageTable table;
    ChooseStateRevisions(*list, April97, {}, table);
    // Property's record is 2 in the first list and 3 in the second. Both other rows must lead to
    // it, whether they list revisions of their own, copies or nothing.
    const std::int16_t record = table[Property].Revision.Record;
    for (const Coverage row : {TimeElement, BuildersRisk}) {
      const std::string listing = TrimRight(list->Chosen(row, table[row].Revision).Id) + " of record " +
                                  std::to_string(list->Chosen(row, table[row].Revision).Record);
      EXPECT_EQ(listing, "s1 of record " + std::to_string(record)) << RowNumber(row);
      EXPECT_EQ(table[row].Revision.Record, record);
    }
  }
  // Where the row holds property's copies, the position is property's.
  CoverageTable table;
  ChooseStateRevisions(own, April97, {}, table);
  EXPECT_EQ(table[BuildersRisk].Revision, table[Property].Revision);
  // Time element lists its own revisions, where property's position would point at the wrong one,
  // so its choice carries the record alone.
  EXPECT_EQ(table[TimeElement].Revision, (RevisionChoice{.Record = table[Property].Revision.Record}));
}

// IDs that start with "F" are facility revisions. A new policy gets "N1", with "F2", the later of
// the two, as its alternative. A renewal last rated with "F1" gets the two the other way round.
// Where nothing but "F1" is listed, a new policy has it in both places, but a policy that is
// neither new nor a renewal has it as the alternative alone.
TEST(RevisionChoice, HoldsFacilityRevisionsAsTheAlternative) {
  const std::vector<Listed> both{{Garage, "N1"}, {Garage, "F1"}, {Garage, "F2", "01/01/96"}};
  const std::vector<Listed> facility_only{{Garage, "F1"}};
  const struct {
    std::vector<Listed> Revisions;
    bool IsNew, IsRenewal;
    std::string RatedId, Chosen, Alternative;
  } cases[] = {{both, true, false, "", "N1", "F2"},
               {both, false, true, "F1", "F2", "N1"},
               {facility_only, true, false, "", "F1", "F1"},
               {facility_only, false, false, "", "", "F1"}};
  for (const auto& each : cases) {
    const RevisionList list = ListOf(each.Revisions);
    RevisionTerms terms = April97;
    terms.IsNewPolicy = each.IsNew;
    terms.IsRenewal = each.IsRenewal;
    ByCoverage<std::string> ids;
    ids[Garage] = each.RatedId;
    CoverageTable table;
    ChooseRevisions(list, terms, ids, table);
    EXPECT_EQ(IdOf(list, Garage, table[Garage].Revision) + '/' + IdOf(list, Garage, table.GarageAlternative),
              each.Chosen + '/' + each.Alternative);
  }
}

// Three different dates show where the lookup day came from. By inception date, the last argument
// decides between the inception date and the stored lookup date. By endorsement date, the
// effective date is used even with that argument true, and Keep is off.
TEST(RevisionChoice, AnEndorsementKeepsItsRevisionsUnlessItIsRatedByItsOwnDate) {
  const PolicyTexts texts{.InceptionDate = "04/01/97", .RevisionLookupDate = "03/01/97", .EffectiveDate = "10/01/97"};
  HandOff hand_off{.RateDateBasis = RateDateBasis::InceptionDate};
  hand_off.Flags.Set(Mode::Endorse);
  EXPECT_TRUE(TermsOfRevisionChoice(hand_off, texts, false).Keep);
  EXPECT_EQ(TermsOfRevisionChoice(hand_off, texts, false).LookupDay, DateNumber("04/01/97"));
  EXPECT_EQ(TermsOfRevisionChoice(hand_off, texts, true).LookupDay, DateNumber("03/01/97"));

  hand_off.RateDateBasis = RateDateBasis::EndorsementDate;
  EXPECT_FALSE(TermsOfRevisionChoice(hand_off, texts, true).Keep);
  EXPECT_EQ(TermsOfRevisionChoice(hand_off, texts, true).LookupDay, DateNumber("10/01/97"));
}

// The name cannot be read without the coverage: .EEX has the option for crime but lacks it for
// glass, where .PEX has it, and AUTNY001 has it for garage but not for commercial auto. OUTISO01
// lacks it although it begins like OUTNY001.
TEST(EndorsementOption, IsToldFromTheProgramsName) {
  constexpr auto Old = RatingKind::NonSimplified;
  constexpr auto New = RatingKind::Simplified;
  const struct {
    Coverage Row;
    RatingKind Kind;
    const char *With, *Without;
  } cases[] = {
      {Crime, Old, "CRIME001.EEX", "CRIME001.EXE"},           {CommercialAuto, Old, "OUTNY001.EXE", "AUTNY001.EXE"},
      {CommercialAuto, Old, "OUTNY001.EXE", "OUTISO01.EXE"},  {Garage, Old, "AUTNY001.EXE", "GARNHG01.EXE"},
      {BuildersRisk, New, "QROPERTY.EXE", "PROPERTY.EEX"},    {InlandMarine, New, "MARINE01.EXE", "INLAND01.EEX"},
      {Crime, New, "CRIME001.EEX", "CRIME001.PEX"},           {Glass, New, "GLASS001.PEX", "GLASS001.EEX"},
      {GeneralLiability, New, "LIABILTY.EXE", "GENLIAB1.EEX"}};
  for (const auto& [row, kind, with, without] : cases) {
    EXPECT_TRUE(HasEndorsementOption(row, kind, with)) << with;
    EXPECT_FALSE(HasEndorsementOption(row, kind, without)) << without;
  }
  EXPECT_FALSE(HasEndorsementOption(WorkersCompensation, Old, "WORKERS1.EEX"));
}

// The three August filings are not eligible, each for one character of its code; any of them would
// otherwise be the latest by 10/15/93. Of the July filings "ALL" is chosen, neither the first nor
// the last listed. A requote stays with "OLD" although later revisions are in effect. "GONE" is
// not listed, so the date decides and gives "NEXT".
TEST(LossCostChoice, GoesByDateOrByTheNameThePolicyWasRatedWith) {
  const auto revisions =
      EligibleLossCostRevisions({Filing("NY", "010193", "OLD"), Filing("NY", "070193", "OWN", "2O1"),
                                 Filing("NY", "070193", "ALL"), Filing("NY", "070193", "LATE", "2O1"),
                                 Filing("NY", "080193", "TYPE", "1O1"), Filing("NY", "080193", "STATUS", "LX1"),
                                 Filing("NY", "080193", "COMPANY", "LO2"), Filing("NY", "010194", "NEXT")},
                                0, "O", 2);
  const auto choose = [&](Mode action, const std::string& rated_with, const char* inception) {
    ModeFlags flags;
    flags.Set(action);
    // The name fills nine characters and the code follows it. Without the padding the code would
    // run into a shorter name.
    const auto chosen = ChooseLossCostRevision(revisions, flags, PadRight(rated_with, 9) + "LO1", inception);
    return chosen ? FirstWord(chosen->Name) : "";
  };
  EXPECT_EQ(choose(Mode::NewPolicy, "", "05/15/93"), "OLD");
  EXPECT_EQ(choose(Mode::RenewPolicy, "OLD", "10/15/93"), "ALL");
  EXPECT_EQ(choose(Mode::RequotePolicy, "OLD", "10/15/93"), "OLD");
  EXPECT_EQ(choose(Mode::RequotePolicy, "GONE", "01/01/94"), "NEXT");
  EXPECT_EQ(choose(Mode::NewPolicy, "", "12/31/92"), "");
}

// Without a login file the status is "O". Once there is one, the whole name must match, apart from
// case and trailing blanks, or the status is empty: "PA" is just the start of a name, "X" is a
// status, and "CUT" is a line without one.
TEST(LossCostLogin, IsLookedUpOnTheProgramDrive) {
  TestMachine machine;
  EXPECT_EQ(ReadLossCostStatus(machine.Files, "W:", "PAT"), "O");
  machine.WriteFile("W:LSTISO00.LOG", "lee,O\r\nPat,X\r\nCUT");
  EXPECT_EQ(ReadLossCostStatus(machine.Files, "W:", "PAT   "), "X");
  for (const char* stranger : {"X", "PA", "CUT", ""}) EXPECT_EQ(ReadLossCostStatus(machine.Files, "W:", stranger), "");
}

}  // namespace
}  // namespace qv
