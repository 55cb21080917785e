// Stands in for the outside host, which runs the programs that the host command file names.
#pragma once

#include <string>
#include <vector>

#include "common/work_record.h"
#include "platform/machine.h"

namespace qv::standins {

struct HostOutcome {
  int Status = 0;                       // Of the last program.
  std::vector<std::string> Complaints;  // One for each command that could not be carried out.
};

// Runs a program of the program drive, and then the commands that it and its successors leave on the work drive.
HostOutcome RunUnderHost(Machine& machine, const Drives& drives, const std::string& program,
                         const std::vector<std::string>& arguments);

}  // namespace qv::standins
