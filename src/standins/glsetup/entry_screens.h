#pragma once

#include "glrating/library/shared_state.h"

namespace qv::standins {

// Gives the block the entry program's tables, and the names of the codes that both programs show.
void FillEntryTables(gl::GlSharedState& state);

// The entry program's prompts, menus and markup texts, and the key hints of both programs. The menus are made of the
// block's names.
void DefineEntryScreens(ScreenTables& screens, const gl::GlSharedState& state);

}  // namespace qv::standins
