// Running a real program under strace, to list its file operations and to make one of them fail.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/faults.h"
#include "support/pseudo_terminal.h"

namespace qv {

struct TracedCall {
  std::string Line;  // As strace shows it.
  std::string Name;
  int Ordinal = 0;       // Among the run's calls of that name, from 1.
  int WritesBefore = 0;  // In the whole run.

  bool ChangesFiles() const;
  // Whether this fault can befall the call.
  bool IsOpenTo(Fault fault) const;
};

// The same launch, with its file operations, and those of every program that takes its place, written to `log`.
Launch Traced(Launch launch, const std::filesystem::path& log);

// The same traced launch, with the fault at a call of an earlier run.
Launch WithFault(Launch traced, Fault fault, const TracedCall& call);

// The calls logged so far that concern something below `folder`.
std::vector<TracedCall> ReadTrace(const std::filesystem::path& log, const std::filesystem::path& folder);

}  // namespace qv
