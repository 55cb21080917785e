/*
 * Exercises the rules for entering general liability lines, mostly on a shared state built afresh
 * for each test. A test fills in the tables and statuses that a rule reads, calls the rule and
 * looks at the state it leaves. Lines lie in one index numbered from 1, each with its subline and
 * status; the statuses of the sublines and of the policy follow from them once they are
 * recomputed. The last two tests also need a simulated machine, whose files are written before
 * they are opened.
 */
#include "glentry/rules.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <tuple>

#include "common/text.h"
#include "glentry/class_code.h"
#include "glentry/line_choice.h"
#include "glentry/statuses.h"
#include "glentry/territories.h"
#include "glrating/library/session.h"
#include "policystore/gl_line_records.h"
#include "screen/line_input.h"
#include "support/test_machine.h"

namespace qv::glentry {
namespace {

using testing::ElementsAre;
using enum gl::LineStatus;

// Holds the shared state and helpers that fill and read its line index. The state lasts for one
// test, not for one case of a loop, so tests that loop over cases reset what they change.
class Entry : public testing::Test {
 protected:
  void AddLine(Subline subline, LineStatus status) {
    // The count is raised first, so the first line gets number 1 and row 0 of the index stays
    // unused.
    const std::int16_t number = ++state.PolicyIntegers.HighestLine;
    state.LineIndex[number] = {.LineRecord = number, .Subline = subline, .Status = status};
  }
  std::vector<LineStatus> Statuses() const {
    std::vector<LineStatus> statuses;
    for (int line = 1; line <= state.PolicyIntegers.HighestLine; ++line)
      statuses.push_back(state.LineIndex[line].Status);
    return statuses;
  }

