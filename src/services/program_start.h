// What the shell and the property coordinator both need to get another program running: the launch code, and the
// command file of the outside host. See docs/formats/host-command-file.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/hand_off.h"
#include "platform/environment.h"
#include "platform/file_system.h"

namespace qv {

// The workers' compensation interface, which the host loads through a batch label instead of running it.
inline constexpr std::string_view WorkersCompensationProgram = "N74WK.EXE";

// What the key recorder is told before a coverage's program starts. `family` is a state's postal code or "CW".
std::string CoverageLaunchCode(int row, std::string_view family, int kind);

// What it is told before any other program starts. `rating_plan` is the plan's code.
std::string FunctionLaunchCode(ActionCode action, char rating_plan);

// What it is told when a policy has been read or put away.
std::string PlanLaunchCode(char rating_plan);

// The words that follow the program's name.
std::vector<std::string> ArgumentsOf(std::string_view program_text);

// Whether programs are to be started by the outside host.
bool HasOutsideHost(const Environment& environment);

using HostCommands = std::vector<std::string>;

std::string RunCommand(std::string_view program);
std::string BatchCommand(std::string_view label);
std::string WorkersCompensationCommand(const ModeFlags& flags);

// Control characters in a command are written as blanks, so that no name can add a line.
class HostCommandFile {
 public:
  HostCommandFile(const FileSystem& files, std::string_view work_drive);

  void Append(const HostCommands& commands) const { Write(OpenMode::Append, commands); }
  void Replace(const HostCommands& commands) const { Write(OpenMode::Create, commands); }

 private:
  void Write(OpenMode mode, const HostCommands& commands) const;

  const FileSystem& files_;
  std::string path_;
};

}  // namespace qv
