/*
 * Turns a table of limit amounts into a menu and the operator's choice back into an amount,
 * counting places from 1 with "other" one past the last amount.
 */
#include "glentry/amount_list.h"

#include <algorithm>

#include "common/checked.h"
#include "common/number_text.h"
#include "common/text.h"
#include "glentry/asking.h"

namespace qv::glentry {

std::vector<std::string> LimitsListTexts(const LimitsList& list, std::string_view other) {
  std::vector<std::string> texts;
  int width = 0;
  for (const int amount : list.Amounts) {
    texts.push_back(MoneyText(static_cast<float>(amount * list.Unit)));
    width = std::max(width, Length(texts.back()));
  }
  // The common width is known only after the first loop, so the padding takes a second.
  for (std::string& text : texts) text = PadLeft(text, width);
  texts.emplace_back(other);
  return texts;
}

gl::LimitColumn FindInLimitsList(const LimitsList& list, int amount) {
  return gl::FindLimitColumn(list.Amounts, amount);
}

bool ChooseFromLimitsList(Session& session, Field field, const LimitsList& list, std::int16_t& amount,
                          gl::LimitColumn& place) {
  session.Screen.Tables.Row(field).SetItems(LimitsListTexts(list, session.State.OtherText));
  std::int16_t position = amount != 0 ? FindInLimitsList(list, amount).Position : place.Position;
  if (!Ask(session, field, position)) return false;

  // With five amounts, position 5 takes the fifth, while position 6 is "other": the place is then
  // marked Missing and the amount keeps its old value.
  const bool listed = position <= Length(list.Amounts);
  place = {position, listed ? Lookup::Found : Lookup::Missing};
  if (listed) amount = static_cast<std::int16_t>(At(list.Amounts, position - 1));
  return true;
}

}  // namespace qv::glentry
