#pragma once

#include <string>

#include "platform/host_files.h"
#include "standins/programs.h"
#include "standins/table.h"

namespace qv::standins {

inline Tables SampleTables() { return Tables(ReadHostFolder(SampleFolder())); }

// The sample with one text of one file replaced.
inline Tables SampleWith(const std::string& file, const std::string& text, const std::string& replacement) {
  HostFolder sources = ReadHostFolder(SampleFolder());
  std::string& source = sources.at(file);
  source.replace(source.find(text), text.size(), replacement);
  return Tables(sources);
}

}  // namespace qv::standins
