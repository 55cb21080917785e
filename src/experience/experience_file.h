// A policy's experience file, which stays open for the whole run.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "experience/experience_line.h"
#include "platform/file_system.h"

namespace qv::experience {

class ExperienceFile {
 public:
  // Opens the file, making it if need be, and reads it into `lines`. Records of unknown codes are discarded in place.
  void LoadExperienceFile(const FileSystem& files, std::string_view policy_drive, std::string_view storage_id,
                          Experience& lines);

  // Writes one line's years, and every line's other data.
  void SaveExperienceFile(Line line, Experience& lines);

  // Deletes the file if nothing was ever saved. Does nothing when it is not open.
  void Close(const FileSystem& files);

 private:
  // The record number of each code.
  using ExperienceDirectory = std::map<int, int>;

  void IndexExperienceRecord(int code, int number) { directory_[code] = number; }
  void PutExperienceRecord(int code, const Experience& lines);

  File file_;
  std::string storage_id_;
  ExperienceDirectory directory_;
};

}  // namespace qv::experience
