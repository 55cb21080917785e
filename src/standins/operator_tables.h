// The installer's step for operators.txt.
#pragma once

#include <vector>

#include "common/installation.h"
#include "common/operator_record.h"
#include "screen/driver.h"
#include "standins/install_plan.h"
#include "standins/table.h"

namespace qv::standins {

// Each with the password that the installed file has for that ID, or with none.
std::vector<OperatorRecord> ReadOperators(const Tables& tables, const FileSystem& files, const Installation& office);

// Asks twice, without echo, for every password that is missing. False when F1 gives up.
bool AskMissingPasswords(Screen& screen, std::vector<OperatorRecord>& operators);

void PlanOperators(const std::vector<OperatorRecord>& operators, const Installation& office, InstallPlan& plan);

}  // namespace qv::standins
