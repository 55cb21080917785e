// The menus of limits and of deductibles: the amounts of a step table, and "other" after them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "glentry/vocabulary.h"
#include "glrating/library/limits.h"

namespace qv::glentry {

struct LimitsList {
  gl::LimitValueList Amounts;
  int Unit = 1;  // in dollars
};

// The amounts in dollars, right-justified to the widest, and then `other`.
std::vector<std::string> LimitsListTexts(const LimitsList& list, std::string_view other);

// An amount that the list lacks stands at "other".
gl::LimitColumn FindInLimitsList(const LimitsList& list, int amount);

// Offers the place of `amount`, or `place` while there is no amount. A listed choice becomes the amount.
bool ChooseFromLimitsList(Session& session, Field field, const LimitsList& list, std::int16_t& amount,
                          gl::LimitColumn& place);

}  // namespace qv::glentry
