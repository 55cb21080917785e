// A machine inside the test: throw-away drives, a fixed clock, scripted keys and a screen that can be read.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "support/keystrokes.h"
#include "support/temporary_folder.h"

namespace qv {

// Thrown in place of starting a program.
struct ProgramStarted {
  std::string Path;  // In full.
  std::string Block;
};

// Yields a scripted key only when the program waits for one, as an operator would; InputClosed when they run out.
class ScriptedTerminal : public Terminal {
 public:
  void Show(const Frame&) override {}
  void Linger(const Frame& frame) override { Seen += frame.RowText(1) + '\n'; }
  Key AwaitKey(const Frame& frame) override;
  std::optional<Key> PollKey() override;

  std::deque<Key> Script;
  std::deque<Key> TypedAhead;
  std::string Seen;
};

struct TestMachineParts {
  TemporaryFolder Folder;
  ScriptedTerminal Keyboard;
};

// Has the empty drives C and W, and stands still at 15 June 1995, 10:30:00.
class TestMachine : private TestMachineParts, public Machine {
 public:
  TestMachine();
  explicit TestMachine(const std::string& shared_root);  // A second machine on the drives of another.

  void AddDrive(char letter);
  void WriteFile(std::string_view path, std::string_view bytes);
  std::string ReadFile(std::string_view path) const { return Files.ReadAll(path); }

  void Type(std::string_view keystrokes);       // For the next waits.
  void TypeAhead(std::string_view keystrokes);  // Already waiting, so that a poll sees them and a flush drops them.
  bool AllKeysRead() const { return Keyboard.Script.empty() && Keyboard.TypedAhead.empty(); }

  // In UTF-8, without trailing blanks.
  std::string ScreenRow(int row) const { return Console.Saved().Screen.RowText(row); }
  std::string ScreenText() const;
  // Every screen at which the program waited, and every line that scrolled out of a report.
  const std::string& Seen() const { return Keyboard.Seen; }
  std::string Printed() const;

  int RunAndWait(std::string_view path, const std::vector<std::string>& arguments) override;
  void RunCommandInterpreter() override { ++InterpreterRuns; }

  std::vector<std::string> ProgramsRun;
  int InterpreterRuns = 0;

 private:
  void BecomeProgram(std::string_view path, const HandOver& hand_over) override;
};

}  // namespace qv
