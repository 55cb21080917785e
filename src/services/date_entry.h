#pragma once

#include <string>
#include <string_view>

#include "platform/machine.h"

namespace qv {

// Lets the operator overtype the "MM/DD/YY" that the caller shows at a position (row 0: the cursor's), today's date
// when `date` is empty. The sixth digit ends the entry, as does Return. The result is the date, unchecked, or KeyToken1
// (F1, Up), or ShellToken.
std::string ReadDateEntry(Machine& machine, int row, int column, std::string_view date);

}  // namespace qv
