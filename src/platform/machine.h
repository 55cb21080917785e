// The one seam between the suite and the operating system.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/residents.h"
#include "platform/text_output.h"

namespace qv {

// What a program may pass to the one it starts, beyond the screen, the keys typed ahead and the current directories.
struct HandOver {
  std::string Block;
  std::vector<File> Files;             // They arrive in the same order, open or not.
  std::vector<std::string> Arguments;  // They become the started program's own.
};

class Machine {
 public:
  Machine(qv::Environment environment, Terminal& terminal);
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;
  virtual ~Machine() = default;

  // Opens "SCRN:", "LPT1:" (in either case) or a file, with OpenMode::Create or OpenMode::Append.
  TextOutput OpenOutput(std::string_view name, OpenMode mode = OpenMode::Append);

  // Replaces this program with the one at `path`. No destructor runs, so close what was written first. A start that
  // fails throws a RunError (53: there is no such program) and leaves everything as it was.
  [[noreturn]] void StartProgram(std::string_view path, const HandOver& hand_over = {});

  // Runs the program at `path`, and those it starts in turn, on this screen. Returns the last one's exit status, or
  // 128 + the signal that ended it. A start that fails throws as in StartProgram.
  virtual int RunAndWait(std::string_view path, const std::vector<std::string>& arguments = {}) = 0;

  // Lends the terminal to $SHELL until that ends.
  virtual void RunCommandInterpreter() = 0;

  // Holds the directory from now until this program ends and, across StartProgram, until the programs that it becomes
  // have ended; HeldHere when one of them took it before. Nothing else that they start takes part in it.
  DirectoryHold HoldDirectory(std::string_view path) { return Files.HoldDirectory(path, directory_hold_); }

  qv::Environment Environment;
  FileSystem Files;
  qv::Console Console;
  qv::Clock Clock;
  qv::Residents Residents;
  std::string NetworkName;             // The host's name, without its domain.
  std::vector<std::string> Arguments;  // After the program's own name.
  HandOver Received;

 protected:
  File directory_hold_;  // Open once this program, or one that it replaced, holds a directory.

 private:
  virtual void BecomeProgram(std::string_view path, const HandOver& hand_over) = 0;  // Leaves only by throwing.
};

// $QUORVANTA_ROOT, or else "quorvanta" in the user's data directory.
std::string InstallationRoot(const Environment& environment);

// The whole of a main(): runs `program` on the real machine and restores the terminal however it ends.
int RunProgram(int argc, char** argv, const std::function<void(Machine&)>& program);

}  // namespace qv
