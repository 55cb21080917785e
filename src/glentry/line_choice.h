// Listing the classification lines, and picking one by its number.
#pragma once

#include <optional>

#include "glentry/vocabulary.h"

namespace qv::glentry {

enum class ListKind { InUse = 1, Deleted = 2 };
// Deleted lines are listed to be reinstated.
bool IsListed(ListKind kind, LineStatus status);

// The lines of this kind: of one subline, or of all.
void ListLines(Session& session, std::optional<Subline> subline, ListKind kind = ListKind::InUse);

// A stored line of the subline, for this field to work on; nothing after F1. A subline's only line is taken without
// asking, except for reinstating.
std::optional<int> ChooseLine(Session& session, Subline subline, SublineField field);

}  // namespace qv::glentry
