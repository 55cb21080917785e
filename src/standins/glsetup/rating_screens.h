#pragma once

#include "glrating/library/shared_state.h"

namespace qv::standins {

// The worksheet's titles, pictures and column labels.
void FillWorksheetTexts(gl::ReportTexts& texts);

// The rating program's prompts, menus and markup texts.
void DefineRatingScreens(ScreenTables& screens);

}  // namespace qv::standins
