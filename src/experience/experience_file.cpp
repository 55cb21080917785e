/*
 * Keeps the experience records of one policy in an open file and remembers in directory_ where
 * each code lies. Loading opens the file and builds that directory, and saving relies on it to
 * rewrite records in place, so a load comes first.
 */
#include "experience/experience_file.h"

#include <utility>

#include "common/layout.h"
#include "experience/experience_records.h"

namespace qv::experience {
namespace {

void NoteElrs(Experience& lines) {
  for (ExperienceLine& line : lines) line.LossCostElrGiven = line.LossCostElr != 0.0F;
}

}  // namespace

void ExperienceFile::LoadExperienceFile(const FileSystem& files, std::string_view policy_drive,
                                        std::string_view storage_id, Experience& lines) {
  storage_id_ = storage_id;
  file_ = files.Open(std::string(policy_drive) + "EGN" + storage_id_, OpenMode::Random);
  directory_.clear();
  for (int number = 1, count = file_.RecordCount(ExperienceRecordSize); number <= count; ++number) {
    std::string bytes = file_.ReadRecord(number, ExperienceRecordSize);
    const int code = Int16At(bytes, 1);
    if (UnpackRecord(bytes, lines)) {
      // If a code occurs twice, the later record wins, in the lines as in the directory.
      IndexExperienceRecord(code, number);
    } else if (code != 0) {
      // Code 0 marks the record as discarded, so the next load passes over it without writing.
      PutInt16(bytes, 1, 0);
      file_.WriteRecord(number, bytes);
    }
  }
  NoteElrs(lines);
}

void ExperienceFile::SaveExperienceFile(Line line, Experience& lines) {
  NoteElrs(lines);
  for (const int code : LineRecordCodes(line)) PutExperienceRecord(code, lines);
}

void ExperienceFile::PutExperienceRecord(int code, const Experience& lines) {
  const auto known = directory_.find(code);
  // A record already in the file is rewritten even when no longer wanted, or its old losses would
  // come back with the next load.
  if (known == directory_.end() && !IsRecordWanted(code, lines)) return;
  const int number = known != directory_.end() ? known->second : file_.RecordCount(ExperienceRecordSize) + 1;
  // The former bytes go along because PackRecord writes its fields over them.
  file_.WriteRecord(number, PackRecord(code, file_.ReadRecord(number, ExperienceRecordSize), lines, storage_id_));
  IndexExperienceRecord(code, number);
}

void ExperienceFile::Close(const FileSystem& files) {
  // Given up first, so that a failure here is not met again on the next attempt to leave.
  File file = std::exchange(file_, {});
  if (!file.IsOpen()) return;
  const std::string name = file.Name();
  const bool empty = file.Size() == 0;
  file.Close();
  if (empty) files.Remove(name);
}

}  // namespace qv::experience
