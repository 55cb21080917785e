// The words of the rating program and its worksheet.

#include "standins/glsetup/rating_screens.h"

#include "glrating/library/fields.h"

namespace qv::standins {
namespace {

using gl::ChainItem;
using gl::Field;
using gl::ItemKind;

// One row gives a chain item's label and how it is treated in each chain. FillColumns spreads the
// rows over the report texts, so a new worksheet column begins with a row in the table below.
struct Column {
  ChainItem Item;
  std::string_view Label;  // It begins with what the item does to the figure on its left.
  // Used for the Premium chain and for the Second chain as well, so a change here touches both.
  ItemKind InPremium;
  // Used for the Minimum chain alone. An item that has no part in a minimum premium is Never here,
  // such as the prior premium or the pro rata factor.
  ItemKind InMinimum;
};

// clang-format off
constexpr Column Columns[] = {
    {ChainItem::Rate,              "Rate",     ItemKind::Always,        ItemKind::Always},
    {ChainItem::SublineFactor,     "*Excl",    ItemKind::UnlessOne,     ItemKind::Never},
    {ChainItem::RateDeduction,     "-MedPay",  ItemKind::UnlessZero,    ItemKind::Never},
    {ChainItem::BasisFactor,       "*Form",    ItemKind::UnlessOne,     ItemKind::UnlessOne},
    {ChainItem::IncreasedLimits,   "*ILF",     ItemKind::AlwaysOperand, ItemKind::AlwaysOperand},
    {ChainItem::Deductible,        "-Ded",     ItemKind::UnlessZero,    ItemKind::UnlessZero},
    {ChainItem::YearsFactor,       "*CM Year", ItemKind::UnlessOne,     ItemKind::Never},
    {ChainItem::RateAdjustment,    "*Trans",   ItemKind::UnlessOne,     ItemKind::Never},
    {ChainItem::FurtherFactor,     "*Other",   ItemKind::UnlessOne,     ItemKind::Never},
    {ChainItem::AdjustedRate,      "=AdjRate", ItemKind::Subtotal,      ItemKind::Subtotal},
    {ChainItem::Modification,      "*RMF",     ItemKind::AlwaysOperand, ItemKind::UnlessOne},
    {ChainItem::ModifiedRate,      "=ModRate", ItemKind::Subtotal,      ItemKind::Never},
    {ChainItem::Exposure,          "*Amount",  ItemKind::AlwaysOperand, ItemKind::UnlessOne},
    {ChainItem::PremiumAdjustment, "*Adj",     ItemKind::UnlessOne,     ItemKind::Never},
    {ChainItem::BasePremium,       "=Base",    ItemKind::Subtotal,      ItemKind::Subtotal},
    {ChainItem::PackageFactor,     "*Overall", ItemKind::UnlessOne,     ItemKind::UnlessOne},
    {ChainItem::Premium,           "=Premium", ItemKind::Always,        ItemKind::Always},
    {ChainItem::MinimumAdjustment, "+MinAdj",  ItemKind::UnlessZero,    ItemKind::Never},
    {ChainItem::FinalPremium,      "=Annual",  ItemKind::Always,        ItemKind::Never},
    {ChainItem::PriorPremium,      "-Prior",   ItemKind::AlwaysOperand, ItemKind::Never},
    {ChainItem::Change,            "=Change",  ItemKind::Always,        ItemKind::Never},
    {ChainItem::ProRataFactor,     "*ProRata", ItemKind::AlwaysOperand, ItemKind::Never},
    {ChainItem::ProRatedPremium,   "=RP/AP",   ItemKind::Always,        ItemKind::Never},
};
// clang-format on

void FillColumns(gl::ReportTexts& texts) {
  using enum gl::ChainKind;
  // The test inside singles out Minimum, so Second gets the same labels and kinds as Premium
  // without rows of its own.
  for (const gl::ChainKind chain : {Premium, Minimum, Second}) {
    for (const Column& column : Columns) {
      texts.ChainItemLabels[chain][column.Item] = column.Label;
      // Modification, for example, becomes AlwaysOperand in Premium and Second but UnlessOne in
      // Minimum.
      texts.ChainItemKinds[chain][column.Item] = chain == Minimum ? column.InMinimum : column.InPremium;
    }
  }
  // These three labels replace the ones that the loop has just stored for the minimum chain, so
  // they must come after it. Set earlier, they would be overwritten with "Rate", "=AdjRate" and
  // "=Premium". The kinds stay as the table gave them.
  texts.ChainItemLabels[Minimum][ChainItem::Rate] = "Minimum";
  texts.ChainItemLabels[Minimum][ChainItem::AdjustedRate] = "=AdjMin";
  texts.ChainItemLabels[Minimum][ChainItem::Premium] = "=MinPrem";
}

// Covers what follows rating: the output menu, the choice of parts to print, the memo and the
// notice for a program that is not listed. Members that a row leaves out take the defaults of
// FieldRow.
void DefineOutputScreens(ScreenTables& screens) {
  screens.Define({
      {Field::OutputMenu,
       R"(\0The coverage is rated.  \S a \1Worksheet \0\O)",
       {.Flags = {FieldFlag::SingleSpaced},
        .Items = {"Print to Screen", "Print to Printer", "Delay Printout", "Attach Memo", "Miscellaneous Coverages"}}},
      {Field::PrintSections,
       R"(\@2401\2Press the number of each part that you want.  F1 goes back.\0\@0601\.)",
       {.Count = -4,
        .Flags = {FieldFlag::FlagMarks, FieldFlag::HideValue},
        .Items = {"Detailed Printout", "Condensed Printout", "Coverage Totals", "Leave out Unchanged Lines"},
        .Positions = {{8, 1}, {10, 1}, {12, 1}, {14, 1}, {16, 4}}}},
      {Field::Memo, R"(\E \1Memo\0, up to three lines\@0801\.)", {.Kind = FieldKind::Text}},
      {Field::ProgramNotInstalled,
       R"(\2The \3\Z \2program is not listed in the ID file on \3\Y\ \ \2Ctrl-C gives up.)",
       {.Kind = FieldKind::AnyKey}},
  });
}

void DefineMiscCoverageScreens(ScreenTables& screens) {
  // Both premium questions share this row, so a change to how an amount is read applies to the
  // annual and to the return or additional premium.
  const FieldRow amount{.Kind = FieldKind::Single};
  screens.Define({
      {Field::MiscCoverageList,
       R"(\@1801\0\S a \1Line \0for a coverage priced by hand\@1855When \1Done \0\J \1F2\0\@2001\.)",
       {.Kind = FieldKind::ZeroBased, .Count = 10, .Flags = {FieldFlag::HideValue}}},
      {Field::MiscName, R"(\@1801\0\E the \1\G Name\0\@2001\.)", {.Kind = FieldKind::Text}},
      {Field::MiscPremium, R"(\@1801\0\E the \1Annual Premium \0in dollars\@2001\.)", amount},
      {Field::MiscProRated, R"(\@1801\0\E the \1Return/Additional Premium \0in dollars\@2001\.)", amount},
      {Field::MiscCoding,
       R"(\@1801\0\E the two-digit \1Statistical \C\0, if it has one\@2001\.)",
       {.Kind = FieldKind::Single, .Count = -99}},
  });
}

// Holds the prompts for typing over rated figures. The choice of chain offers the premium and the
// minimum premium, with no entry for the Second chain.
void DefineOverrideScreens(ScreenTables& screens) {
  // Shared by the value, the multiplier and the chain item prompts, so that the range check
  // applies to each of the three.
  const FieldRow figure{.Kind = FieldKind::Single, .Flags = {FieldFlag::RangeCheck}};
  // The item numbers in the text of ChainItemChoice are plain words to the compiler. Nothing here
  // ties them to ChainItem or to the column table, so a renumbering of the items needs a change to
  // this text by hand.
  screens.Define({
      {Field::ChainChoice,
       R"(\0\S the \1Figures to Override\0)",
       {.Flags = {FieldFlag::HideValue}, .Items = {"Premium", "Minimum Premium"}}},
      {Field::OverrideView,
       R"(\@2401\2Type over a figure, or press Return to keep it.  F1 goes back.\0\@0601\.)",
       {.Kind = FieldKind::ShowOnly}},
      {Field::OverrideValue, R"(\0From the tables \.)", figure},
      {Field::OverrideMultiplier, R"(\0Multiplier \.)", figure},
      {Field::ChainItemChoice,
       R"(\@2301\1Item to change\0: 10, 12, 15, 17, 18, 19 or 21 (when \1done \0\1F2\0) \.)",
       {.Count = -99, .Flags = {FieldFlag::HideValue}}},
      {Field::ChainItemValue, R"(\@2401\0\E the new \1\Z \0\.)", figure},
  });
}

}  // namespace

// Writes straight into the shared block, of which the report texts are a part. These texts
// therefore do not pass through the screen tables and do not depend on when those are packed.
void FillWorksheetTexts(gl::ReportTexts& texts) {
  texts.ReportTitles = {"Commercial", "Manual"};
  texts.ReportDescription = " Line General Liability";
  texts.MiscSectionTitle = "Add Miscellaneous Coverages";
  texts.ProRataHeading = " RP/AP";
  texts.ScheduleKind = 1;
  // Factor leaves five places before the point and three after it, Surcharge six and two. Whole
  // and Premium have no decimals, so cents do not show in them.
  texts.PrintPictures = {.Factor = "#####.###", .Whole = "#########", .Premium = "$$#######", .Surcharge = "######.##"};
  FillColumns(texts);
}

// Adds to the tables that the caller already holds, and must run before they are packed into the
// shared block. The three groups have no Field in common, so none redefines a prompt of another.
void DefineRatingScreens(ScreenTables& screens) {
  screens.MarkupText(gl::Insert::OccurrenceLimits) = "Occurrence/Aggregate Limits";
  screens.MarkupText(gl::Insert::SplitLimits) = "BI and PD Limits";
  screens.MarkupText(gl::Insert::WorksheetTitle) = " Rating Worksheet";
  screens.MarkupText(gl::Insert::Development) = "Development";
  DefineOutputScreens(screens);
  DefineMiscCoverageScreens(screens);
  DefineOverrideScreens(screens);
}

}  // namespace qv::standins
