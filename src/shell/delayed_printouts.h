// The reports that were put off. See docs/formats/delayed-print-file.md.
#pragma once

namespace qv::shell {

struct Shell;

// Shows, prints or deletes the work drive's delayed-print file, as often as the operator likes.
void DelayedPrintouts(Shell& shell);

}  // namespace qv::shell
