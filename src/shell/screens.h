// The ways in which the shell asks its numbered fields and tells its messages.
#pragma once

#include <string_view>

#include "screen/driver.h"
#include "shell/fields.h"

namespace qv::shell {

// The title of the menus.
inline constexpr std::string_view ProductTitle = "Quorvanta";

// Shows and asks the field in an empty work area.
void Ask(Screen& screen, Field field, const Variable& variable = {}, const Question& question = {});

// Shows and asks the field where the cursor stands, over what the screen already shows.
void AskHere(Screen& screen, Field field, const Variable& variable = {}, const Question& question = {});

// Redraws the title box over an empty work area.
void ClearShellWindow(Screen& screen);

// Shows a message in an empty work area and waits for a key, which becomes the answer.
void Tell(Screen& screen, Field message);

// The same for a text, in screen markup, that has no field of its own.
void Tell(Screen& screen, std::string_view markup);

// "Please Standby" in an empty work area, shown at once.
void ShowStandby(Screen& screen);

}  // namespace qv::shell
