// The words of the entry program. \W to \Z are filled in by the program just before it shows a prompt.

#include "standins/glsetup/entry_screens.h"

#include <string>
#include <utility>
#include <vector>

#include "common/checked.h"
#include "glrating/library/fields.h"

namespace qv::standins {
namespace {

using gl::Field;
using Texts = std::vector<std::string>;

// Holds no items, positions or limits, so one row can serve many fields: the key hints, the
// headings and the two claims-made dates.
const FieldRow Shown{.Kind = FieldKind::ShowOnly};
// Serves notices such as a refused target or a restored line, where there is nothing to choose and
// the operator only acknowledges the text.
const FieldRow Message{.Kind = FieldKind::AnyKey};
const FieldRow Amount{.Kind = FieldKind::Single, .Flags = {FieldFlag::RangeCheck}};
// Leaves the items empty. It is used for the limit and deductible amounts, which are not among the
// names that the menus here are built from.
const FieldRow ListedByProgram{.Flags = {FieldFlag::SingleSpaced}};

// Takes the list by value and moves it into the row, so a list built in the call is not copied
// again. Kind and flags keep the defaults of FieldRow.
FieldRow Menu(Texts items) { return {.Items = std::move(items)}; }

// A menu whose items can carry a mark, in one column from `first`, with the answer right below it.
FieldRow MarkedMenu(ScreenPosition first, Texts items) {
  // One position more than there are items, the last being for the answer: twelve items give
  // thirteen positions. Only the first is set here and the others keep their default. The size has
  // to be taken before the items are moved away below. An empty list still gives one position, so
  // front() is valid.
  std::vector<ScreenPosition> positions(items.size() + 1);
  positions.front() = first;
  return {.Flags = {FieldFlag::FlagMarks, FieldFlag::HideValue},
          .Items = std::move(items),
          .Positions = std::move(positions)};
}

// The names from `first` on, up to the first that is empty.
Texts Named(const auto& names, int first = 1) {
  Texts texts;
  // The loop has no bound of its own and ends only at an empty name, so the lookup must give one
  // after the last code, and a gap in a table would cut the menu short. Starting at 1 makes item n
  // stand for code n: of "Package", "Standard Package" and "Preferred Package", the menu offers
  // the last two as items 1 and 2.
  for (int code = first; !gl::NameOf(names, code).empty(); ++code) texts.push_back(gl::NameOf(names, code));
  return texts;
}

// Joins two tables that share one numbering. The names hold the bracketed codes and the
// descriptions hold the words, so group 2 reads "(21) Stores".
Texts PackageGroups(const gl::GlSharedState& state) {
  Texts groups = Named(state.PackageGroupNames);
  // The counter starts at 1, as Named does, and moves on once for each group. Starting it
  // elsewhere would pair a code with the description of another group.
  for (int code = 1; std::string & group : groups) group += " " + gl::NameOf(state.PackageGroupDescriptions, code++);
  return groups;
}

// The hazard wording is fixed while the table's name depends on the subline: level 1 reads "Table
// 1, low hazard" for premises and "Table A, low hazard" for products. The level names must
// therefore be filled in before this runs.
FieldRow LimitLevels(const gl::GlSharedState& state, gl::Subline subline) {
  const auto table = [&](int level) { return "Table " + gl::NameOf(state.LimitLevelNames[subline], level); };
  return Menu({table(1) + ", low hazard", table(2) + ", medium hazard", table(3) + ", high hazard"});
}

void DefineMarkupTexts(ScreenTables& screens) {
  using gl::Insert;
  // The texts are views of literals, which outlive this local array. They are fixed words, unlike
  // the inserts that change from prompt to prompt.
  const std::pair<Insert, std::string_view> texts[] = {
      {Insert::BothDeductibles, "BI/PD"},
      {Insert::Aggregate, "Aggregate"},
      {Insert::BodilyInjury, "Bodily Injury"},
      {Insert::Deleting, "Deleting"},
      {Insert::Saving, "Saving"},
      {Insert::Loading, "Loading"},
      {Insert::EachOccurrence, "Each Occurrence"},
      {Insert::PropertyDamage, "Property Damage"},
      {Insert::CombinedSingle, "Combined Single"},
      {Insert::Premium, "Premium"},
      {Insert::MinimumPremium, "Minimum Premium"},
  };
  // Assigned one by one, so an insert that is not in the list keeps the text it has.
  for (const auto& [insert, text] : texts) screens.MarkupText(insert) = text;
}

// These texts only tell the operator about keys: F1 to go back, F2 mostly for being done or having
// none, F3 for an extra action such as the worksheet. If a program gives a key another use, the
// wording here has to follow.
void DefineHints(ScreenTables& screens) {
  // The backslashes belong to the markup, so the texts with markup are raw strings; in an ordinary
  // literal each backslash would have to be doubled. Neighbouring literals are joined with nothing
  // between them, so a break between two sentences must stand inside one of the parts.
  screens.Define({
      {Field::PressReturn, R"(\0Press \1Return \0to continue \.)", Message},
      {Field::PauseHint, R"(\0\J \1Return \0to pause and resume)", Shown},
      {Field::NoneHint, R"(\0If \1None \0\J \1F2\0  )", Shown},
      {Field::Done, R"(\0When \1Done \0\J \1F2\0)", Shown},
      {Field::RunTimeHint, "", Message},
      {Field::SecondRunTimeHint, "", Message},
      {Field::MenuKeys, R"(\@2401\2Press a number.  Return keeps a highlighted choice.  F1 goes back.\0)", Shown},
      {Field::LongMenuKeys, R"(\@2401\2Type a number and Return.  Return keeps a highlighted choice.  F1 goes back.\0)",
       Shown},
      {Field::ValueKeys, R"(\@2401\2Type over the value shown, space over the rest, then Return.  F1 goes back.\0)",
       Shown},
      {Field::LeaveHint, R"(\@2210\0When \1Done \0\J \1F2\0)", Shown},
      {Field::RateHint, R"(\@2236\0To \1\R \0and see the Worksheet \J \1F3\0\@0801)", Shown},
      {Field::ConfirmHint, R"(\0To \1Confirm \0\J \1F3\0 \.)", Shown},
      {Field::RatedLineHint, R"(\3This endorsement has changed the line, so it cannot be deleted.\0)", Shown},
      {Field::TakeCodeHint, R"(\0To \1use the code anyway\0, with your own description and rate, \J \1F3\0)", Shown},
      {Field::ClassCodeHint,
       R"(\0Type a class code, or a word of its description (such as \1store\0) to search.\ )"
       R"(With nothing shown, Return lists every class.)",
       Shown},
      {Field::OwnRateHint, R"(\0No rate is published for this class here, so the figure is yours to give.)", Shown},
      {Field::NoAmountHint,
       R"(\0Give the year's total in dollars, square feet, admissions or units.\ )"
       R"(If there is \1None \0yet (an "if any" basis) \J \1F2\0)",
       Shown},
      {Field::NoCodeHint, R"(\0To \1Clear \0it \J \1F2\0)", Shown},
      {Field::ListLinesHint, R"(\0To \1List \0the lines \J \1F3\0)", Shown},
  });
}

// The three menus from which items are picked for change. Items are chosen by number, so a new
// item in the middle of a list renumbers those behind it, and the code that acts on the answer has
// to change with it.
void DefineMainScreens(ScreenTables& screens) {
  // The menus of twelve and sixteen items tell the operator to finish with Return, since a number
  // may have two digits there. The one with eight items needs a single digit and leaves that out.
  screens.Define({
      {Field::CoverageScreen,
       R"(\@2310\2F1 leaves too, but does not put a new coverage on the policy.)"
       R"(\@0610\0\S the \1Item to Change\0, then Return.  A \3*\0 marks a change.\.)",
       MarkedMenu({8, 20}, {"Package Modification", "Rating Modification Factors", "Transition Year", "Coverage Form",
                            "Exclusions and Endorsements", "Sublines and their Classes", "Limits of Liability",
                            "Recalculate without Overrides", "Overall Premium Factor", "Target Premium",
                            "List the Classes", "Rate Again Now"})},
      {Field::SublineScreen, R"(\@0610\0\S the \1Item to Change\0.  A \3*\0 marks a change.\.)",
       MarkedMenu({9, 20}, {"Increased Limits Factors", "Deductible", "Deductible Factors", "Review and Add Classes",
                            "Delete a Line", "Change a Line", "Reinstate a Line", "Recalculate without Overrides"})},
      {Field::LineScreen, R"(\@0610\0\S the \1Item to Change\0, then Return.  A \3*\0 marks a change.\.)",
       MarkedMenu({9, 5}, {"Class Code", "Description", "Increased Limits Table", "Location Number", "Territory",
                           "Premium Base", "Units to a Rate", "Amount of Premium Base", "Transition Program", "Rate",
                           "Minimum Premium", "Medical Payments Deduction", "Override Rating Factors",
                           "Recalculate without Overrides", "Tax Location Code", "Premium Base Period"})},
  });
  // A reference to the row just defined, so the changes below reach the table itself. It has to
  // come after Define, which supplies the seventeen positions of this menu: sixteen items and the
  // answer.
  std::vector<ScreenPosition>& two_columns = screens.Row(Field::LineScreen).Positions;
  // Index 8 is the ninth item, "Transition Program", which starts the second column and leaves
  // eight items on each side. The break stays at this index, so an item added before it pushes
  // another one across.
  At(two_columns, 8) = {9, 41};
  // The last position is that of the answer. It is set apart because the answer belongs below both
  // columns, not right under the last item of the second.
  two_columns.back() = {18, 10};
}

// Mixes menus of two kinds. Those made from the state's names follow its tables, while fixed lists
// such as the transition years must keep their order, because the answer is an item's number and
// not its text.
void DefineCoveragePrompts(ScreenTables& screens, const gl::GlSharedState& state) {
  // The optional items are the one list read from code 0, since their table is filled from 0; menu
  // item 1 is therefore code 0. A bounded item gets its limits through \X and \Y, while the plain
  // item prompt states .0001 to 2 in its own words.
  screens.Define({
      {Field::NoClassTable,
       R"(\3The class table of this revision is not installed.\0\ \ Run \1Install System \0from the main menu.)",
       Message},
      {Field::RatingOption, R"(\S the \1Package Plan\0)", Menu(Named(state.PackageStatusNames))},
      {Field::SubOption, R"(\S the insured's \1Package Group\0)", Menu(PackageGroups(state))},
      {Field::FactorNumber,
       R"(\@1601These factors modify every rate: 1.000 changes nothing, .900 is a 10% credit.\ )"
       R"(Experience and schedule credits add up; the others multiply.\ \ )"
       R"(Press the \1\N \0of a factor to change it.)",
       {.Count = -9, .Flags = {FieldFlag::HideValue}}},
      {Field::FactorValue, R"(\E the \1\W \0factor, from .001 to 5)", Amount},
      {Field::PolicyForm,
       R"(\S the \1Transition Year\0\ It matters only to classes whose premium base is being changed.)",
       Menu({"First Year", "Second Year", "Third Year", "Fourth Year", "Fifth Year"})},
      {Field::CoverageForm, R"(\S the \1\G Form\0)", Menu({"Occurrence", "Claims Made (not available)"})},
      {Field::RetroDate, R"(\E the \1Retroactive Date \0as month/day/year)", Shown},
      {Field::ClaimsMadeSince, R"(\E the \1Month and Year \0in which claims-made coverage began)", Shown},
      {Field::OptionalItems, R"(\1Exclusions and Endorsements\0\ A \3*\0 marks those on the policy.)",
       MarkedMenu({12, 1}, Named(state.PolicyFactorTexts, 0))},
      {Field::ItemFactor, R"(\1\W\0\ \ \E the \1Factor \0on the rate, from .0001 to 2)", Amount},
      {Field::BoundedItemFactor, R"(\1\W\0\ \ \E the \1Factor \0on the rate, from \X to \Y)", Amount},
      {Field::AreYouSure, R"(\0Are you sure?  To \1Cancel \0\J \1Return\0)", Message},
      {Field::RatingModification,
       R"(\E the \1Overall Premium Factor\0, from .0001 to 10\ It multiplies each premium and minimum premium last of all.)",
       Amount},
      {Field::TargetPremium,
       R"(The premium is now \3\W\0, with a target factor of \3\X\0.\ \E the \1Target Premium \0in dollars)", Amount},
      {Field::TargetOutOfReach, R"(\3The target is too \W\0\ \ Only a target factor from .1 to 5 is allowed.)",
       Message},
      {Field::TargetTooSmall, R"(\3The target must be above \W\0,\ the premium of the manually rated coverages.)",
       Message},
  });
}

void DefineSublinePrompts(ScreenTables& screens, const gl::GlSharedState& state) {
  Texts sublines;
  // Titles give their words through Text() and are not looked up by code, so Named is not used.
  // All of them are listed in table order, which makes that order the numbering of the subline
  // menu.
  for (const auto& title : state.SublineTitles) sublines.push_back(title.Text());

  // On the deductible screen \W is the kind of deductible and \X, \Y and \Z are the three limit
  // tables, so the four inserts can hold their values side by side. The increased limits factors
  // name their tables through the same three letters. Giving one of them a second meaning on a
  // screen would change the other texts that use it.
  screens.Define({
      {Field::SublineList,
       R"(\@1801Most risks need only \1Premises and Operations\0, which brings in products too.\ )"
       R"(Owners and contractors protective cannot be written with the other two.)"
       R"(\@0601\1Sublines\0\ A \3*\0 marks those on the policy.)",
       MarkedMenu({12, 1}, sublines)},
      {Field::SublineIsRated, R"(\3This endorsement has changed the subline, so it cannot be deleted.\0)", Message},
      {Field::SublineRestored, R"(\3The subline and its lines are back on the policy.\0)", Message},
      {Field::LimitForm, R"(\S the \1Kind of Limits\0)",
       Menu({"Combined Single Limit", "Split Limits, for bodily injury and for property damage"})},
      {Field::LimitList, R"(\S the \1\X \0limit (\W))", ListedByProgram},
      {Field::TypedLimit, R"(\E the \1\X \0limit (\W)\ in dollars, from 1,000 to 32,000,000)", Amount},
      {Field::LimitsOutOfOrder,
       R"(\3The aggregate cannot be below the limit for each occurrence.\0\ \ )"
       R"(Each Occurrence  \W\ Aggregate        \X)",
       Message},
      {Field::SingleFactorsHeading, R"(\E the \1Increased Limits Factors \0of the single limit, from .001 to 100)",
       Shown},
      {Field::SplitFactorsHeading, R"(\E the \1Increased Limits Factors \0of the split limits, from .001 to 100)",
       Shown},
      {Field::LimitFactor1, R"(\0\@0901Classes of table \X   \.)", Amount},
      {Field::LimitFactor2, R"(\0\@1101Classes of table \Y   \.)", Amount},
      {Field::LimitFactor3, R"(\0\@1301Classes of table \Z   \.)", Amount},
      {Field::DeductibleKind, R"(\S the \1Deductible\0)",
       Menu({"No Deductible", "Bodily Injury", "Property Damage", "Both (BI/PD)"})},
      {Field::DeductibleBasis,
       R"(\S how the \1\W Deductible \0applies\ The manual has factors for a deductible per occurrence only.)",
       Menu(Named(state.DeductibleBasisNames))},
      {Field::DeductibleList, R"(\S the \1Amount \0of the \W deductible)", ListedByProgram},
      {Field::DeductibleHeading,
       R"(Confirm or change the \1\W Deductible\0\ A factor, from .001 to 1, is taken off the increased limits factor.)",
       Shown},
      {Field::DeductibleAmount, R"(\0\@0901Amount in dollars    \.)", Amount},
      {Field::DeductibleFactor1, R"(\0\@1101Factor for table \X   \.)", Amount},
      {Field::DeductibleFactor2, R"(\0\@1301Factor for table \Y   \.)", Amount},
      {Field::DeductibleFactor3, R"(\0\@1501Factor for table \Z   \.)", Amount},
      {Field::DeductibleCode, R"(\0\@1701Statistical code     \.)", Amount},
      {Field::LineNumber, R"(\E the line's \1\C \N\0, as the worksheet shows it)", {}},
      {Field::NotOfThisSubline, R"(\3\W is not one of this subline's.\0)", Message},
      {Field::NoLineToReinstate, R"(\3\W is not one that this subline can reinstate.\0)", Message},
      {Field::DeleteLine, R"(\1\Q \0line \3\W\0, class \3\X\0)", Message},
      {Field::LineReinstated, R"(\3The line is back on the policy.\0)", Message},
      {Field::CannotReinstate, "", Message},
  });
}

// Has the prompts for a single class line. The class code is a text field because the operator may
// type a word to search for instead of a number.
void DefineLinePrompts(ScreenTables& screens, const gl::GlSharedState& state) {
  // The sizes in Count repeat figures in the prompts, 999 for a location and 6 characters for a
  // tax location, so each pair has to be changed together. In the menu of units, each item after
  // "Flat" is ten times the one before: item 2 is one, item 5 is 1,000 and item 8 is 1,000,000. In
  // the Yes and No menus, Yes is item 1.
  screens.Define({
      {Field::ClassCode, R"(\E \1\C \N\0 or \1Search Key)", {.Kind = FieldKind::Text}},
      {Field::ClassChoice,
       R"(\@2001\0\S a class by its \1#\@2040\0For the \1Next Page \0\J \1Return)"
       R"(\@2101\0(on a full page, then Return)\@2140To \1Go Back \0\J \1F1\0, to \1Quit F2\0\@2201\.)",
       {.Flags = {FieldFlag::HideValue}}},
      {Field::NoClassFound, R"(\@0601\3No more classes match.\0)", Message},
      {Field::Description, R"(\E the \1Description \0of the operations)", {.Kind = FieldKind::Text}},
      {Field::PremisesLimitLevel, R"(\S the class's \1Increased Limits Table\0)",
       LimitLevels(state, gl::Subline::Premises)},
      {Field::ProductsLimitLevel, R"(\S the class's \1Increased Limits Table \0for products)",
       LimitLevels(state, gl::Subline::Products)},
      {Field::Location, R"(\E the \1Location \N\0, up to 999, or leave it empty)", {.Count = -999}},
      {Field::TaxLocationCode,
       R"(\E the \1Tax Location \C\0, up to six characters, or leave it empty)",
       {.Kind = FieldKind::Text, .Count = -6}},
      {Field::TerritoryList, R"(\S the \1Territory\0)", {}},
      {Field::TerritoryNumber, R"(\E the \1City Territory\0, from 100 to 199)", {.Flags = {FieldFlag::RangeCheck}}},
      {Field::UnknownTerritory, R"(\3There is no such city territory.\0)", Message},
      {Field::PremiumBaseKind, R"(\S the \1Premium Base\0)", Menu(Named(state.PremiumBaseNames))},
      {Field::PremiumBasePeriod, R"(\S the \1Period \0that the premium base is stated for)",
       Menu({"The Policy Year, as estimated", "The Year Before, as audited"})},
      {Field::BasisCode, R"(\S the \1Units \0of the premium base that the rate is for)",
       Menu(
           {"Flat", "Each One", "Each 10", "Each 100", "Each 1,000", "Each 10,000", "Each 100,000", "Each 1,000,000"})},
      {Field::Exposure, "", Amount},
      {Field::BoundSwitch,
       R"(This class has changed its premium base.\ Was the risk rated on the old base, and so is in the \1Transition Program\0?)",
       Menu({"Yes", "No"})},
      {Field::OldExposure, R"(\E the \1Amount \0on the \1Old Premium Base\0)", Amount},
      {Field::LowerBound, R"(\E the \1Lowest Ratio \0of the new amount to the old)", Amount},
      {Field::UpperBound, R"(\E the \1Highest Ratio \0of the new amount to the old)", Amount},
      {Field::Rate, R"(\E the \1Basic Limits \R\0, with the loss cost multiplier in it)", Amount},
      {Field::MinimumRate, R"(\E the \1\y \0at basic limits, in dollars)", Amount},
      {Field::OwnRate, R"(\E the \1Basic Limits \R\0)", Amount},
      {Field::OwnMinimumRate, R"(\E the \1\y \0at basic limits, in dollars)", Amount},
      {Field::SecondRate, R"(\E the \1\R \0for the amount above \W)", Amount},
      {Field::SecondLossCost, R"(\E the \1Loss Cost \0for the amount above \W)", Amount},
      {Field::RateDeductionSwitch, R"(Are \1Medical Payments Excluded \0for this class?)", Menu({"Yes", "No"})},
      {Field::RateDeduction, R"(\E the \1Deduction \0from the rate for excluding medical payments)", Amount},
      {Field::AddProducts, R"(Cover the \1Products and Completed Operations \0of this class too?)",
       Menu({"Yes", "No"})},
  });
}

}  // namespace

// The names in state must be filled in before this call, because the menus copy them: a later
// change of a name does not reach a menu, and an empty table gives a menu without items. No field
// is defined in two of the groups, so none replaces the row of another.
void DefineEntryScreens(ScreenTables& screens, const gl::GlSharedState& state) {
  DefineMarkupTexts(screens);
  DefineHints(screens);
  DefineMainScreens(screens);
  DefineCoveragePrompts(screens, state);
  DefineSublinePrompts(screens, state);
  DefineLinePrompts(screens, state);
}

}  // namespace qv::standins
