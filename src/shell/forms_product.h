// Queue Manager and Dravimax Data Entry each lead to one of several products, depending on what is installed.
#pragma once

#include <optional>
#include <string>

#include "services/program_start.h"

namespace qv::shell {

struct Shell;

struct FormsProduct {
  std::string Program;
  HostCommands Commands;  // How the outside host loads it.
};

// `own_program` is the action's own, Dravimax I, which is also the answer when nothing at all is installed. Asks where
// there is a choice, and may set the run mode. Nothing when the operator backs out or lacks the right.
std::optional<FormsProduct> AskFormsProduct(Shell& shell, const std::string& own_program);

}  // namespace qv::shell
