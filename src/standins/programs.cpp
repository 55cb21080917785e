/*
 * Finds the executables and the sample from the folder of the running executable, and plans the
 * links and utility lists on the program drive. A link holds the full path built from
 * ProgramFolder, so it goes stale when the executables move, and RepairProgramLinks then replaces
 * it.
 */
#include "standins/programs.h"

#include <algorithm>
#include <array>

#include "common/checked.h"
#include "common/text.h"
#include "common/text_input.h"
#include "platform/host_files.h"

namespace qv::standins {
namespace {

constexpr std::string_view ProgramsFile = "programs.txt";

std::string ParentOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

}  // namespace

// Installed, only the start command is in bin/; in the build tree all are.
std::string ProgramFolder() {
  // Run from /opt/q/bin, this looks for /opt/q/libexec/quorvanta, and falls back to /opt/q/bin
  // itself.
  const std::string installed = ParentOf(ExecutableFolder()) + "/libexec/quorvanta";
  return HostFileExists(installed) ? installed : ExecutableFolder();
}

std::string SampleFolder() { return ParentOf(ExecutableFolder()) + "/share/quorvanta/sample"; }

void PlanProgramLinks(const Tables& tables, InstallPlan& plan) {
  for (const Row& row : tables.File(ProgramsFile).Rows("programs")) {
    const std::string link = plan.ProgramDrive() + row.FileName("name");
    const std::string executable = row.Name("executable", 255);
    const std::string target = executable.starts_with('/') ? executable : ProgramFolder() + '/' + executable;
    // The strings are captured by value because the step runs after this loop has ended.
    plan.Add([link, target](const FileSystem& files) { ReplaceLink(files.HostPath(link), target); });
  }
}

void PlanUtilityLists(const Tables& tables, InstallPlan& plan) {
  std::array<std::string, 2> lists;
  for (const Row& row : tables.File(ProgramsFile).Rows("utilities")) {
    const std::string text = row.Name("text", 30);
    // The fields of a list line are separated by commas and written without quotes.
    if (text.find_first_of(",\"") != std::string::npos) row.Refuse("text", "must have no comma or double quote");
    // ReadProgramName lets an empty name pass, so it is ruled out here.
    if (row.IsEmpty("program")) row.Refuse("program", "must not be empty");
    At(lists, row.OneOf("list", {"customer", "korvel"})) += std::to_string(row.OneOf("menu", {"main", "policy"})) +
                                                            ',' + ReadProgramName(tables, row, "program") + ',' + text +
                                                            std::string(LineEnd);
  }
  // Both files are planned even when a list has no rows.
  plan.AddFile(plan.ProgramDrive() + "QVUSER.UTL", lists[0]);
  plan.AddFile(plan.ProgramDrive() + "QVVESK.UTL", lists[1]);
}

std::string ReadProgramName(const Tables& tables, const Row& row, std::string_view column) {
  std::string name = row.OptionalFileName(column);
  const auto links_it = [&](const Row& program) { return program.Raw("name") == name; };
  if (!name.empty() && std::ranges::none_of(tables.File(ProgramsFile).Rows("programs"), links_it)) {
    row.Refuse(column, "must be one of the [programs] of programs.txt");
  }
  return name;
}

void RepairProgramLinks(const FileSystem& files, std::string_view program_drive) {
  const std::string drive_folder = files.HostPath(program_drive);
  for (const auto& [name, target] : ListLinks(drive_folder)) {
    // A target without a slash is taken whole, since npos + 1 is 0.
    const std::string ours = ProgramFolder() + '/' + target.substr(target.rfind('/') + 1);
    // Links whose file name is not found in ProgramFolder stay as they are.
    if (ours != target && HostFileExists(ours)) ReplaceLink(drive_folder + '/' + name, ours);
  }
}

}  // namespace qv::standins
