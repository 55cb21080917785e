/*
 * Looks up classes, rates and multipliers for the rating steps in the files of the current
 * session.
 */
#include "glrating/rating_run.h"

#include <string>

namespace qv::gl {

// The table is opened at the first lookup and kept for later ones. A missing file gives nullopt
// and is not remembered, so the next call looks for it again.
std::optional<ClassTableEntry> InstalledRateBook::FindClass(float class_code) {
  if (!class_table_) {
    const std::string path = session_.State.Paths.Program.Text() + session_.State.ProgramNames.ClassTable.Text();
    if (!session_.Machine.Files.Exists(path)) return std::nullopt;
    class_table_.emplace(session_.Machine.Files, path);
  }
  return class_table_->FindClassCode(class_code);
}

std::optional<ClassRateRecord> InstalledRateBook::FindRates(RateType type, Subline subline, float class_code) {
  return ReadClassRateRecord(session_.Machine.Files, session_.State, type, subline, class_code);
}

std::optional<float> InstalledRateBook::FindMultiplier(int territory, int position) {
  return session_.FindMultiplier(territory, position, build_.MissingMultiplierText);
}

}  // namespace qv::gl
