/*
 * Turns rows of the installer's tables into the records that name rating programs, minimum
 * premiums and loss cost filings. The Read functions take what they need from one row, and the
 * Plan functions gather the results and add the steps that write them to the program drive. Rows
 * are checked while the plan is being made, so a bad one is refused before the step that would
 * write it is added.
 */
#include "standins/revision_tables.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/checked.h"
#include "common/coverage.h"
#include "common/layout.h"
#include "common/loss_cost_records.h"
#include "common/revision_records.h"
#include "common/text.h"
#include "policystore/section_factors.h"
#include "standins/programs.h"

namespace qv::standins {
namespace {

RevisionDate ReadRevisionDate(const Row& row, std::string_view column) {
  const Date date = row.Date(column);
  return {static_cast<std::uint8_t>(date.Month), static_cast<std::uint8_t>(date.Day),
          static_cast<std::uint8_t>(date.Year)};
}

Coverage ReadLine(const Row& row) {
  using enum Coverage;
  // The order must match the words below, position by position: "inland marine" is third there and
  // InlandMarine is third here. A new line needs an entry at the same place in both lists.
  constexpr std::array Lines{PolicyLevel,      Property,       InlandMarine,        Crime, Glass,
                             GeneralLiability, CommercialAuto, WorkersCompensation, Garage};
  return At(Lines, row.OneOf("line", {"package", "property", "inland marine", "crime", "glass", "liability", "auto",
                                      "workers", "garage"}));
}

RevisionRecord ReadRevision(const Tables& tables, const Row& row) {
  const Coverage line = ReadLine(row);
  RevisionRecord record{
      .Family = row.State("state"), .Row = static_cast<std::int16_t>(line), .Id = row.Name("revision", 6)};
  // Every entry of Dates gets the same pair, new business first and renewals second.
  record.Dates.fill({ReadRevisionDate(row, "new business"), ReadRevisionDate(row, "renewals")});
  record.Names[NameColumn::Program] = ReadProgramName(tables, row, "program");
  // The one data file is entered under both columns, so a lookup by either finds it.
  record.Names[NameColumn::DataFile1] = record.Names[NameColumn::SimplifiedDataFile1] = row.OptionalFileName("data");
  // Only the package line may go without a program. ReadProgramName accepts an empty name, so the
  // other lines are checked here.
  if (line != Coverage::PolicyLevel && row.IsEmpty("program")) row.Refuse("program", "must not be empty");
  return record;
}

RevisionRecord ReadFunction(const Tables& tables, const Row& row) {
  // These records share one list with the state revisions and are told apart by their family,
  // which is a fixed name instead of a state.
  RevisionRecord record{.Family = std::string(FunctionFamily), .Id = row.Name("function", 6)};
  record.Names[NameColumn::Program] = ReadProgramName(tables, row, "program");
  record.Names[NameColumn::DataFile1] = row.OptionalFileName("second name");
  record.Names[NameColumn::DataFile2] = row.OptionalFileName("third name");
  return record;
}

RevisionRecord ReadMultiState(const Tables& tables, const Row& row) {
  RevisionRecord record{.Family = std::string(MultiStateFamily)};
  record.Names[NameColumn::Program] = ReadProgramName(tables, row, "program");
  record.Names[NameColumn::BlanketProgram] = ReadProgramName(tables, row, "blankets");
  record.Names[NameColumn::CrimeProgram] = ReadProgramName(tables, row, "crime");
  record.Names[NameColumn::LiabilityProgram] = ReadProgramName(tables, row, "liability");
  return record;
}

// Counted from 1.
int ReadCompany(const Tables& tables, const Row& row) {
  // The number is the row's position in office.txt, so reordering the companies there changes the
  // names of the filings made from them.
  const std::vector<Row>& companies = tables.File("office.txt").Rows("companies");
  const auto company =
      std::ranges::find(companies, row.Raw("company"), [](const Row& each) { return each.Raw("code"); });
  // Refuse has to leave the function here, or an unknown code would yield one more than the number
  // of companies.
  if (company == companies.end()) row.Refuse("company", "must be one of the [companies] of office.txt");
  return static_cast<int>(company - companies.begin()) + 1;
}

}  // namespace

void PlanRevisionList(const Tables& tables, InstallPlan& plan) {
  const TableFile& programs = tables.File("programs.txt");
  std::vector<RevisionRecord> records;
  for (const Row& row : tables.File("revisions.txt").Rows("revisions")) records.push_back(ReadRevision(tables, row));
  for (const Row& row : programs.Rows("functions")) records.push_back(ReadFunction(tables, row));
  for (const Row& row : programs.Rows("multi-state", 0, 1)) records.push_back(ReadMultiState(tables, row));
  // The step keeps its own copies of the records and the drive, since the local list is gone by
  // the time it runs.
  plan.Add(
      [records, drive = plan.ProgramDrive()](const FileSystem& files) { WriteRevisionFile(files, drive, records); });
}

void PlanSectionMinimums(const Tables& tables, InstallPlan& plan) {
  for (const Row& row : tables.File("revisions.txt").Rows("minimum premiums")) {
    const auto dollars = [&](std::string_view column) {
      // The upper bound is the largest 16-bit signed value, so the cast loses nothing.
      return static_cast<std::int16_t>(row.Integer(column, 1, 32767));
    };
    SectionFactorRecord record;
    record.Minimum(Group::Property) = dollars("property");
    record.Minimum(Group::InlandMarine) = dollars("inland marine");
    record.Minimum(Group::Crime) = dollars("crime");
    record.Minimum(Group::GeneralLiability) = dollars("liability");
    record.Minimum(Group::Automobile) = dollars("auto");
    // Each row makes a file of its own, under the name the row gives.
    plan.AddFile(plan.ProgramDrive() + row.FileName("file"), Encode(record));
  }
}

void PlanLossCostRevisions(const Tables& tables, InstallPlan& plan) {
  // Every filing is for all policy types, and open to operators of the ordinary loss cost status.
  constexpr std::string_view AllTypesOrdinaryStatus = "LO";
  std::vector<LossCostRevisionRecord> records;
  for (const Row& row : tables.File("multipliers.txt").Rows("filings")) {
    const std::string file = row.FileName("file");
    std::string date = DateText(row.Date("effective"));
    // The record holds the date without slashes: a text such as 07/01/94 becomes 070194.
    std::erase(date, '/');
    // For the file RATES and the second company, the name is RATES, four blanks and LO2.
    const std::string name =
        PadRight(file, 9) + std::string(AllTypesOrdinaryStatus) + std::to_string(ReadCompany(tables, row));
    records.push_back({.StateCode = row.State("state"), .Date = date, .Name = name, .SecondName = file});
  }
  plan.Add(
      [records, drive = plan.ProgramDrive()](const FileSystem& files) { WriteLossCostFile(files, drive, records); });
}

}  // namespace qv::standins
