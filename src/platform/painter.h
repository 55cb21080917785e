// Frames as the bytes that an ANSI terminal wants.
#pragma once

#include <optional>
#include <string>

#include "platform/terminal.h"

namespace qv {

struct WindowSize {
  int Rows = ScreenRows;
  int Columns = ScreenColumns;

  bool operator==(const WindowSize&) const = default;
};

// Remembers what the terminal shows, and sends only what differs. A window of 24 rows shows rows 1 to 24, or 2 to 25
// while the cursor is on row 25; a smaller one gets a notice.
class Painter {
 public:
  std::string Paint(const Frame& frame, WindowSize window);
  void Forget() { shown_.reset(); }  // Somebody else has written to the terminal.

 private:
  std::optional<Frame> shown_;  // In the terminal's own rows.
  WindowSize window_;
};

// The rows that are not blank, as ordinary lines for the terminal to keep when the suite has gone.
std::string PlainText(const Frame& frame);

}  // namespace qv
