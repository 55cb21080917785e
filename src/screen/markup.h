// The screen markup. A backslash and the character after it:
//
//   0 to 5   select that screen colour             @rrcc    move to a row and column, the new start column
//   letter   insert that markup text               blank    a row down, at the start column
//   .        the answer follows the text           ^        a row up, at the start column
//
// Any other character after a backslash stands for itself.
#pragma once

#include <string_view>

#include "platform/console.h"
#include "screen/tables.h"

namespace qv {

// What the texts of one question share.
struct MarkupPlace {
  int StartColumn = 1;
  bool AnswerHere = false;
};

// Prints the text and leaves the cursor right after it.
void PrintMarkup(Console& console, const ScreenTables& tables, std::string_view text, MarkupPlace& place);

}  // namespace qv
