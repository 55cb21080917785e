#pragma once

#include <string>
#include <string_view>

#include "platform/machine.h"
#include "screen/driver.h"

namespace qv {

// Lets the operator overtype the "MM/DD/YY" that the caller shows at a position (row 0: the cursor's), today's date
// when `date` is empty. The sixth digit ends the entry, as does Return. The result is the date, unchecked, or KeyToken1
// (F1, Up), or ShellToken.
std::string ReadDateEntry(Machine& machine, int row, int column, std::string_view date);

// The plainer editor of the programs that the shell starts: shows the date at the cursor and lets the operator overtype
// it, unchecked. F1 and Backspace step back. The key that ends it becomes the screen's answer: the sixth digit, Return,
// F2, or a step back from the first digit.
std::string OvertypeDate(Screen& screen, std::string_view date);

}  // namespace qv
