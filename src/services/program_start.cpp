#include "services/program_start.h"

#include "common/number_text.h"
#include "common/text.h"
#include "common/text_line.h"

namespace qv {

std::string CoverageLaunchCode(int row, std::string_view family, int kind) {
  // The numbers below belong to the function programs.
  constexpr int FirstCoverageCode = 30;
  return ZeroPadded(FirstCoverageCode + row, 2) + std::string(family) + ZeroPadded(kind, 1) + "  ";
}

std::string FunctionLaunchCode(ActionCode action, char rating_plan) {
  return ZeroPadded(static_cast<int>(action), 2) + "CW" + rating_plan + "  ";
}

std::string PlanLaunchCode(char rating_plan) { return FunctionLaunchCode(ActionCode::None, rating_plan); }

std::vector<std::string> ArgumentsOf(std::string_view program_text) {
  std::vector<std::string> arguments;
  for (std::string rest(program_text); !(rest = Trim(rest.substr(FirstWord(rest).size()))).empty();) {
    arguments.push_back(FirstWord(rest));
  }
  return arguments;
}

bool HasOutsideHost(const Environment& environment) { return !environment.Get("VESKERR").empty(); }

std::string RunCommand(std::string_view program) { return "RUN " + std::string(program); }

std::string BatchCommand(std::string_view label) { return "BATCH QVLOAD.KX " + std::string(label); }

std::string WorkersCompensationCommand(const ModeFlags& flags) {
  return BatchCommand(flags.HasAny(Mode::RenewCoverage, Mode::RenewPolicy) ? "WCLOAD2" : "WCLOAD");
}

HostCommandFile::HostCommandFile(const FileSystem& files, std::string_view work_drive)
    : files_(files), path_(std::string(work_drive) + "KXH.") {}

void HostCommandFile::Write(OpenMode mode, const HostCommands& commands) const {
  std::string lines;
  for (const std::string& command : commands) lines += TextLine(command);
  File file = files_.Open(path_, mode);
  file.Append(lines);
  file.Close();
}

}  // namespace qv
