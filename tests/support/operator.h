#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/keystrokes.h"
#include "support/pseudo_terminal.h"
#include "support/snapshot.h"

namespace qv {

// Somebody at a terminal. Every action returns when the program waits again or has ended. One that
// cannot be carried out ends the test, with the latest actions and the screen.
class Operator {
 public:
  explicit Operator(Launch launch);

  Snapshot Screen() const { return terminal_->Screen(); }
  // Ends the test unless the screen shows the text.
  void See(std::string_view text) const;

  // Sends the keys in one burst and adds no Return: a function key, a date, keys typed ahead.
  void Press(std::string_view keys);
  void Press(std::string_view prompt, std::string_view keys);
  // Replaces the value offered at the cursor with `text`, and presses Return.
  void Answer(std::string_view prompt, std::string_view text);
  // Picks the menu item with this text or, when there is none, the first that begins with it.
  void Choose(std::string_view item);

  bool HasEnded() const { return terminal_->ExitStatus().has_value(); }
  // Ends the test when the program still runs.
  int ExitStatus() const;

  void Resize(int rows, int columns);
  void Signal(int number);
  void HangUp() { terminal_->HangUp(); }
  bool TerminalIsCooked() const { return terminal_->IsCooked(); }

 private:
  void Send(std::string_view bytes);
  void Settle();
  [[noreturn]] void Fail(const std::string& problem) const;

  std::unique_ptr<PseudoTerminal> terminal_;
  std::vector<std::string> actions_;
};

}  // namespace qv
