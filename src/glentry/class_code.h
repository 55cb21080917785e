// Giving a line its class: by code, or from a list of the classes whose descriptions hold a word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "glentry/batch.h"
#include "glrating/library/class_table.h"

namespace qv::glentry {

gl::ClassRateTableFile OpenClassTable(const Session& session);
std::string ClassTablePath(const GlSharedState& state);

struct CodeListPage {
  std::vector<gl::ClassTableEntry> Entries;  // ten at most
  int NextRecord = 0;
};
CodeListPage SearchClassCodes(const gl::ClassRateTableFile& table, Subline subline, std::string_view key,
                              int first_record);

// Lines are entered page by page; a line's class is changed in its own field, which cannot be left with F2.
enum class CodeUse { Entry, Change };

// Asks until the line has a class that its subline may write, or one that the operator insists on. Returns false after
// F1 or F2, with the line as it was. A stored line that keeps its class is left as it is too.
bool ClassCodeDialogue(const OpenLine& line, CodeUse use);

}  // namespace qv::glentry
