/*
 * Fills the screen's tables with a row for each shell field: the marked-up text to show, the kind
 * of answer it takes and, for fixed menus, the items and their places. The fields are grouped by
 * area, one function to a group, and DefineScreens runs them all. Steps then refer to a row by its
 * Field value alone, so the rows must be defined before a step asks anything. Rows stay open to
 * change: a step may replace the items or the count before it shows a row, and that change lasts
 * until another one replaces it.
 */
#include "shell/prompts.h"

#include "shell/fields.h"

namespace qv::shell {
namespace {

const FieldRow Choice;  // A number, or a menu whose items are set when it is shown.
// Waits for a key and takes no value. Besides the notices it serves Continue and Unlabelled, which
// are also passed to Ask as the labels of function keys.
const FieldRow AnyKey = {.Kind = FieldKind::AnyKey};
// Puts up its text and takes no answer. Headings such as NameAndAddress stand over fields that are
// asked separately.
const FieldRow ShowOnly = {.Kind = FieldKind::ShowOnly};
// Sets no width. An answer that has to fit a fixed length needs a row made by Text() instead.
const FieldRow FreeText = {.Kind = FieldKind::Text};
const FieldRow Amount = {.Kind = FieldKind::Single};
// Differs from Amount only in that the answer is to be checked against a range. The row itself
// carries no limits, so they cannot be found or changed here.
const FieldRow Bounded = {.Kind = FieldKind::Single, .Flags = {FieldFlag::RangeCheck}};

// Takes the plain positive width and stores it as a negative count: Text(8) gives -8. The sign
// matters wherever a row's count is set, as in record_list.cpp, where a page of ten lines gives
// -10.
FieldRow Text(int width) { return {.Kind = FieldKind::Text, .Count = -width}; }

// Texts that belong to no single screen. IfNone and WhenDone serve as the label of F2, for
// questions where that key means that there is nothing to enter or that the operator has finished.
// Unlabelled has an empty text, for a key that the step reacts to although no separate label is
// shown; ProducerSearch, for one, explains F2 and F3 in its own prompt.
void DefineCommonFields(ScreenTables& tables) {
  // The texts are raw literals, so each backslash reaches the screen's markup as typed. In an
  // ordinary literal every one of them would have to be doubled. The designated members of a row
  // must come in the order in which FieldRow declares them: Kind, Count, Flags, Items, Positions.
  tables.Define({
      {Field::Continue, R"(\0Press \1Return \0to continue \.)", AnyKey},
      {Field::PauseHint, R"(\0\J \1Return \0to pause and resume)", ShowOnly},
      {Field::IfNone, R"(\0If \1None \0\J \1F2\0  )", ShowOnly},
      {Field::WhenDone, R"(\0When \1Done \0\J \1F2\0)", ShowOnly},
      {Field::Unlabelled, "", AnyKey},
      {Field::NextPage, R"(\@0552\0Press \1F3 \0For \1Next Page\0 \.)", AnyKey},

      {Field::Notice, "", AnyKey},
  });
}

// Copies, Utility and QueueManager are bare Choice rows, because their range or items are not
// fixed here. A text too long for one source line is split into adjacent literals, which the
// compiler joins with nothing in between. The blank that ends the first piece, as in
// LockDriveUnavailable and NotOnQuotes, is therefore the only thing that keeps two words apart.
void DefineMainMenuFields(ScreenTables& tables) {
  // MainMenu pairs its positions with its items by index: Login Operator stands at row 8, column
  // 26, New Policy at row 11 and Create Forms at row 14. An empty pair gives no place of its own.
  // There are thirteen positions for twelve items, and the last, row 23, column 50, belongs to no
  // item. A new item needs a new position at the same index, or the places after it go to the
  // wrong items.
  tables.Define({
      {Field::MainMenu,
       R"(\@0626\1What do you want to do?\@2326\0F2 - Exit Quorvanta\.\@0626)",
       {.Items = {"Login Operator", "Install System", "New Policy", "Saved Policy", "Create Forms",
                  "Mainframe Communications", "Delayed Printouts", "Queue Manager", "Production Report",
                  "Customer Utilities", "Korvel Utilities", "Logout Operator"},
        .Positions = {{8, 26}, {}, {11, 26}, {}, {14, 26}, {}, {}, {}, {}, {}, {}, {22, 26}, {23, 50}}}},
      {Field::NoAccess, R"(You have \1no access \0to that function\ )", AnyKey},
      {Field::OperatorId, R"(\@1101 \@0501\E \1Operator ID)", Text(20)},
      {Field::BackInDos, R"(You are now back in \1DOS.\0\ )", ShowOnly},
      {Field::Password, R"(\@0701\0  \z\@0901\E \1Password\3\ \ ?\.)", ShowOnly},
      {Field::NoSuchOperator, R"(\ \3No Such Operator ID)", AnyKey},
      {Field::WrongPassword, R"(\ \3Wrong Password)", AnyKey},
      {Field::NoStatesLoaded,
       R"(\3No States have been Loaded\ \ \2Please run Install System option to load Program Disks)", AnyKey},
      {Field::ProgramInaccessible, R"(\2The \3\Y \2program is \3inaccessible\2 right now\ \Z\ \ Try again later.)",
       AnyKey},
      {Field::RevisionListUnsorted,
       R"(\3Revision list \2is unsorted. \ \ \2Please run \3Install System \2option to sort the Revison list)", Choice},
      {Field::LockDriveUnavailable,
       R"(\3Policy Index/Locks Drive \2is not available. \ \ \2Please enter through \3Install )"
       R"(System option #5, Computer Environment.\2)",
       AnyKey},
      {Field::MustConfigureDisks, R"(\2You Must Go Through \3INSTALL Disk Configuration \2Before Proceeding.\0)",
       AnyKey},

      {Field::DelayedPrintoutMenu,
       R"(\S \1Delayed Printout \0\O)",
       {.Items = {"Print to Screen", "Print to Printer", "Delete"}}},
      {Field::NoDelayedPrintout, R"(\3No Delayed Printout found on disk)", AnyKey},
      {Field::Copies, R"(\S \N of \1Copies)", Choice},
      {Field::AreYouSure, R"(Are you sure?\0)", {.Items = {"Yes", "No"}}},

      {Field::InsertDisk, R"(Please put the \1\z\0 disk in drive \1\d\0\ \ \J \1F1\0 to cancel)", AnyKey},
      {Field::ProgramNotFound,
       R"(\3Program not found on Disk\ \ \2Please load the \z disk using \3Install\0\ \ Press \1F1\0 to cancel)",
       AnyKey},
      {Field::NotOnQuotes,
       R"(\3                                   Warning:\ \ \0Cannot issue \1\a \0on quotes.  Change )"
       R"(\1Policy Status \0field.)",
       AnyKey},
      {Field::NoUtilities, R"(\3No Utilities Found)", Choice},
      {Field::Utility, R"(\S \1Utility)", Choice},
      {Field::OptionAvailableOnly, R"(\2\O Available on \3\d Only)", AnyKey},
      {Field::DravimaxProduct, R"(\S \1Dravimax \0Product)", {.Items = {"Dravimax I", "Dravimax II"}}},
      {Field::DravimaxFunction, R"(\S \1Function)", {.Items = {"Data Entry", "View Forms"}}},
      {Field::QueueManager, R"(\S a \1Queue Manager\0)", Choice},
  });
}

// SearchKey is only a heading. The five keys under it are separate fields on rows 9 to 13, and
// their captions are all padded to the fourteen characters of "Insured's Name" so that the answers
// start in one column. A longer caption would mean padding the other four again.
void DefineSavedPolicyFields(ScreenTables& tables) {
  // SavedPolicyMenu gives its first four items no place, starts List Policies to Screen at row 14,
  // and has a seventh position at row 16 after its six items. PolicyList has neither items nor a
  // count, since how many lines a page holds is known only once its records have been read.
  tables.Define({
      {Field::SavedPolicyMenu,
       R"(\1What do you want to do?)",
       {.Items = {"Pull Policy", "Delete Policy", "Copy Policy", "Copy All Policies Between Drives",
                  "List Policies to Screen", "List Policies to Printer"},
        .Positions = {{}, {}, {}, {}, {14, 1}, {}, {16, 1}}}},
      {Field::SearchKey, R"(\E \1Search Key\0)", ShowOnly},
      {Field::SearchName, R"(\@0901\1Insured's Name\0\.)", FreeText},
      {Field::SearchPolicyNumber, R"(\@1001\1Policy Number \0\.)", FreeText},
      {Field::SearchState, R"(\@1101\1State         \0\.)", FreeText},
      {Field::SearchDate, R"(\@1201\1Date          \0\.)", FreeText},
      {Field::SearchStorageId, R"(\@1301\1Storage ID    \0\.)", FreeText},
      {Field::ValueWithdrawn,
       R"(\2The \3\Z \2from the Policy File has been changed or deleted.\ Please enter a new one.)", AnyKey},
      {Field::PolicyList,
       R"(\@2001\0\S \1\y \0to \v\@2040When \1Done\0 \J \1F2\0\@2140Press \1Return \0for Next )"
       R"(Page\@2201      \@2201\.)",
       {.Flags = {FieldFlag::HideValue}}},
      {Field::NoPoliciesFound, R"(\1No Policies Found\ \ To \1Quit \0\J \1F2\ )", AnyKey},
      {Field::Drive, R"(\E Drive to \v \1\z)", FreeText},
      {Field::PolicyUnavailable, R"(\2That \y \3\Y. \ \ \2\S another \y.)", AnyKey},
  });
}

// State and ProducerList are completed when they are shown: rating_state.cpp sets the items of
// State from the installed states, and record_list.cpp sets the count of ProducerList from the
// lines on the page. PrintoutType fixes both here, so a seventh type would need a new item and a
// count of -7. Insured and producer have the same widths for name, street, city, state and zip,
// but county and township push the insured's state down to row 15. These widths bound typed
// answers only; a producer taken from the file does not pass through them.
void DefinePolicyFields(ScreenTables& tables) {
  // PolicyMenu stands in two columns. In column 1, items 0 to 3 start at row 12 and items 4 to 10
  // at row 17; in column 40, items 11 to 14 start at row 12 and items 15 to 21 at row 17. Save
  // Policy, item 21, also has its own place at row 23, and the twenty-third position, row 24,
  // comes after the last item. Adding or moving an item shifts the index at which each filled
  // position has to stand.
  tables.Define({
      {Field::ReducedPolicyMenu, R"(\1What do you want to do?)", Choice},
      {Field::PolicyMenu,
       R"(\1What do you want to do?                \.)",
       {.Items = {"Print Entire Policy",
                  "Print a Coverage",
                  "Print Policy Totals Only",
                  "Change Policy Information",
                  "Requote Coverage",
                  "Requote Policy",
                  "Assign Policy Number",
                  "Renew Coverage",
                  "Renew Policy",
                  "Endorse",
                  "Cancel",
                  "Fill in Forms",
                  "Immediate Interface",
                  "Delayed Interface",
                  "Copy Policy",
                  "Customer Utilities",
                  "Korvel Utilities",
                  "Dravimax Data Entry",
                  "Audit",
                  "Cancellation Audit",
                  "Retrospective Adjustment",
                  "Save Policy"},
        .Positions = {{12, 1}, {}, {}, {},       {17, 1}, {}, {}, {}, {}, {},       {},      {12, 40},
                      {},      {}, {}, {17, 40}, {},      {}, {}, {}, {}, {23, 40}, {24, 40}}}},
      {Field::CancellationMethod,
       R"(\S \I \1Cancellation)",
       {.Items = {"Pro Rata", "Short Rate", "Flat Rate", "Target"}}},
      {Field::PrintoutType,
       R"(  \S \1Printout Type)",
       {.Count = -6,
        .Flags = {FieldFlag::FlagMarks, FieldFlag::HideValue},
        .Items = {"Detailed Printout", "Condensed Printout", "Coverage Totals", "Print to Screen", "Print to Printer",
                  "Delay Printout"}}},
      {Field::Factor, R"(\2\t\0\ \ \E \1\f \0\F)", Bounded},
      {Field::ReinstateFirst, R"(\0You must \1reinstate \0the policy first.)", AnyKey},
      {Field::EndorsementStatus,
       R"(\S \1Endorsement Status)",
       {.Items = {"Start New Endorsement", "Continue Prior Endorsement"}}},
      {Field::CancellationAmount, R"(\E \1Cancellation\0 Amount)", Bounded},

      {Field::InformationMenu,
       R"(\S \1Information to Change            \0When \1Done\0 \J \1F2)",
       {.Items = {"Insured", "Producer", "State", "Company", "Policy Type", "Inception Date", "Policy Term",
                  "Expiration Date", "Policy Status", "Policy Number", "Delayed Transfer", "Manually Rated Coverages",
                  "Rating Plan"}}},
      {Field::RatingCompany, R"(\S \1Rating Company)", {.Kind = FieldKind::ZeroBased}},
      {Field::PolicyType, R"(\S \y \1Type)", Choice},
      {Field::InvalidDate, R"(\@1101\1Invalid Date\ )", AnyKey},
      {Field::PolicyTerm,
       R"(\S \y \1Term\ \2Use Underwriting Modifiers to apply Term Factor \ except when rating with Ferrowind)",
       {.Items = {"1 Year", "2 Year", "3 Year", "Other"}}},
      {Field::PolicyStatus, R"(\S \y \1Status)", Choice},
      {Field::PolicyNumber, R"(\E \y \N)", Text(25)},
      {Field::QuoteType, R"(\S \I \1Quote)", {.Items = {"New Quote", "Renewal Quote"}}},
      {Field::Date, R"(\2\t\0\E \1\v)", ShowOnly},
      {Field::ProducerSearch,
       R"(\E \1Search Key \0for \p\ \ If \1None \0press \1F2 \0\ If \p is not in \p List \J \1F3)", FreeText},
      {Field::ProducerList,
       R"(\@2001\0\S \1\p\@2040When \1Done\0 Press \1F2\0\@2140Press \1Return \0for Next Page\@2201 \@2201\.)",
       {.Flags = {FieldFlag::HideValue}}},
      {Field::NoProducersFound, R"(\1No \ps Found\ \ To \1Quit\0 \J \1F2\ )", AnyKey},
      {Field::ProducerSubcode, R"(\E \1\p Subcode)", Text(8)},
      {Field::TimeSpent, R"(\E \1Non-Quorvanta Time \0spent on policy in hours)", Bounded},
      {Field::RatingChangedWarning,
       R"(\3Warning: \2Rating changes made - Use \3Requote\2 or \3Renew\2 to update the policy.\0)", AnyKey},
      {Field::RatingPlan, R"(\S \1Rating Plan)", {.Items = {"Non-Simplified", "Simplified"}}},
      {Field::PrepareConversion, R"(Prepare \1Policy \0for Conversion to \1Simplified)", {.Items = {"Yes", "No"}}},
      {Field::ConversionWarning,
       R"(\3Warning: \2If Yes, all \3Non-simplified Coverages \2will be \3Deleted \@0810\2Use )"
       R"(\3Requote\2 or \3Renew Coverage\2 to add Simplified Coverages.\0\@0802)",
       AnyKey},
      {Field::State, R"(\S \1State)", Choice},

      {Field::NameAndAddress, R"(\E \i \1Name and Address\0)", ShowOnly},
      {Field::InsuredName, R"(\@0901\1Name    \.)", Text(60)},
      {Field::InsuredStreet1, R"(\@1001\1Street  \.)", Text(30)},
      {Field::InsuredStreet2, R"(\@1101\1Street  \.)", Text(30)},
      {Field::InsuredCity, R"(\@1201\1City    \.)", Text(19)},
      {Field::InsuredCounty, R"(\@1301\1County  \.)", Text(17)},
      {Field::InsuredTownship, R"(\@1401\1Township\.)", Text(17)},
      {Field::InsuredState, R"(\@1501\1State   \.)", Text(2)},
      {Field::InsuredZip, R"(\@1601\1Zip     \.)", Text(9)},
      {Field::ProducerName, R"(\@0901\1Name  \.)", Text(60)},
      {Field::ProducerStreet1, R"(\@1001\1Street\.)", Text(30)},
      {Field::ProducerStreet2, R"(\@1101\1Street\.)", Text(30)},
      {Field::ProducerCity, R"(\@1201\1City  \.)", Text(19)},
      {Field::ProducerState, R"(\@1301\1State \.)", Text(2)},
      {Field::ProducerZip, R"(\@1401\1Zip   \.)", Text(9)},
      {Field::ProducerPhone, R"(\@1501\1Phone#\.)", Text(14)},
      {Field::ProducerFax, R"(\@1601\1FAX#  \.)", Text(14)},
  });
}

// The items of CoverageToRevise are set again by revision_menus.cpp from the coverage rows each
// time the menu is shown, so a change to that menu belongs there. Revision, FacilityRevision and
// FacilityKind get their items in the same place. The first two also show a name that has to be
// put into Insert::RevisionOf beforehand, and NoRevisionsLoaded takes its name from
// Insert::WithoutRevision; without that step the text would show whatever name was inserted last.
void DefineCoverageFields(ScreenTables& tables) {
  // The two coverage pages share one layout: five coverages from row 11, four functions from row
  // 17, and a tenth position after the nine items. The functions come in the same order on both
  // pages, so 6 is Change Revision and 9 is Experience Rating on either. Adding a coverage to one
  // page alone would break that, and the count of -9 has to follow the number of items.
  // ManualSection likewise states its limit twice, as (0-9) in the prompt and as -9 in the count.
  tables.Define({
      {Field::CoverageToDelete, R"(\S \1\G \0to Delete)", Choice},
      {Field::NoEndorsementRating,
       R"(\2The \3\l \2program does not yet \R \3Endorsements \ \2It will calculate the new Annual )"
       R"(Premium but not the RP/AP)",
       AnyKey},
      {Field::CallLineToDelete, R"(\3Call line \2to delete entire \G \ \2to report endorsement correctly)", AnyKey},
      {Field::WrongRevisionKind, R"(\2You can't rate a \a coverage with a \b revision.)", AnyKey},
      {Field::UnratableLines,
       R"(\@0513\2These lines \3cannot be rated\2 with the current revisions:\@0738\3Revision )"
       R"(is\2\@0760Line is\@1913\.)",
       AnyKey},
      {Field::NotRatedYet,
       R"(\2You cannot \3print \2a \3\s \2coverage until it has been rated. \ \ \2Please use )"
       R"(\3Requote\2 or \3Renew\2 to \3rate \s)",
       AnyKey},
      {Field::AuditNotAvailable, R"(\3Audits and Retrospective Adjustments\2 not available for \3\c)", Choice},
      {Field::CoverageList,
       R"(\@0501\S \1\G)",
       {.Items = {"Property", "Time Element", "Builders' Risk", "Inland Marine", "Crime", "Glass", "General Liability",
                  "Commercial Auto", "Workers Compensation", "Garage"},
        .Positions = {{11, 1}, {}, {}, {}, {}, {17, 1}, {}, {}, {}, {}, {22, 1}}}},
      // Item 0 is PMF/Deviations, the line of the side panel above the first coverage.
      {Field::CoveragePageA,
       R"(\@0501\S \1\G)",
       {.Count = -9,
        .Items = {"Property", "Time Element", "Builders' Risk", "Inland Marine", "Crime", "Change Revision",
                  "Delete Coverage", "Use Endorsement Date Rates", "Experience Rating"},
        .Positions = {{11, 1}, {}, {}, {}, {}, {17, 1}, {}, {}, {}, {}}}},
      {Field::CoveragePageB,
       R"(\@0501\S \1\G)",
       {.Count = -9,
        .Items = {"Glass", "General Liability", "Commercial Auto", "Workers' Compensation", "Garage", "Change Revision",
                  "Delete Coverage", "Use Endorsement Date Rates", "Experience Rating"},
        .Positions = {{11, 1}, {}, {}, {}, {}, {17, 1}, {}, {}, {}, {}}}},

      {Field::CoverageToRevise,
       R"(\S \1\G \0for Revision Change)",
       {.Items = {"PMF/Deviations", "Property", "Time Element", "Builders' Risk", "Inland Marine", "Crime", "Glass",
                  "General Liability", "Commercial Auto", "Workers' Compensation", "Garage", "Change Revision"}}},
      {Field::Revision, R"(\S \z \1Revision)", Choice},
      {Field::NoRevisionsLoaded, R"(\2You do not have any \3\Z \2revisions loaded.)", Choice},
      {Field::UseOptionToSelect, R"(\2Please use the \3\z \2option \ \2to select a \3\y.\ )", Choice},
      {Field::UseChangeRevision,
       R"(\2Please use \3Change Revision\2 option on Select Coverage menu to select revisions.)", Choice},
      {Field::MustChooseRevision, R"(\2You must choose a \3\Z \2revision.\ \.)", Choice},
      {Field::NeedsEndorsementOption,
       R"(\2You must choose an \3Endorsements and Cancellations Option revision\2 for \c)", Choice},
      {Field::FacilityKind, R"(\@0501\S \1\G)", Choice},
      {Field::FacilityKindToRevise, R"(\S \1\G \0for Revision Change)", Choice},
      {Field::FacilityRevision, R"(\S \z \1Revision)", Choice},

      {Field::PrintMenu,
       R"(\S \1\y Totals \0Option)",
       {.Items = {"Print to Screen", "Print to Printer", "Delay Printout", "Attach Memo",
                  "Add Manually Rated Coverages"}}},
      {Field::Memo, R"(\E \1Memo)", FreeText},
      {Field::ManualLine,
       R"(\S \1\G      \0When \1Done \0\J \1F2)",
       {.Kind = FieldKind::ZeroBased, .Count = 10, .Flags = {FieldFlag::HideValue}}},
      {Field::ManualName, R"(\E \1Name)", FreeText},
      {Field::ManualPremium, R"(\E \1Premium)", Amount},
      {Field::ManualReturnPremium, R"(\E \1Return/Additional Premium)", Amount},
      {Field::ManualSection, R"-(\E \1Section \0(0-9))-", {.Kind = FieldKind::Single, .Count = -9}},
      {Field::CoveragePart, R"(\S \1Coverage Part)", Choice},
  });
}

}  // namespace

// Only fills in the tables and shows nothing. The groups name different fields, so their order is
// free, but a field added to two groups would make it matter.
void DefineScreens(ScreenTables& tables) {
  DefineCommonFields(tables);
  DefineMainMenuFields(tables);
  DefineSavedPolicyFields(tables);
  DefinePolicyFields(tables);
  DefineCoverageFields(tables);
}

}  // namespace qv::shell
