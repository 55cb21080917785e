#pragma once

#include "common/flag_word.h"
#include "platform/console.h"
#include "screen/position.h"
#include "screen/tables.h"

namespace qv {

struct MenuLook {
  float Current = 0;  // The item to highlight.
  FlagWord FlaggedItems;
  bool MayDoubleSpace = true;
};

// Shows a field's numbered items from the cursor's row on, and returns where the answer goes.
ScreenPosition ShowMenu(Console& console, const ScreenTables& tables, const FieldRow& field, int start_column,
                        const MenuLook& look);

}  // namespace qv
