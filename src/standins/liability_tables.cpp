/*
 * Plans the general liability files: for each edition a manual, a class table and three rate
 * files, and for each filing a file of loss cost multipliers. The class list is read once and then
 * scaled for each edition by the state's level and its territory relativities. Tables are read and
 * checked while planning; the planned actions hold copies of the results and only write. A bad row
 * therefore stops the installation before a file is touched.
 */
#include "standins/liability_tables.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "common/checked.h"
#include "common/loss_cost_records.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "glrating/library/class_table.h"
#include "glrating/library/multiplier_file.h"
#include "glrating/library/rate_files.h"
#include "platform/dos_path.h"
#include "standins/glsetup/manual.h"
#include "standins/programs.h"

namespace qv::standins {
namespace {

using namespace gl;

constexpr std::string_view RulesFile = "liability/manual.txt";
constexpr float HighestLossCost = 1000;

// A class as classes.txt lists it, before a state and an edition scale its loss costs. Where none is published they
// are 0.
struct ListedClass {
  ClassTableEntry Entry;
  BySubline<float> LossCosts{};
  // Empty for a class without a row of transition bounds, which Edition::Add then leaves out of
  // the bounds file.
  std::vector<float> Bounds;  // Lower and upper for premises, then for products.

  // Relies on the flag that ReadSubline sets, so it gives the right answer only once the class's
  // row has been read in full.
  bool IsProtective() const { return Entry.ClassFlags.Has(ValidFor(Subline::OwnersContractors)); }
};

// In the order of PremiumBaseNames.
std::int16_t ReadPremiumBase(const Row& row) {
  // OneOf counts from 0 and the stored kinds from 1: "admissions" is stored as 1 and "each" as 8.
  return static_cast<std::int16_t>(
      1 + row.OneOf("base", {"admissions", "cost", "area", "payroll", "sales", "other", "units", "each"}));
}

ListedClass ReadClassName(const Row& row) {
  return {{.ClassCode = ReadClassCode(row),
           .PremiumBaseKind = ReadPremiumBase(row),
           .Description = row.Name("description", 250)}};
}

// The class becomes valid for the subline even when the column says "none"; its loss cost then
// stays 0. A published cost starts at 0.001, so 0 cannot be mistaken for one.
void ReadSubline(const Row& row, std::string_view column, Subline subline, ListedClass& listed) {
  listed.Entry.ClassFlags.Set(ValidFor(subline));
  if (row.Raw(column) != "none") listed.LossCosts[subline] = row.Number(column, 0.001F, HighestLossCost);
}

ListedClass ReadClass(const Row& row) {
  ListedClass listed = ReadClassName(row);
  // The products column has three cases. "included" sets a flag and gives no products loss cost,
  // an empty column gives neither, and a number or "none" makes the class valid for products on
  // its own.
  const bool includes_products = row.Raw("products") == "included";
  const bool has_products = !includes_products && !row.IsEmpty("products");
  ReadSubline(row, "premises", Subline::Premises, listed);
  if (has_products) ReadSubline(row, "products", Subline::Products, listed);
  listed.Entry.ClassFlags.Set(ClassFlag::IncludesProducts, includes_products);
  // A class with products lists two levels, premises first: 2 and 3 are stored as 2 for premises
  // and 3 for products. Without products there is one level, and the products level is stored as
  // 0.
  const std::vector<int> levels = row.Integers("tables", has_products ? 2 : 1, 1, 3);
  listed.Entry.PremisesLimitLevel = static_cast<std::int16_t>(levels.front());
  listed.Entry.ProductsLimitLevel = static_cast<std::int16_t>(has_products ? levels.back() : 0);
  return listed;
}

// A protective class has one loss cost and one limit level. The level goes into the premises
// field, as there is no premises coverage to need it.
ListedClass ReadProtectiveClass(const Row& row) {
  ListedClass listed = ReadClassName(row);
  ReadSubline(row, "loss cost", Subline::OwnersContractors, listed);
  listed.Entry.PremisesLimitLevel = static_cast<std::int16_t>(row.Integer("tables", 1, 3));
  return listed;
}

std::vector<ListedClass> ReadClasses(const TableFile& file) {
  std::vector<ListedClass> classes;
  const auto find = [&](const Row& row) {
    return std::ranges::find(classes, ReadClassCode(row), [](const ListedClass& each) { return each.Entry.ClassCode; });
  };
  const auto add = [&](const Row& row, ListedClass listed) {
    // Both class sections go through this check, so a code cannot be an ordinary class and a
    // protective one at once.
    if (find(row) != classes.end()) row.Refuse("code", "is listed twice");
    classes.push_back(std::move(listed));
  };
  for (const Row& row : file.Rows("classes", 1, 5000)) add(row, ReadClass(row));
  for (const Row& row : file.Rows("protective classes", 0, 5000)) add(row, ReadProtectiveClass(row));
  // Has to follow the two class sections, since each row adds to a class that is already in the
  // list. The order of the columns below is the order in which the bounds are written.
  for (const Row& row : file.Rows("transition bounds")) {
    const auto listed = find(row);
    if (listed == classes.end()) row.Refuse("code", "must be one of the [classes]");
    listed->Entry.BoundKind = BoundKind::Both;
    for (const std::string_view column : {"premises lower", "premises upper", "products lower", "products upper"}) {
      listed->Bounds.push_back(row.Number(column, 0.001F, 1000));
    }
  }
  return classes;
}

// The rate files hold thousandths as whole numbers: 0.25 becomes 250, and 0.0126 becomes 13.
float Thousandths(float value) { return RoundWhole(value * 1000); }

// All that one edition installs besides its manual.
struct Edition {
  std::vector<ClassTableEntry> Classes;
  std::vector<ClassRateRecord> Rates;
  std::vector<ClassRateRecord> ProtectiveRates;
  std::vector<ClassRateRecord> Bounds;

