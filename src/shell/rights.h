#pragma once

#include <initializer_list>

#include "common/operator_record.h"

namespace qv::shell {

struct Shell;

// Whether the operator may go on: rights are not checked here, or any one of these is held. A refusal is shown.
bool CheckRight(Shell& shell, std::initializer_list<AccessRight> rights);

}  // namespace qv::shell
