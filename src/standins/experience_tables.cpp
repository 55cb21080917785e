/*
 * Builds the experience rating index and plan file from text tables. ReadLayout tells which tables
 * a kind of plan must have, and ReadPlan ticks them off while FillTable writes each into the
 * plan's data. ReadRevision makes the index records that point to plans by key.
 * PlanExperiencePlans ties these together, and takes the file names from the function's row in
 * programs.txt.
 */
#include "standins/experience_tables.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "common/checked.h"
#include "common/layout.h"
#include "common/revision_records.h"
#include "common/text.h"
#include "policystore/plan_layouts.h"
#include "policystore/plan_records.h"

namespace qv::standins {
namespace {

using namespace experience;

// A plan's tables, by the names that experience.txt gives them.
using PlanLayout = std::map<std::string, PlanTable>;

// Insertion leaves a name that is already present alone. When calls are nested, as for the
// liability premium layout, the bounds therefore come from the inner call, while the part prefix
// keeps the ratios and maximum losses of the two apart.
PlanLayout With(const BandTables& bands, PlanLayout layout, const std::string& part = "") {
  layout.insert(
      {{"bounds", bands.Bounds}, {part + "ratios", bands.Ratios}, {part + "maximum losses", bands.MaxLosses}});
  return layout;
}

PlanLayout WithGlFactors(PlanLayout layout) {
  using namespace gl_factors;
  layout.insert({{"current premises", CurrentPolicy[Subline::Premises]},
                 {"current products", CurrentPolicy[Subline::Products]},
                 {"past premises", PastPolicy[Subline::Premises]},
                 {"past products", PastPolicy[Subline::Products]},
                 {"standard detrend", StandardDetrend},
                 {"average rate detrend", AverageRateDetrend}});
  return layout;
}

PlanLayout LiabilityLossCostLayout() {
  using namespace liability_loss_cost_plan;
  PlanLayout layout{{"detrend", Detrend}, {"development", Development}, {"bounds", Bounds}};
  // Each kind adds three tables, so the three calls below bring the layout from 3 tables to 12.
  const auto add = [&](const std::string& kind, const StateTables& tables) {
    layout.insert({{kind + " ratios", tables.Ratios},
                   {kind + " maximum losses", tables.MaxLosses},
                   {kind + " high maximum losses", tables.HighMaxLosses}});
  };
  add("no-fault", States[StateKind::NoFault]);
  add("other", States[StateKind::Other]);
  add("new york", States[StateKind::NewYork]);
  return layout;
}

PlanLayout CompanyLayout(int columns) {
  return {{"credits", company_plan::Credits(columns)}, {"debits", company_plan::Debits(columns)}};
}

// Gives a copy, which ReadPlan may empty as it goes. The last line relies on Refuse not returning,
// since an unknown layout leaves nothing to dereference.
PlanLayout ReadLayout(const Row& plan) {
  namespace premium = liability_premium_plan;
  namespace split = liability_split_plan;
  const std::map<std::string, PlanLayout> layouts{
      {"general liability loss cost",
       WithGlFactors(With(gl_loss_cost_plan::Bands, {{"development", gl_loss_cost_plan::Development}}))},
      {"general liability premium",
       WithGlFactors(With(gl_premium_plan::Bands, {{"occurrence development", gl_premium_plan::OccurrenceDevelopment},
                                                   {"claims-made development", gl_premium_plan::ClaimsMadeDevelopment},
                                                   {"loss-free", gl_premium_plan::LossFree}}))},
      {"general liability indiana",
       {{"bounds", gl_indiana_plan::Bounds},
        {"maximum losses", gl_indiana_plan::MaxLosses},
        {"ratio", gl_indiana_plan::Ratio}}},
      {"liability loss cost", LiabilityLossCostLayout()},
      {"liability premium",
       With(premium::AllOther,
            With(premium::PublicAndZone, {{"development", premium::Development}}, "public and zone "), "all other ")},
      {"liability part", With(premium::OnePart, {{"development", premium::Development}})},
      {"liability split",
       {{"all other ratio", split::AllOtherRatio},
        {"public and zone ratio", split::PublicAndZoneRatio},
        {"bounds", split::Bounds},
        {"all other maximum losses", split::AllOtherMaxLosses},
        {"public and zone maximum losses", split::PublicAndZoneMaxLosses}}},
      {"public liability", With(public_liability_plan::Bands, {{"development", public_liability_plan::Development}})},
      {"company liability", CompanyLayout(company_plan::LiabilityColumns)},
      {"damage loss cost", With(damage_loss_cost_plan::Bands, {{"detrend", damage_loss_cost_plan::Detrend}})},
      {"damage premium", With(damage_premium_plan::Bands, {{"loss-free", damage_premium_plan::LossFree}})},
      {"public damage", With(public_damage_plan::Bands, {})},
      {"company damage", CompanyLayout(company_plan::DamageColumns)},
  };
  const auto found = layouts.find(plan.Raw("layout"));
  if (found == layouts.end()) plan.Refuse("layout", "is not a kind of plan");
  return found->second;
}

// Repeats the values until the table is full and adds the step once more on each round. Values 10
// and 20 with step 5 fill five cells with 10, 20, 15, 25, 20; a last value of 99 then replaces the
// final 20. A single value without a step fills the whole table evenly, and values beyond the
// table's end are not used.
void FillTable(const Row& row, const PlanTable& table, PlanData& data) {
  constexpr float Largest = 1e8F;
  // The count asked for is the number of words in the cell, but at least one, so the list may have
  // any length except none.
  const std::vector<float> values = row.Numbers("values", std::max(1, Length(row.Words("values"))), 0, Largest);
  const float step = row.IsEmpty("step") ? 0 : row.Number("step", -Largest, Largest);
  try {
    for (int i = 0; i <= table.Last - table.First; ++i) {
      const int round = i / Length(values);
      data.SetValue(table, table.First + i, At(values, i % Length(values)) + step * static_cast<float>(round));
    }
    if (!row.IsEmpty("last")) data.SetValue(table, table.Last, row.Number("last", 0, Largest));
  } catch (const RunError&) {
    // A sum that the table cannot hold is reported against the row, where the text can be
    // corrected.
    row.Refuse("values", "grow too large for this table");
  }
}

PlanFileRecord ReadPlan(const TableFile& file, const Row& plan) {
  PlanFileRecord record{plan.Name("key", PlanKeyWidth), plan.Name("name", PlanKeyWidth),
                        static_cast<std::int16_t>(plan.Integer("maximum schedule percent", 0, 100))};
  // Holds the tables still to be given. Extracting one removes it, so a second row for the same
  // table fails just like an unknown name.
  PlanLayout unfilled = ReadLayout(plan);
  for (const Row& row : file.Rows("plan tables")) {
    if (row.Raw("key") != record.Key) continue;
    const auto table = unfilled.extract(row.Raw("table"));
    if (table.empty()) row.Refuse("table", "must be one of the layout's, and given once");
    FillTable(row, table.mapped(), record.Data);
  }
  // Whatever remains was not given; the message names the first in alphabetical order.
  if (!unfilled.empty()) plan.Refuse("key", "needs a row \"" + unfilled.begin()->first + "\" in [plan tables]");
  return record;
}

RatingPlanIndexRecord ReadRevision(const Row& row) {
  // In the same order as the words given to OneOf below, whose answer is the index into this
  // array.
  constexpr std::array Codes{LineCode::GeneralLiability, LineCode::Liability, LineCode::PhysicalDamage};
  const float factor = row.IsEmpty("deductible factor") ? 0 : row.Number("deductible factor", 0, 10);
  // The company code is accepted as it stands, because it takes the place of a state and would not
  // have to pass as one.
  return {.State = row.Raw("state") == CompanyCode ? row.Raw("state") : row.State("state"),
          .LineCode = At(Codes, row.OneOf("lines", {"general liability", "liability", "physical damage"})),
          .Effective = row.Date("effective"),
          .DeductibleFactor = ToInt16(factor * 1000),
          .PlanKey = row.Name("key", PlanKeyWidth),
          .PlanId = row.Name("plan id", PlanKeyWidth)};
}

}  // namespace

void PlanExperiencePlans(const Tables& tables, InstallPlan& plan) {
  const std::vector<Row>& functions = tables.File("programs.txt").Rows("functions");
  const auto function =
      std::ranges::find(functions, TrimRight(ExperienceFunction), [](const Row& row) { return row.Raw("function"); });
  // Without a row for the function neither file is planned, and experience.txt is not asked for.
  if (function == functions.end()) return;

  const TableFile& file = tables.File("experience.txt");
  std::vector<RatingPlanIndexRecord> revisions;
  for (const Row& row : file.Rows("plan revisions")) revisions.push_back(ReadRevision(row));
  // The encoded plans follow one another in the order of their rows. Both files are worked out
  // before either is added, so a refused row adds neither.
  std::string plans;
  for (const Row& row : file.Rows("plans")) plans += Encode(ReadPlan(file, row));

  plan.AddFile(plan.ProgramDrive() + SharedIndexName(function->FileName("second name")), EncodePlanIndex(revisions));
  plan.AddFile(plan.ProgramDrive() + function->FileName("third name"), plans);
}

}  // namespace qv::standins