  // Adds one class to the class table and to the rate files that apply to it. With a loss cost of
  // 2.5, a level of 1.2 and a relativity of 0.5, the class table gets 3.0 and that territory's
  // column gets 1500.
  void Add(const ListedClass& listed, float level, const std::vector<float>& relativities) {
    const float code = listed.Entry.ClassCode;
    const float first =
        level * listed.LossCosts[listed.IsProtective() ? Subline::OwnersContractors : Subline::Premises];
    const float products = level * listed.LossCosts[Subline::Products];
    Classes.push_back(listed.Entry);
    // The class table has the level applied but no territory relativity. Each cost fills two
    // neighbouring places; for a protective class the last two are 0.
    Classes.back().LossCosts = {Round3(first), Round3(first), Round3(products), Round3(products)};

    if (listed.IsProtective()) {
      ProtectiveRates.push_back({code, {Thousandths(first), Thousandths(first)}});
    } else {
      std::vector<float>& columns = Rates.emplace_back(ClassRateRecord{code}).Thousandths;
      // One column for each territory, in the order of the state's rows, and then a single
      // products column that no relativity changes. Three territories make four columns.
      for (const float relativity : relativities) columns.push_back(Thousandths(first * relativity));
      columns.push_back(Thousandths(products));
    }
    if (listed.Bounds.empty()) return;
    std::vector<float>& columns = Bounds.emplace_back(ClassRateRecord{code}).Thousandths;
    // The bounds are the same in each transition year and are not scaled by the edition's level,
    // so the listed numbers are simply repeated.
    for (int year = 0; year < TransitionYears; ++year) {
      std::ranges::transform(listed.Bounds, std::back_inserter(columns), Thousandths);
    }
  }