  // The order of these three members matters: members are initialised as declared, and each of the
  // two references is bound through the member above it.
  std::unique_ptr<GlSharedState> block = std::make_unique<GlSharedState>();
  GlSharedState& state = *block;
  // Refers into PolicyIntegers, so assigning to it changes what the rules read, and resetting
  // PolicyIntegers clears it too.
  gl::BySubline<LineStatus>& sublines = state.PolicyIntegers.SublineStatus;
};

TEST_F(Entry, BoroughsEndAtTheirEdges) {
  const std::pair<int, std::string_view> cases[] = {
      {137, "Manhattan"}, {138, ""}, {139, ""},      {140, "Brooklyn"}, {161, "Brooklyn"}, {162, "Queens"},
      {179, "Queens"},    {180, ""}, {181, "Bronx"}, {198, "Bronx"},    {199, "Richmond"}, {200, ""}};
  // Both ends of a borough are tried with their neighbours. Brooklyn runs straight into Queens at
  // 162, while 138, 139 and 180 lie in gaps and give an empty name.
  for (const auto& [territory, name] : cases) EXPECT_EQ(BoroughName(territory), name) << territory;
}

TEST_F(Entry, AClassTakesTheFormCodeOfTheFirstRangeThatHoldsIt) {
  using enum gl::FormCode;
  // The third and fourth ranges overlap, so their order counts: 55000 is met first in the third
  // and becomes Manufacturing, while 65000 lies only in the fourth.
  state.CodeRanges = {{{{10000, 19999}, {40000, 49999}, {50000, 59999}, {50000, 69999}, {90000, 99999}}}};
  // 55000 lies in the third range and the fourth; 20000 and 100000 in none, which is the same as the second.
  const std::pair<float, gl::FormCode> cases[] = {
      {10000, Mercantile},    {19999, Mercantile}, {20000, Miscellaneous}, {45000, Miscellaneous},
      {55000, Manufacturing}, {65000, Buildings},  {99999, Contracting},   {100000, Miscellaneous}};
  for (const auto& [code, form] : cases) EXPECT_EQ(CodeRangeIndex(code, state.CodeRanges), form) << code;
}

TEST_F(Entry, TheSearchFindsAPatternWhateverTheCaseOfItsLetters) {
  const std::tuple<std::string_view, std::string_view, int> cases[] = {
      {"Roofing contractors", "ROOF", 1},
      {"Roofing contractors", "ing", 5},  // R-o-o-f-i: "ing" starts at 5
      {"Tin roofs", "ROOF", 5},
      {"Roof", "ROOFING", 0},
      {"Roofing", "", 1},
      {"", "", 0}};
  // Positions count from 1, which leaves 0 to mean not found. An empty pattern is found at 1 in a
  // text that has characters, but not in an empty one.
  for (const auto& [text, pattern, position] : cases) EXPECT_EQ(SearchNoCase(text, pattern), position) << pattern;
}

TEST_F(Entry, OwnersAndContractorsIsWrittenAlone) {
  using enum gl::Subline;
  const std::tuple<gl::Subline, Flags<gl::Subline>, bool> cases[] = {{Premises, {}, true},
                                                                     {Premises, {Products}, true},
                                                                     {Products, {OwnersContractors}, false},
                                                                     {OwnersContractors, {}, true},
                                                                     {OwnersContractors, {OwnersContractors}, true},
                                                                     {OwnersContractors, {Premises}, false},
                                                                     {OwnersContractors, {Products}, false}};
  // The rule works in both directions: owners and contractors in the set closes products, and
  // premises or products in the set closes owners and contractors. Its own presence in the set
  // does not close it.
  for (const auto& [subline, chosen, open] : cases) {
    EXPECT_EQ(IsSublineOpen(subline, chosen), open) << static_cast<int>(subline) << " " << chosen.Stored();
  }
}

TEST_F(Entry, TheTargetFactorScalesTheSublinesPremiumToWhatTheTargetLeavesThem) {
  // The sublines' 1000 already contains the present factor, which is why that factor is multiplied
  // in again: at .5, a target of 3100 leaves them 3000, three times as much, and so needs 1.5.
  const gl::PremiumTotals premium{.Sublines = 1000, .Miscellaneous = 100};
  EXPECT_EQ(TargetFactor(premium, 0.5F, 1100), 0.5F);    // (1100 - 100) x .5 / 1000
  EXPECT_EQ(TargetFactor(premium, 0.5F, 3100), 1.5F);    // (3100 - 100) x .5 / 1000
  EXPECT_EQ(TargetFactor(premium, 1.25F, 900), 1.0F);    // (900 - 100) x 1.25 / 1000
  EXPECT_EQ(TargetFactor(premium, 1, 1000.6F), 0.901F);  // .9006, to three decimals
  // Without subline premium there is nothing to scale and the division would be by zero; the
  // largest float is the answer instead.
  EXPECT_EQ(TargetFactor({.Miscellaneous = 100}, 1, 500), std::numeric_limits<float>::max());
}

TEST_F(Entry, OnlyTheClassesRatedByCountKeepAHundredInTheFirstChain) {
  const std::pair<float, float> cases[] = {{27111, 100}, {27112, 100}, {27113, 1'000'000}, {16291, 1'000'000}};
  // 27113 lies right beside the two codes that keep 100, so a range drawn one code too wide fails
  // here.
  for (const auto& [code, threshold] : cases) EXPECT_EQ(ExposureThreshold(code), threshold) << code;
}

TEST_F(Entry, ASublineCountsTheLinesInForceAndNoOthers) {
  for (const LineStatus status : {FullTerm, Deleted, Rated, DeletedEarlier, None}) AddLine(Subline::Premises, status);
  AddLine(Subline::Products, Added);
  EXPECT_THAT(LinesInForce(state, Subline::Premises), ElementsAre(1, 3));
  EXPECT_THAT(LinesInForce(state, Subline::OwnersContractors), ElementsAre());
  EXPECT_EQ(CountLinesInForce(state), 3);
  RecountLines(state);
  EXPECT_EQ(state.SublineMinimumTable[Subline::Premises].LineCount, 2);
  EXPECT_EQ(state.SublineMinimumTable[Subline::Products].LineCount, 1);
}

TEST_F(Entry, ADeletedLineTakesItsStatusFromTheTableAndIsReinstatedByItsOwn) {
  state.StatusTransitionTable.WhenDeleted[Unchanged] = Deleted;
  state.StatusTransitionTable.WhenDeleted[Added] = None;
  AddLine(Subline::Products, Unchanged);
  AddLine(Subline::Products, Added);
  sublines[Subline::Products] = Rated;
  ClassLine line;
  line.BatchIntegers = {.LineNumber = 1, .Subline = Subline::Products};
  // The premiums start above zero so that the clearing on deletion can be seen.
  line.PremiumChain.Premium.Premium = line.PremiumChain.Minimum.Premium = line.PremiumChain.Second.Premium = 50;

  MarkLineDeleted(state, line);
  line.BatchIntegers.LineNumber = 2;
  MarkLineDeleted(state, line);
  EXPECT_THAT(Statuses(), ElementsAre(Deleted, None));
  EXPECT_EQ(line.PremiumChain.Premium.Premium + line.PremiumChain.Minimum.Premium + line.PremiumChain.Second.Premium,
            0);

  // Deleted this time it comes back unchanged; deleted by an earlier transaction, it is reinstated.
  state.LineIndex[2].Status = DeletedEarlier;
  for (const int number : {1, 2}) {
    line.BatchIntegers.LineNumber = static_cast<std::int16_t>(number);
    MarkLineReinstated(state, line);
  }
  EXPECT_THAT(Statuses(), ElementsAre(Unchanged, Reinstated));
  EXPECT_EQ(sublines[Subline::Products], Unchanged);
}

// Two negative factors would multiply to a positive .2 and the mark of an override would be lost,
// so the sign has to be settled apart from the magnitude.
TEST_F(Entry, TwoOverriddenFactorsLeaveTheProductsNegative) {
  std::ranges::fill(state.RmfFactors, 1.0F);
  // These two are added, not multiplied: their departures from 1 sum up, so .9 and .9 give .8 and
  // not .81.
  state.RmfFactors[gl::rmf::Experience] = state.RmfFactors[gl::rmf::Schedule] = 0.9F;
  state.RmfFactors[gl::rmf::Option] = state.RmfFactors[gl::rmf::Deviation] = -0.5F;
  state.JudgmentFactors = FlagWord::All();
  // The minimum takes only the factors named here, .5 x .5 = .25, and leaves out the .8 of
  // experience and schedule; the judgment flags take in all of them and so give the same .2 as the
  // product.
  state.MinimumFactors = {gl::rmf::Option, gl::rmf::Deviation};

  FactorProducts(state);

  EXPECT_EQ(state.RmfFactors[gl::rmf::Product], -0.2F);  // .5 x (.9 + .9 - 1) x .5
  EXPECT_EQ(state.PremiumSummary.JudgmentModification, -0.2F);
  EXPECT_EQ(state.PremiumSummary.MinimumModification, -0.25F);
}

TEST_F(Entry, TheOptionAndDeviationFactorsAreTakenAgainUnlessTheOperatorsStand) {
  // Option and suboption together pick the option factor, at [2][3]; the basis factor is picked by
  // the kind of policy and the option, at [0][2].
  state.PolicyIntegers.RatingOption = 2;
  state.PolicyIntegers.SubOption = 3;
  state.OptionFactorTable[2][3] = 0.85F;
  state.FixedOptionSwitch = gl::PolicyType::Package;
  state.BasisFactorTable[0][2] = 1.1F;  // the package column
  // The two factors before, whether the deviation is the basis factor, whether overrides go: the two after and the
  // product, the other factors being 1.
  struct Case {
    float Option, Deviation;
    bool BasisFactorInRmf, Force;
    float OptionAfter, DeviationAfter, Product;
  };
  const Case cases[] = {
      {1, 1, true, false, 0.85F, 1.1F, 0.935F},      // .85 x 1.1
      {-0.9F, 1, true, false, -0.9F, 1.1F, -0.99F},  // the operator's -.9 stands: -.9 x 1.1
      {-0.9F, 1, true, true, 0.85F, 1.1F, 0.935F},
      {1, 1.1F, false, false, 0.85F, 1, 0.85F},  // the basis factor lies in the chain instead
  };
  for (const Case& c : cases) {
    // The refresh writes into the array it reads, so without this each case would start from the
    // results of the one before.
    std::ranges::fill(state.RmfFactors, 1.0F);
    state.RmfFactors[gl::rmf::Option] = c.Option;
    state.RmfFactors[gl::rmf::Deviation] = c.Deviation;
    state.BasisFactorInRmf = c.BasisFactorInRmf;
    state.ForceRecompute = c.Force;

    // A negative factor stands unless ForceRecompute is set. Where the basis factor lies in the
    // chain, an earlier 1.1 has to go back to 1 here, or it would be counted twice.
    RefreshOptionFactors(state);

    EXPECT_EQ(state.RmfFactors[gl::rmf::Option], c.OptionAfter) << "case " << &c - cases;
    EXPECT_EQ(state.RmfFactors[gl::rmf::Deviation], c.DeviationAfter) << "case " << &c - cases;
    EXPECT_EQ(state.RmfFactors[gl::rmf::Product], c.Product) << "case " << &c - cases;
  }
}

TEST_F(Entry, OptionalItemsExcludeTheirRivalsAndMultiply) {
  FlagWord items;
  // The order matters: 1 drives out 0, and 7, chosen last, drives out 8, while 6 is no rival to
  // the others and stays.
  for (const int item : {0, 1, 6, 8, 7}) ChooseOptionalItem(items, item);
  EXPECT_EQ(items, (FlagWord{1, 6, 7}));

  gl::PolicyFactorIntegers factors{.Items = {{900, 950, 500, 0, 0, 0, 930}}};
  MultiplyOptionalItems(items, factors);
  // Factors are held in thousandths, and .8835 rounds to 884. Item 1 counts for premises only and
  // item 6 for both; item 7, which is given no factor here, leaves both as they are.
  EXPECT_EQ(factors.PremisesFactor, 884);  // .95 x .93 = .8835
  EXPECT_EQ(factors.ProductsFactor, 930);
}

TEST_F(Entry, ADeletedSublineComesBackWithoutTheLinesDeletedBefore) {
  sublines = {{Unchanged, Unchanged, None}};
  AddLine(Subline::Premises, Unchanged);
  AddLine(Subline::Products, Unchanged);
  AddLine(Subline::Premises, DeletedEarlier);

  // Only the first call finds something to delete. By the second, premises is already deleted, and
  // owners and contractors has not been in force at all.
  EXPECT_TRUE(DeleteSubline(state, Subline::Premises));
  EXPECT_FALSE(DeleteSubline(state, Subline::Premises));
  EXPECT_FALSE(DeleteSubline(state, Subline::OwnersContractors));
  RecomputeStatuses(state);
  EXPECT_THAT(Statuses(), ElementsAre(Deleted, Unchanged, DeletedEarlier));
  // The recomputation has to stop at the highest line, 3; the row after it stays blank.
  EXPECT_EQ(state.LineIndex[4], gl::LineIndexRow{});
  EXPECT_EQ(state.PolicyIntegers.Status, Rated);

  RestoreSubline(state, Subline::Premises);
  RecomputeStatuses(state);
  EXPECT_THAT(Statuses(), ElementsAre(Unchanged, Unchanged, DeletedEarlier));
  EXPECT_EQ(state.PolicyIntegers.Status, Unchanged);
  EXPECT_EQ(state.SublineMinimumTable[Subline::Premises].LineCount, 1);
}

TEST_F(Entry, ASublineHasChangedExactlyWhenOneOfItsLinesHas) {
  // Both statuses contradict the lines below them: premises has an added line and becomes Rated,
  // products has only an unchanged one and goes back to Unchanged.
  sublines = {{Unchanged, Rated, None}};
  AddLine(Subline::Premises, Added);
  AddLine(Subline::Products, Unchanged);
  RecomputeStatuses(state);
  EXPECT_THAT(sublines.Elements, ElementsAre(Rated, Unchanged, None));
}

TEST_F(Entry, EnteringLinesOpensASublineAsTheTransactionHasIt) {
  // Premises before, products before, whether the transaction is full term: the two statuses after.
  struct Case {
    LineStatus Premises, Products;
    bool FullTermTransaction;
    LineStatus PremisesAfter, ProductsAfter;
  };
  const Case cases[] = {
      {None, None, false, Added, None},             // the products subline has no line
      {Unchanged, Rated, false, Unchanged, Rated},  // in force already: as it was
      {Deleted, None, false, Rated, None},          // deleted, with a line in force again: changed
      {DeletedEarlier, None, false, Rated, None},
      {None, Unchanged, true, FullTerm, Unchanged},
  };
  for (const Case& c : cases) {
    // The reset comes before AddLine and the subline statuses because both write into
    // PolicyIntegers; without it the line numbers would grow from case to case.
    state.PolicyIntegers = {};
    state.LineIndex = {};
    state.PolicyTexts.SublineRevision = {};
    AddLine(Subline::Premises, Added);
    sublines = {{c.Premises, c.Products, None}};
    state.TransactionKind = c.FullTermTransaction ? TransactionCode::FullTerm : TransactionCode::NewEndorsement;
    state.ProgramNames.Revision = "GL 071997";

    OpenSubline(state, Subline::Premises);
    OpenSubline(state, Subline::Products);
    EXPECT_THAT(sublines.Elements, ElementsAre(c.PremisesAfter, c.ProductsAfter, None)) << int(c.Premises);
    // The subline takes only the end of the program's revision: GL 071997 gives 071997.
    EXPECT_EQ(state.PolicyTexts.SublineRevision[Subline::Premises].Text(), "071997") << int(c.Premises);
    // Products has no line in these cases, so its revision stays blank even where its status is
    // Rated or Unchanged.
    EXPECT_TRUE(IsBlank(state.PolicyTexts.SublineRevision[Subline::Products])) << int(c.Premises);
  }
}

TEST_F(Entry, ANewLinesStatusFollowsTheBitsOfTheFreshRatesSwitch) {
  // ABS(NOT s) + 1, where NOT s is -s - 1: -1 gives 0 + 1, 0 gives 1 + 1, 1 gives 2 + 1, 3 gives 4 + 1.
  const std::pair<std::int8_t, LineStatus> cases[] = {{-1, FullTerm}, {0, Added}, {1, Reinstated}, {3, Rated}};
  // The switch is not a plain yes or no: -1 and 1 are both nonzero, yet one gives FullTerm and the
  // other Reinstated.
  for (const auto& [value, status] : cases) EXPECT_EQ(NewLineStatus(value), status) << int{value};
}

TEST_F(Entry, OnlyTheSwitchAtThreeKeepsTheMinimumChoiceOfARatedSubline) {
  EXPECT_FALSE(AsksMinimumChoice(3, Rated));
  // Each row changes one half of the pair 3 and Rated, and that is enough for the question to be
  // asked.
  const std::pair<std::int8_t, LineStatus> asked[] = {{3, Unchanged}, {3, None}, {-1, Rated}, {0, Rated}, {1, Rated}};
  for (const auto& [value, status] : asked) EXPECT_TRUE(AsksMinimumChoice(value, status)) << int{value};
}

TEST_F(Entry, ARecalculationDropsTheDeductiblesThatTakeNoTableFactors) {
  using enum gl::DeductibleKind;
  state.LimitTables[Subline::Premises] = {
      .Kind = Both, .Basis = gl::BasisWithoutTable, .Factors = {{0.1F, 0.1F, 0.1F}}};
  state.LimitTables[Subline::Products] = {.Kind = BodilyInjury, .Basis = 2};
  DropDeductiblesWithoutTable(state);
  EXPECT_EQ(state.LimitTables[Subline::Premises].Kind, None);
  // Dropping a deductible resets its kind and leaves the factors in the record, so Kind has to be
  // looked at before they are used.
  EXPECT_EQ(state.LimitTables[Subline::Premises].Factors[1], 0.1F);
  EXPECT_EQ(state.LimitTables[Subline::Products].Kind, BodilyInjury);
}

TEST_F(Entry, TheLinesToReinstateAreTheDeletedOnes) {
  for (const LineStatus status : {None, FullTerm, Added, Reinstated, Unchanged, Rated, Deleted, DeletedEarlier}) {
    // The comparison leans on the order of the statuses, in which Deleted and DeletedEarlier come
    // last.
    EXPECT_EQ(IsListed(ListKind::Deleted, status), status >= Deleted) << static_cast<int>(status);
    // A line deleted in this transaction is in both lists; one deleted earlier is only among those
    // to reinstate.
    EXPECT_EQ(IsListed(ListKind::InUse, status), status != None && status != DeletedEarlier)
        << static_cast<int>(status);
  }
}

TEST_F(Entry, TheTerritoryListGetsTerserAsItGrows) {
  // Two columns of fifteen places: entries 0 to 14 lie on rows 8 to 22 at column 1, and entries 15
  // to 29 on the same rows at column 41.
  for (int entry = 0; entry < 30; ++entry) {
    state.PickPositions[entry] =
        static_cast<std::int16_t>(ScreenPosition{8 + entry % 15, 1 + entry / 15 * 40}.Packed());
    state.TerritoryPickTexts[entry] = {.Code = "001", .Name = "Town"};
  }
  // Ten items of three rows use up places 0 to 29, so the answer needs this one more place below
  // the second column.
  state.PickPositions[30] = static_cast<std::int16_t>(ScreenPosition{23, 41}.Packed());
  const auto menu = [&](std::int16_t count) {
    state.TerritoryPickRanges[Subline::Premises].RowCount = count;
    return TerritoryMenu(state, Subline::Premises);
  };

  EXPECT_EQ(menu(10).Items[0], "Territory Code 001\rTown\r");
  EXPECT_EQ(
      menu(10).Positions,
      (std::vector<ScreenPosition>{
          {8, 1}, {11, 1}, {14, 1}, {17, 1}, {20, 1}, {8, 41}, {11, 41}, {14, 41}, {17, 41}, {20, 41}, {23, 41}}));
  EXPECT_EQ(menu(13).Items[0], "Territory Code 001\rTown");
  EXPECT_EQ(menu(13).Positions[8], (ScreenPosition{8, 41}));  // The eighth item ends below the first column.
  EXPECT_EQ(menu(14).Items[0], "001 Town");
  // One-line items fill rows 8 to 21, and the answer, the last position, comes on row 22.
  EXPECT_EQ(menu(14).Positions.back(), (ScreenPosition{22, 1}));
}

TEST_F(Entry, TheTerritoryListTurnsToItsSecondColumnWhereTheFirstRunsOut) {
  // A first column of ten places, rows 8 to 17; places 10 to 14 are left empty.
  for (int line = 0; line < 10; ++line) {
    state.PickPositions[line] = static_cast<std::int16_t>(ScreenPosition{8 + line, 1}.Packed());
    state.PickPositions[15 + line] = static_cast<std::int16_t>(ScreenPosition{8 + line, 41}.Packed());
  }
  for (int row = 0; row < 14; ++row) state.TerritoryPickTexts[row] = {.Code = "001", .Name = "Town"};
  state.TerritoryPickRanges[Subline::Premises].RowCount = 14;

  // Fourteen one-line items: ten in the first column, the eleventh where place 10 would come before place 9, so at
  // place 15; then places 16 to 18, and the answer at place 19.
  const FieldRow menu = TerritoryMenu(state, Subline::Premises);
  EXPECT_EQ(menu.Positions[9], (ScreenPosition{17, 1}));
  // Four items are left after the first ten, and the fifth position is the answer's.
  EXPECT_THAT(std::vector(menu.Positions.begin() + 10, menu.Positions.end()),
              ElementsAre(ScreenPosition{8, 41}, ScreenPosition{9, 41}, ScreenPosition{10, 41}, ScreenPosition{11, 41},
                          ScreenPosition{12, 41}));
}

TEST_F(Entry, ASublineOfOneTerritoryGivesItToALineUnlessWalkedBackPast) {
  state.TerritoryPickTexts[5] = {.Code = "999", .Name = "Entire", .Detail = "State"};
  // The ranges point into one table of rows shared by the sublines, so choice 1 of products means
  // row 5 and not row 1.
  state.TerritoryPickRanges[Subline::Products] = {.FirstRow = 5, .RowCount = 1};
  state.LineFileName = "W:GNY00001";
  state.ScreenTables.Pack({});
  TestMachine machine;
  // The file is written before it is opened for the hand-over, and the hand-over is in place
  // before the session is built on the machine.
  machine.WriteFile(state.LineFileName, gl::BlankRecord());
  machine.Received = gl::MakeHandOver(state, machine.Files.Open(state.LineFileName, OpenMode::Random), {});
  gl::Session session(machine, "PBA");
  const OpenLine line(session, 0);
  line.Integers.Subline = Subline::Products;

  for (const bool back : {false, true}) {
    // Set again for each pass, since the first pass replaces both values and the second has to
    // show that they survive.
    line.Integers.Territory = 4;
    line.Texts.TerritoryName = "Rochester";
    // The answer left on the screen tells how the operator got here. With KeyToken1 the line keeps
    // Rochester; otherwise it takes 999 and a name joined from Name and Detail.
    session.Screen.SetAnswer(back ? KeyToken1 : "");
    ChooseTerritory(line);
    EXPECT_EQ(line.Integers.Territory, back ? 4 : 999) << back;
    EXPECT_EQ(line.Texts.TerritoryName.Text(), back ? "Rochester" : "Entire State") << back;
    EXPECT_EQ(line.Integers.TerritoryChoice, 1) << back;
  }
}

TEST_F(Entry, TheSearchListsASublinesClassesByTheStartOfTheirDescriptions) {
  using gl::ClassFlag;
  TestMachine machine;
  // The first two rows pin how far a description is searched: ROOF ends at character 199 in one
  // and is found, at character 200 in the other and is not.
  gl::WriteClassTable(
      machine.Files, "C:CLASSES",
      {{.ClassCode = 10001, .PremisesLimitLevel = 1, .Description = Repeat('.', 195) + "Roofing"},
       {.ClassCode = 10002, .PremisesLimitLevel = 1, .Description = Repeat('.', 196) + "Roofing"},
       {.ClassCode = 10003, .ProductsLimitLevel = 1, .Description = "Fireproofing"},
       {.ClassCode = 10004, .ClassFlags = {ClassFlag::OwnersContractors}, .Description = "roof"},
       {.ClassCode = 10005, .ClassFlags = {ClassFlag::OwnersContractors, ClassFlag::Premises}, .Description = "roof"}});
  const gl::ClassRateTableFile table(machine.Files, "C:CLASSES");
  const auto found = [&](Subline subline, std::string_view key) {
    std::vector<float> codes;
    for (const auto& entry : SearchClassCodes(table, subline, key, 1).Entries) codes.push_back(entry.ClassCode);
    return codes;
  };

  EXPECT_THAT(found(Subline::Premises, "ROOF"), ElementsAre(10001));
  // An empty key matches whatever the description, so this shows the choice by subline alone: the
  // two classes with a premises limit level.
  EXPECT_THAT(found(Subline::Premises, ""), ElementsAre(10001, 10002));
  EXPECT_THAT(found(Subline::Products, "ROOF"), ElementsAre(10003));
  // 10005 carries the premises flag beside its own and is listed for neither subline.
  EXPECT_THAT(found(Subline::OwnersContractors, "ROOF"), ElementsAre(10004));
}

}  // namespace
}  // namespace qv::glentry
