// The records of the experience file. See docs/formats/experience-file.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "experience/experience_line.h"

namespace qv::experience {

inline constexpr int ExperienceRecordSize = 512;

// The records that hold a line, in the order in which a save writes them.
std::vector<int> LineRecordCodes(Line line);

// Whether a file that lacks the record needs it.
bool IsRecordWanted(int code, const Experience& lines);

// Takes the record's fields into `lines`. False, and nothing taken, for a code that is not ours.
bool UnpackRecord(std::string_view bytes, Experience& lines);

// The record with this code, written over `bytes`.
std::string PackRecord(int code, std::string bytes, const Experience& lines, std::string_view storage_id);

}  // namespace qv::experience
