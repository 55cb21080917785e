/*
 * Runs the shared date entry first, since Back and Done then tell how it ended.
 */
#include "experience/date_editor.h"

#include "services/date_entry.h"

namespace qv::experience {

std::optional<std::string> EditDate(Screen& screen, std::string date) {
  date = OvertypeDate(screen, date);
  if (screen.Back() || screen.Done()) return std::nullopt;
  return date;
}

}  // namespace qv::experience
