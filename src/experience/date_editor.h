#pragma once

#include <optional>
#include <string>

#include "screen/driver.h"

namespace qv::experience {

// Lets the operator overtype a date at the cursor, digit by digit, and leaves the last key as the answer. Nothing when
// the edit was left with F1 or F2. The date is not checked.
std::optional<std::string> EditDate(Screen& screen, std::string date);

}  // namespace qv::experience
