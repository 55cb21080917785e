#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/office_users.h"
#include "support/snapshot.h"

struct VTerm;

namespace qv {

// A native executable, and all the environment that it gets.
struct Launch {
  std::vector<std::string> Arguments;  // The executable's path comes first.
  std::map<std::string, std::string> Environment = {};
  int Rows = 25;
  int Columns = 80;
  std::optional<UnixUser> Account = {};  // Whom it runs as; none, the test's own.
};

// A program on a terminal of its own. Whatever still runs there is killed with the terminal.
class PseudoTerminal {
 public:
  explicit PseudoTerminal(Launch launch);
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  void Send(std::string_view bytes);
  // Returns once the program has used every byte sent and waits for more, or has ended. False when
  // it does neither in a time that no sound program needs.
  [[nodiscard]] bool Settle();

  void Resize(int rows, int columns);
  void Signal(int number);
  // Takes the terminal away, as a closed window does, and waits for the program's end.
  void HangUp();

  Snapshot Screen() const;
  // Whether the terminal edits and echoes lines itself, as it did before the program started.
  bool IsCooked() const;
  // Empty while the program runs; 128 + the signal's number when one ended it.
  std::optional<int> ExitStatus() const { return exit_status_; }

 private:
  void TakeOutput(std::string_view bytes);
  void AwaitEnd();

  std::unique_ptr<VTerm, void (*)(VTerm*)> emulator_;
  int master_ = -1;
  pid_t child_ = -1;
  std::optional<int> exit_status_;
  std::string unread_output_;  // The start of a mark whose end has not come yet.
  long bytes_sent_ = 0;
  long waiting_after_ = -1;  // The count in the latest wait mark.
};

}  // namespace qv
