/*
 * Sums the premiums in the states' line files into the session's chosen line. General liability
 * files are read in record order, because a header record sets the terms under which the line
 * records after it are priced. Automobile and garage files go through one template, which passes
 * their records to a VehiclePremiums and stores its totals after the last state. Both paths
 * overwrite the earlier sums, so a repeated intake does not double them.
 */
#include "experience/premium_intake.h"

#include <string>

#include "common/layout.h"
#include "experience/gl_premiums.h"
#include "experience/vehicle_premiums.h"
#include "policystore/gl_line_records.h"

namespace qv::experience {
namespace {

constexpr std::string_view NewYorkNumber = "31";

// Deletes the file if it holds nothing, and says whether it did.
bool DropEmptyStateLine(const FileSystem& files, File& file) {
  if (file.Size() != 0) return false;
  const std::string name = file.Name();
  file.Close();
  files.Remove(name);
  return true;
}

File OpenLineFile(const Session& session, std::string_view name) {
  return session.Machine.Files.Open(session.Office.Drives.PolicyWork + std::string(name), OpenMode::Random);
}

float DeductibleFactor(const Session& session, const PolicyState& state) {
  const std::optional<RatingPlanIndexRecord> plan = PlanInEffect(session, state.Code);
  // The index holds thousandths: 850 gives 0.85. Without a plan in effect, or with a factor of 0
  // in it, the result is 1.
  return plan && plan->DeductibleFactor != 0 ? static_cast<float>(plan->DeductibleFactor) / 1000 : 1.0F;
}

// False when the file is not New York's.
bool AddGlLines(Session& session, const PolicyState& state, const File& file, GlPremiumTerms& terms) {
  ExperienceLine& line = session.ChosenLine();
  for (int number = 1, count = file.RecordCount(gl::LineRecordSize); number <= count; ++number) {
    const std::string record = file.ReadRecord(number, gl::LineRecordSize);
    const gl::RecordCode code = gl::CodeOf(record);
    if (code == gl::RecordCode::Header) {
      // Sums already taken from earlier files stay in the line when this ends the intake.
      if (gl::HeaderStateNumber(record) != NewYorkNumber) return false;
      gl::GlCoverage header;
      gl::UnpackHeaderRecord(record, header);
      line.Current.Date = session.Policy.InceptionDate;
      // The terms belong to the caller and stay in force until the next header record.
      terms = TakeGlHeader(header, DeductibleFactor(session, state), line.Current);
    } else if (code == gl::RecordCode::PremisesLine || code == gl::RecordCode::ProductsLine) {
      const Subline subline = code == gl::RecordCode::PremisesLine ? Subline::Premises : Subline::Products;
      gl::ClassLine class_line;
      gl::UnpackLineRecord(record, class_line, /*third_chain=*/false);
      line.SublinePremiums[subline] += SubjectPremium(class_line, subline, terms);
    }
  }
  return true;
}

template <class Record>
void AddIfOfKind(std::string_view bytes, VehiclePremiums& premiums) {
  // Each record is offered to all the listed types, and a type whose Code differs ignores it.
  if (Int16At(bytes, 1) == Record::Code) premiums.Add(Decode<Record>(bytes));
}

template <class... Records>
void ReadVehiclePremiums(Session& session, const PolicyStateList& states, char file_letter, int record_size) {
  VehiclePremiums premiums;
  for (const PolicyState& state : states) {
    if (state.Code == CompanyCode) continue;
    File file = OpenLineFile(session, file_letter + state.Code + session.HandOff.StorageId);
    // The state stays in the list here, unlike in ReadGlLinePremiums.
    if (DropEmptyStateLine(session.Machine.Files, file)) continue;
    for (int number = 1, count = file.RecordCount(record_size); number <= count; ++number) {
      const std::string bytes = file.ReadRecord(number, record_size);
      (AddIfOfKind<Records>(bytes, premiums), ...);
    }
  }

  ExperienceLine& line = session.ChosenLine();
  line.Current.Date = session.Policy.InceptionDate;
  // Liability and physical damage keep their sums in different fields; the spare premiums are
  // cleared only for liability.
  if (session.ChosenTraits().IsLiability()) {
    line.Current.Amounts.Premiums = premiums.Liability();
    line.SparePremiums = {};
  } else {
    line.Current.Amounts.SubjectPremiums = premiums.PhysicalDamage();
  }
}

}  // namespace

void ReadGlLinePremiums(Session& session, PolicyStateList& states) {
  // AddGlLines adds to these, so they must start from zero.
  session.ChosenLine().SublinePremiums = {};
  GlPremiumTerms terms;
  for (auto state = states.begin(); state != states.end();) {
    File file = OpenLineFile(session, gl::LineRecordFileName(state->Code, session.HandOff.StorageId));
    if (DropEmptyStateLine(session.Machine.Files, file)) {
      // erase returns the next state, and the other branch advances by itself, which is why the
      // loop has no step of its own.
      state = states.erase(state);
    } else if (!AddGlLines(session, *state++, file, terms)) {
      return;
    }
  }
}

void ReadAutoLinePremiums(Session& session, PolicyStateList& states) {
  // The file letter and the record size must match the record types listed.
  ReadVehiclePremiums<AutoStateRecord, AutoCoverageRecord, AutoVehicleRecord>(session, states, 'O', AutoRecordSize);
}

void ReadGarageLinePremiums(Session& session, PolicyStateList& states) {
  ReadVehiclePremiums<GarageStateRecord, GarageDamageRecord, GarageCoverageRecord, GarageLocationRecord>(
      session, states, 'J', GarageRecordSize);
}

}  // namespace qv::experience
