#pragma once

#include <string>

#include "policystore/gl_coverage.h"
#include "screen/driver.h"

namespace qv::glentry {

// Edits a date in place, digit by digit, on the cursor's row. A text of eight characters is month/day/year and becomes
// the retroactive date, which F2 empties; any other is month/year and becomes the start of claims-made coverage. F1 on
// the first digit stores nothing. The key that ended the edit is left as the answer.
void EditField(Screen& screen, std::string text, gl::PolicyTexts& dates);

}  // namespace qv::glentry
