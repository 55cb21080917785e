/*
 * Translates between the experience in memory and the fixed-length records of its file. The code
 * at the start of a record chooses the layout: the header, the marks of the years in use, or one
 * line's data for one year, found through YearLayouts. ExperienceRecord walks the chosen layout
 * with either a reader or a writer, so both directions share the same positions. Losses that do
 * not fit beside a year's other fields go to further records. To save, a caller gets the codes of
 * a line, asks which records are wanted, and packs them.
 */
#include "experience/experience_records.h"

#include <optional>
#include <span>

#include "common/layout.h"

namespace qv::experience {
namespace {

constexpr int HeaderCode = 5000;
constexpr int YearsInUseCode = 5500;

// One amount of each loss of one kind of risk.
struct LossColumn {
  experience::Risk Risk;
  float Loss::*Amount;
};
constexpr LossColumn GlIndemnity{Risk::AllOther, &Loss::Indemnity};
constexpr LossColumn GlExpense{Risk::AllOther, &Loss::Expense};
constexpr LossColumn AlZoneIndemnity{Risk::Zone, &Loss::Indemnity};
constexpr LossColumn AlZoneExpense{Risk::Zone, &Loss::Expense};
constexpr LossColumn AlAllOtherIndemnity{Risk::AllOther, &Loss::Indemnity};
constexpr LossColumn AlAllOtherExpense{Risk::AllOther, &Loss::Expense};
constexpr LossColumn AlPublicIndemnity{Risk::Public, &Loss::Indemnity};
constexpr LossColumn AlPublicExpense{Risk::Public, &Loss::Expense};
constexpr LossColumn PdAllOtherLosses{Risk::AllOther, &Loss::Indemnity};
constexpr LossColumn PdPublicLosses{Risk::Public, &Loss::Indemnity};
constexpr LossColumn GarageIndemnity{Risk::AllOther, &Loss::Indemnity};
constexpr LossColumn GarageExpense{Risk::AllOther, &Loss::Expense};
constexpr LossColumn GaragePdLosses{Risk::AllOther, &Loss::Indemnity};

// Losses First to Last of a column, back to back from a position.
struct LossRun {
  int Position;
  LossColumn Column;
  int First;
  int Last;
};
// A loss takes 4 bytes, so 50 of them from 110 end at 309 and the expenses follow at 310. Those
// end at 509, just before the constant that PackRecord puts at 510.
constexpr LossRun GlRuns[] = {{110, GlIndemnity, 1, 50}, {310, GlExpense, 1, 50}};
// Loss 60 has its indemnity at 3 + 4 * (60 - 51) = 39 and its expense at 243 + 36 = 279.
constexpr LossRun GlFurtherRuns[] = {{3, GlIndemnity, 51, 110}, {243, GlExpense, 51, 110}};
constexpr LossRun AlRuns[] = {{110, AlZoneIndemnity, 1, 25},
                              {210, AlZoneExpense, 1, 25},
                              {310, AlAllOtherIndemnity, 1, 25},
                              {410, AlAllOtherExpense, 1, 25}};
constexpr LossRun AlFurtherRuns[] = {{3, AlZoneIndemnity, 26, 55},
                                     {123, AlZoneExpense, 26, 55},
                                     {243, AlAllOtherIndemnity, 26, 55},
                                     {363, AlAllOtherExpense, 26, 55}};
// The year's own record has no run for public losses, so even loss 1 lies here; their totals stay
// in the year's record.
constexpr LossRun AlPublicRuns[] = {{3, AlPublicIndemnity, 1, 55}, {225, AlPublicExpense, 1, 55}};
constexpr LossRun PdRuns[] = {{30, PdAllOtherLosses, 1, 60}, {270, PdPublicLosses, 1, 60}};
constexpr LossRun GarageRuns[] = {{70, GarageIndemnity, 1, 55}, {290, GarageExpense, 1, 55}};
// LossTable checks its index, so MostLosses must be at least 120 for this run.
constexpr LossRun GaragePdRuns[] = {{30, GaragePdLosses, 1, 120}};

// A year record carries the year's fields as well as losses; the other kind carries losses alone
// and need not be created when there are none.
enum class Holds { Year, FurtherLosses };

// A layout that exists once for each experience year.
struct YearLayout {
  int LatestCode;
  experience::Line Line;
  experience::Holds Holds;
  std::span<const LossRun> Runs;