  void Write(const FileSystem& files, const std::string& drive, const EditionFiles& names) const {
    WriteClassTable(files, drive + names.Classes, Classes);
    WriteRateFile(files, drive + names.Rates, Rates);
    WriteRateFile(files, drive + names.ProtectiveRates, ProtectiveRates);
    WriteRateFile(files, drive + names.Bounds, Bounds);
  }
};

// Finds the state's row whose manual is the file that the revision names, and returns the factor
// for its loss costs. A revision without such a row is refused.
float ReadEditionLevel(const TableFile& state_pages, const Row& revision) {
  for (const Row& row : state_pages.Rows("editions")) {
    if (row.FileName("manual") == revision.Raw("data")) return row.Number("level", 0.01F, 100);
  }
  revision.Refuse("data", "must be one of the [editions] of the state's liability pages");
}

void PlanEdition(const Tables& tables, const Row& revision, const std::vector<ListedClass>& classes,
                 InstallPlan& plan) {
  const std::string pages_file = "liability/" + revision.State("state") + ".txt";
  const TableFile& state_pages = tables.File(pages_file);
  // Read here only so that a bad row is found now, and not when a policy is rated.
  ReadManual(tables.File(RulesFile), state_pages);
  for (const std::string_view setting : {"rating program", "entry program"}) {
    ReadProgramName(tables, state_pages.Settings(), setting);
  }

  std::vector<float> relativities;
  for (const Row& row : state_pages.Rows("territories")) relativities.push_back(row.Number("relativity", 0.01F, 100));
  const float level = ReadEditionLevel(state_pages, revision);
  Edition edition;
  for (const ListedClass& listed : classes) edition.Add(listed, level, relativities);

  const std::string drive = plan.ProgramDrive();
  const std::string manual = revision.FileName("data");
  // The installed manual is the common rules followed by the state's pages, the same two tables
  // that ReadManual has just been given.
  plan.AddFile(drive + manual, tables.Source(RulesFile) + '\n' + tables.Source(pages_file));
  // Captures by value, because the edition and the names are gone by the time the plan is carried
  // out. The names of the class and rate files are derived from the manual's.
  plan.Add([=](const FileSystem& files) { edition.Write(files, drive, EditionFiles(manual)); });
}

// The file tells class groups and forms apart; the table gives them all the same multiplier.
LossCostMultiplierRecord ReadMultipliers(const Row& row) {
  // One class code stands for each group, only to find the group's column; the multiplier written
  // there does not depend on the code.
  constexpr std::array ClassOfEachGroup{10000.0F, 20000.0F, 30000.0F, 40000.0F, 50000.0F, 60000.0F, 90000.0F};
  const BySubline<std::string_view> columns{{"premises", "products", "protective"}};
  LossCostMultiplierRecord record{Coverage::GeneralLiability, ZeroPadded(row.Integer("territory", 0, 999), 3)};
  for (const Subline subline : Sublines) {
    const float multiplier = row.Number(columns[subline], 0.001F, 100);
    for (const float class_code : ClassOfEachGroup) {
      for (const RatingBasis basis : {RatingBasis::Occurrence, RatingBasis::ClaimsMade}) {
        record.AtPosition(LcmColumnForClass(class_code, subline, basis, true)) = multiplier;
      }
    }
    for (int level = 1; level <= 3; ++level) {
      record.AtPosition(LcmColumnForLimitLevel(subline, level)) = row.Number("limits", 0.001F, 100);
    }
  }
  return record;
}

}  // namespace

void PlanLiabilityEditions(const Tables& tables, InstallPlan& plan) {
  const std::vector<ListedClass> classes = ReadClasses(tables.File("liability/classes.txt"));
  for (const Row& revision : tables.File("revisions.txt").Rows("revisions")) {
    if (revision.Raw("line") == "liability" && !revision.IsEmpty("data")) PlanEdition(tables, revision, classes, plan);
  }
}

void PlanLiabilityMultipliers(const Tables& tables, InstallPlan& plan) {
  const TableFile& file = tables.File("multipliers.txt");
  const auto file_name = [](const Row& row) { return row.FileName("file"); };
  // Checked first because the loop below starts from the filings: a row whose file matches none of
  // them would otherwise be left out without a word.
  for (const Row& row : file.Rows("liability multipliers")) {
    if (std::ranges::count(file.Rows("filings"), file_name(row), file_name) == 0) {
      row.Refuse("file", "must be that of one of the [filings]");
    }
  }
  for (const Row& filing : file.Rows("filings")) {
    // A filing without rows still gets its file, with no records in it.
    std::vector<LossCostMultiplierRecord> records;
    for (const Row& row : file.Rows("liability multipliers")) {
      if (file_name(row) == file_name(filing)) records.push_back(ReadMultipliers(row));
    }
    const std::string path = JoinPath(plan.ProgramDrive() + std::string(LossCostDirectory), file_name(filing));
    const std::string effective = DateText(filing.Date("effective"));
    plan.Add([=](const FileSystem& files) {
      LossCostMultiplierFile::Write(files, path, Coverage::GeneralLiability, effective, records);
    });
  }
}

}  // namespace qv::standins
