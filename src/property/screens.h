// The coordinator's screen tables, and the ways in which it shows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "property/fields.h"
#include "screen/driver.h"

namespace qv::property {

inline constexpr std::string_view ProgramTitle = "Multi-state";
inline constexpr std::string_view MoneyPicture = "$$########.##";

void DefineScreens(ScreenTables& tables);

// "Please Standby" under a new title, shown at once.
void ShowStandby(Screen& screen, std::string_view title);

// Shows a message in an empty work area and waits for a key, which becomes the answer. The message's \Z is `subject`.
void Tell(Screen& screen, Field message, std::string_view subject = {});

// Whether the last answer was F1 or F2.
inline bool Declined(const Screen& screen) { return screen.Back() || screen.Done(); }

// Shows a menu of these items in an empty work area, offering the item numbered `current`. Gives the index of the
// chosen item, and none after F1 or F2.
std::optional<std::size_t> AskItem(Screen& screen, Field menu, std::vector<std::string> items, int current,
                                   Field done_label);

// The same for a menu of states. With no states it shows nothing, and gives none.
std::optional<int> AskState(Screen& screen, Field menu, const std::vector<int>& states);

}  // namespace qv::property