  // The years lie 10 apart: 5110, 5120 and 5130 from the latest to the third latest. Layouts
  // therefore need 30 codes from one to the next, as 5110, 5140 and 5170 have.
  int CodeOf(Year year) const { return LatestCode + 10 * Index(year); }
};
constexpr YearLayout YearLayouts[] = {
    {5010, Line::GeneralLiability, Holds::Year, GlRuns},
    {5050, Line::GeneralLiability, Holds::FurtherLosses, GlFurtherRuns},
    {5110, Line::AutoLiability, Holds::Year, AlRuns},
    {5140, Line::AutoLiability, Holds::FurtherLosses, AlFurtherRuns},
    {5170, Line::AutoLiability, Holds::FurtherLosses, AlPublicRuns},
    {5210, Line::AutoPd, Holds::Year, PdRuns},
    {5310, Line::GarageLiability, Holds::Year, GarageRuns},
    {5410, Line::GaragePd, Holds::Year, GaragePdRuns},
};

struct YearRecord {
  const YearLayout& Layout;
  experience::Year Year;
};

// Code 5180 gives the layout at 5170 and the second latest year; a code that belongs to no year
// gives nothing.
std::optional<YearRecord> FindYearRecord(int code) {
  for (const YearLayout& layout : YearLayouts) {
    for (const Year year : AllYears) {
      if (layout.CodeOf(year) == code) return YearRecord{layout, year};
    }
  }
  return std::nullopt;
}

using enum Characteristic;
// The order in these schedules is the order in the file. Moving an entry would read percentages
// already stored under the wrong characteristic.
constexpr Characteristic GlSchedule[] = {LocationInside, LocationOutside, Premises,          Equipment,
                                         Classification, Employees,       MedicalFacilities, SafetyProgram};
constexpr Characteristic IndianaExtras[] = {Training,           Supervision,    LaborRelations, AccidentInvestigation,
                                            EquipmentCondition, Recommendations};
constexpr Characteristic LiabilitySchedule[] = {Management, Employees, Equipment, SafetyOrganization};
constexpr Characteristic DamageSchedule[] = {Management, Employees, Equipment, SafetyOrganization, Dispersion};

// The layouts below serve a reader with writable lines and a writer with constant ones.

// Returns the position after the last percentage.
int Percents(auto& record, int at, auto& items, std::span<const Characteristic> schedule) {
  for (const Characteristic characteristic : schedule) {
    record.Int16(at, items.SchedulePercents[characteristic]);
    at += 2;
  }
  return at;
}

void ProcedureAndSchedule(auto& record, int at, auto& items, std::span<const Characteristic> schedule) {
  record.Int16(at, items.Procedure);
  // Percents returns where the total goes: with the procedure at 112, four percentages fill 114 to
  // 121 and the total lies at 122.
  record.Int16(Percents(record, at + 2, items, schedule), items.ScheduleTotal);
}

void GlPolicy(auto& record, int at, auto& stage, int deductibles_at) {
  record.Text(at, DateWidth, stage.Date);
  record.Int16(at + 8, stage.Type);
  record.Int16(at + 10, stage.ClaimsMadeYear);
  // Six bytes a deductible, amount before type. Their position is passed separately because a
  // year's record has the exposure in front of them.
  for (auto& deductible : stage.Amounts.Deductibles) {
    record.Single(deductibles_at, deductible.Amount);
    record.Int16(deductibles_at + 4, deductible.Type);
    deductibles_at += 6;
  }
}

// Row by row, in every other amount.
void AlternatePremiums(auto& record, int at, auto& premiums) {
  for (const PremiumRow row : AllPremiumRows) record.Single(at + 8 * Index(row), premiums[row]);
}

void AutoLiabPolicy(auto& record, int at, auto& stage, int public_at) {
  record.Text(at, DateWidth, stage.Date);
  // The two sets interleave: for the current policy at 124, zone premiums take 132, 140 and 148,
  // the others 136, 144 and 152.
  AlternatePremiums(record, at + 8, stage.Amounts.Premiums[Risk::Zone]);
  AlternatePremiums(record, at + 12, stage.Amounts.Premiums[Risk::AllOther]);
  record.Singles(public_at, stage.Amounts.Premiums[Risk::Public]);
}

void GarageLiabPolicy(auto& record, int at, auto& stage) {
  record.Text(at, DateWidth, stage.Date);
  AlternatePremiums(record, at + 8, stage.Amounts.Premiums[Risk::AllOther]);
}

void DamagePolicy(auto& record, int at, auto& stage) {
  record.Text(at, DateWidth, stage.Date);
  record.Single(at + 8, stage.Amounts.SubjectPremiums[Risk::AllOther]);
}

void GlHeader(auto& record, auto& line) {
  record.Int16(26, line.Items.Procedure);
  record.Int16(28, line.Items.Method);
  record.Single(30, line.Current.Amounts.Exposure);
  record.Single(34, line.ExposureUnit);
  Percents(record, 38, line.Items, GlSchedule);
  record.Int16(54, line.Items.ScheduleTotal);
  GlPolicy(record, 56, line.Current, 68);
  record.Singles(80, line.SublinePremiums);
  GlPolicy(record, 88, line.Prior, 100);
  record.Single(372, line.Prior.Amounts.Exposure);
  // These six lie apart from the eight at 38 but go into the same SchedulePercents.
  Percents(record, 380, line.Items, IndianaExtras);
  record.Int16(392, line.Items.DevelopmentTable);
}

void AutoLiabHeader(auto& record, auto& line) {
  ProcedureAndSchedule(record, 112, line.Items, LiabilitySchedule);
  AutoLiabPolicy(record, 124, line.Current, 340);
  AutoLiabPolicy(record, 156, line.Prior, 352);
  record.Int16(376, line.Items.DevelopmentTable);
}

void AutoPdHeader(auto& record, auto& line) {
  ProcedureAndSchedule(record, 188, line.Items, DamageSchedule);
  DamagePolicy(record, 202, line.Current);
  DamagePolicy(record, 214, line.Prior);
  record.Single(364, line.Current.Amounts.SubjectPremiums[Risk::Public]);
  record.Single(368, line.Prior.Amounts.SubjectPremiums[Risk::Public]);
}

void GarageLiabHeader(auto& record, auto& line) {
  ProcedureAndSchedule(record, 226, line.Items, LiabilitySchedule);
  GarageLiabPolicy(record, 238, line.Current);
  // Falls into the gaps that the current premiums at 246, 254 and 262 leave: 250, 258 and 266.
  AlternatePremiums(record, 250, line.SparePremiums);
  GarageLiabPolicy(record, 270, line.Prior);
  record.Int16(378, line.Items.DevelopmentTable);
}

void GaragePdHeader(auto& record, auto& line) {
  ProcedureAndSchedule(record, 302, line.Items, DamageSchedule);
  DamagePolicy(record, 316, line.Current);
  DamagePolicy(record, 328, line.Prior);
}

void Header(auto& record, auto& lines) {
  GlHeader(record, lines[Line::GeneralLiability]);
  AutoLiabHeader(record, lines[Line::AutoLiability]);
  AutoPdHeader(record, lines[Line::AutoPd]);
  GarageLiabHeader(record, lines[Line::GarageLiability]);
  GaragePdHeader(record, lines[Line::GaragePd]);
  // One ratio a line, in the order of the lines; five of them fill 490 to 509.
  for (int at = 490; auto& line : lines) {
    record.Single(at, line.LossCostElr);
    at += 4;
  }
}

void YearsInUse(auto& record, auto& lines) {
  for (int at = 3; auto& line : lines) {
    record.Flags(at, line.YearsInUse);
    at += 2;
  }
}

void LiabilityAnswers(auto& record, auto& year) {
  record.Int16(35, year.AdjustedToBasicLimits);
  record.Int16(37, year.AdjustedToMaxSingleLoss);
  record.Int16(39, year.Spare);
}

void LiabilityTotals(auto& record, int at, auto& table) {
  record.Single(at, table.Total.Indemnity);
  record.Single(at + 4, table.Total.Expense);
}

void GlYear(auto& record, auto& year) {
  GlPolicy(record, 3, year.Policy, 19);
  // Fills the gap between the claims-made year, which ends at 14, and the deductibles at 19.
  record.Single(15, year.Policy.Amounts.Exposure);
  LiabilityAnswers(record, year);
  LiabilityTotals(record, 41, year.LossTables[Risk::AllOther]);
}

void AutoLiabYear(auto& record, auto& year) {
  AutoLiabPolicy(record, 3, year.Policy, 41);
  LiabilityAnswers(record, year);
  LiabilityTotals(record, 86, year.LossTables[Risk::Public]);
  LiabilityTotals(record, 94, year.LossTables[Risk::Zone]);
  LiabilityTotals(record, 102, year.LossTables[Risk::AllOther]);
}

void GarageLiabYear(auto& record, auto& year) {
  record.Text(3, DateWidth, year.Policy.Date);
  record.Singles(11, year.Policy.Amounts.Premiums[Risk::AllOther]);
  LiabilityAnswers(record, year);
  LiabilityTotals(record, 62, year.LossTables[Risk::AllOther]);
}

void DamageYear(auto& record, auto& year) {
  DamagePolicy(record, 3, year.Policy);
  // The damage lines store this answer alone; the one on basic limits is not kept.
  record.Int16(15, year.AdjustedToMaxSingleLoss);
  record.Single(26, year.LossTables[Risk::AllOther].Total.Indemnity);
}

void AutoPdYear(auto& record, auto& year) {
  DamageYear(record, year);
  record.Single(17, year.Policy.Amounts.SubjectPremiums[Risk::Public]);
  record.Single(22, year.LossTables[Risk::Public].Total.Indemnity);
}

void YearFields(auto& record, Line line, auto& year) {
  if (line == Line::GeneralLiability) GlYear(record, year);
  if (line == Line::AutoLiability) AutoLiabYear(record, year);
  if (line == Line::AutoPd) AutoPdYear(record, year);
  if (line == Line::GarageLiability) GarageLiabYear(record, year);
  if (line == Line::GaragePd) DamageYear(record, year);
}

// Calls `visit` with the position and the amount of every loss in the record.
void ForEachLoss(const YearLayout& layout, auto& year, const auto& visit) {
  for (const LossRun& run : layout.Runs) {
    for (int number = run.First; number <= run.Last; ++number) {
      // Works on a constant or a writable year, so reading, writing and the test in IsRecordWanted
      // find the losses in the same places.
      visit(run.Position + 4 * (number - run.First), year.LossTables[run.Column.Risk][number].*run.Column.Amount);
    }
  }
}

bool ExperienceRecord(auto& record, int code, auto& lines) {
  if (code == HeaderCode) {
    Header(record, lines);
  } else if (code == YearsInUseCode) {
    YearsInUse(record, lines);
  } else if (const std::optional<YearRecord> found = FindYearRecord(code)) {
    auto& year = lines[found->Layout.Line].Years[found->Year];
    // In a record of further losses these positions hold loss amounts, which must not be taken for
    // a date or premiums.
    if (found->Layout.Holds == Holds::Year) YearFields(record, found->Layout.Line, year);
    ForEachLoss(found->Layout, year, [&](int position, auto& amount) { record.Single(position, amount); });
  } else {
    // Nothing in the lines has been touched at this point, so a load can try a record of unknown
    // code without harm to them.
    return false;
  }
  return true;
}

}  // namespace

std::vector<int> LineRecordCodes(Line line) {
  // The first two records are shared by all lines, so saving one line writes them too.
  std::vector<int> codes{HeaderCode, YearsInUseCode};
  for (const YearLayout& layout : YearLayouts) {
    if (layout.Line != line) continue;
    for (const Year year : AllYears) codes.push_back(layout.CodeOf(year));
  }
  return codes;
}

bool IsRecordWanted(int code, const Experience& lines) {
  const std::optional<YearRecord> found = FindYearRecord(code);
  if (!found) return true;
  const ExperienceLine& line = lines[found->Layout.Line];
  bool any_loss = false;
  // Looks at this record's runs alone: 50 general liability losses in the latest year need no
  // record 5050, but a 51st with an amount does.
  ForEachLoss(found->Layout, line.Years[found->Year], [&](int, float amount) { any_loss |= amount != 0.0F; });
  // Without experience rating, a line's years call for no records, whatever losses have been
  // entered.
  return RatesExperience(line.Items.Procedure) && (found->Layout.Holds == Holds::Year || any_loss);
}

bool UnpackRecord(std::string_view bytes, Experience& lines) {
  RecordReader record(bytes);
  return ExperienceRecord(record, Int16At(bytes, 1), lines);
}

// Writes the known fields over the bytes passed in, so in most records what lies outside them is
// carried along unchanged. The code should come from LineRecordCodes, because the answer of
// ExperienceRecord is not looked at here.
std::string PackRecord(int code, std::string bytes, const Experience& lines, std::string_view storage_id) {
  RecordWriter record(bytes);
  record.Constant(1, code);
  if (code == HeaderCode) {
    record.Text(3, 11, "EGN" + std::string(storage_id));
    record.Constant(14, ExperienceRecordSize);
    record.Text(18, 2, "31");
  }
  // The marks take 3 to 12 and the closing constant starts at 510; this overwrites all that lies
  // between.
  if (code == YearsInUseCode) record.Text(13, 497, "");
  ExperienceRecord(record, code, lines);
  record.Constant(510, 2);
  record.Byte(512, 0);
  return bytes;
}

}  // namespace qv::experience
