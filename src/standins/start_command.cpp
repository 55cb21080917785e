#include "standins/start_command.h"

#include <iostream>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/host_files.h"
#include "platform/machine.h"
#include "standins/host.h"
#include "standins/installer.h"
#include "standins/programs.h"

namespace qv::standins {
namespace {

constexpr std::string_view Help = R"(Usage: quorvanta [PROGRAM [ARGUMENT...]]
       quorvanta --install [TABLES]

Starts the Quorvanta shell, or the named program of the program drive, as in
"quorvanta GALPER01 ?". It stands in for the start batch file and the outside
host. The first start makes a sample installation, whose rates are invented.

  --install [TABLES]  make the installation from this folder of tables, or from
                      the sample, and start nothing
  --help, --version

QUORVANTA_ROOT     the installation (~/.local/share/quorvanta)
QUORVANTA_PRINTER  a file or device to print to, or "lp" (printer.txt there)
QVD                this desk's work drive (W:)
QVU                a name for this desk's locks, after the letter of QVD and
                   before a digest of the desk, so that desks given the same
                   still differ (the letter of QVD and the machine's name)
)";

constexpr int UsageStatus = 2;

HostOutcome Failure(std::string complaint) { return {1, {std::move(complaint)}}; }

HostOutcome InstallOnly(Machine& machine, const std::string& table_folder) {
  // An existing installation is never written over by --install: a root that holds anything is
  // refused.
  if (!IsAbsentOrEmpty(machine.Files.Root())) return Failure(machine.Files.Root() + " is not empty");
  return MakeInstallation(machine, table_folder) ? HostOutcome{} : Failure("nothing was installed");
}

HostOutcome Start(Machine& machine, std::vector<std::string> arguments) {
  if (IsAbsentOrEmpty(machine.Files.Root())) {
    // Only a failure ends the start here; after a successful installation the program is started
    // as usual.
    if (HostOutcome installed = InstallOnly(machine, SampleFolder()); installed.Status != 0) return installed;
  }
  // The default goes into the environment because other code, such as the StandIn constructor,
  // looks for the work drive there.
  if (machine.Environment.Get("QVD").empty()) machine.Environment.Set("QVD", "W:");
  const std::string work_drive = machine.Environment.Get("QVD");
  if (!machine.Files.Exists(work_drive + "QVWORK")) {
    return Failure("QVD is " + work_drive + ", which is no desk's work drive in " + machine.Files.Root());
  }
  const Drives drives = ReadWorkFile(machine.Files, work_drive).Drives;
  // This must come before front() below, which needs a non-empty drive name.
  if (drives.Program.empty()) return Failure(work_drive + "QVWORK is damaged: it names no program drive");
  RepairProgramLinks(machine.Files, drives.Program);
  machine.Files.SelectDrive(drives.Program.front());
  // From here on there is at least one argument, which front() and begin() + 1 rely on.
  if (arguments.empty()) arguments.emplace_back(ShellProgram);
  return RunUnderHost(machine, drives, arguments.front(), {arguments.begin() + 1, arguments.end()});
}

HostOutcome Obey(Machine& machine) {
  const std::vector<std::string>& arguments = machine.Arguments;
  try {
    if (arguments.empty() || arguments.front() != "--install") return Start(machine, arguments);
    return InstallOnly(machine, arguments.size() > 1 ? arguments[1] : SampleFolder());
  } catch (const TableError& error) {
    return Failure(ToUtf8(error.what()));
  } catch (const RunError& error) {
    return Failure(error.what());
  }
}

}  // namespace

int RunStartCommand(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (first == "--help" || first == "--version") {
    std::cout << (first == "--help" ? Help : "quorvanta " QUORVANTA_VERSION "\n");
    return 0;
  }
  // With --install and a folder argc is 3, so anything further is a usage error. No program name
  // can begin with a dash.
  if (first.starts_with('-') && (first != "--install" || argc > 3)) {
    std::cerr << Help;
    return UsageStatus;
  }
  // What there is to say waits until the terminal has been given back.
  HostOutcome outcome{.Status = 1};
  // The status stays at 1 unless Obey returns and replaces it.
  RunProgram(argc, argv, [&](Machine& machine) { outcome = Obey(machine); });
  for (const std::string& complaint : outcome.Complaints) std::cerr << "quorvanta: " << complaint << '\n';
  return outcome.Status;
}

}  // namespace qv::standins
