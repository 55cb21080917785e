#include "standins/host.h"

#include "common/text.h"
#include "common/text_input.h"
#include "services/desk.h"
#include "services/program_start.h"
#include "standins/stand_in.h"

namespace qv::standins {
namespace {

class Host {
 public:
  Host(Machine& machine, const Drives& drives) : machine_(machine), drives_(drives) {}

  HostOutcome Run(const std::string& program, const std::vector<std::string>& arguments) {
    // Commands that were never carried out belong to a session that is over.
    TakeCommands();
    outcome_.Status = machine_.RunAndWait(PathOf(program), arguments);
    // The commands of a desk in use are its own host's to carry out.
    if (outcome_.Status == BusyDeskStatus) return outcome_;
    for (HostCommands commands; !(commands = TakeCommands()).empty();) {
      bool ran_any = false;
      for (const std::string& command : commands) ran_any |= CarryOut(command);
      if (!ran_any) ReturnToSuite();
    }
    return outcome_;
  }

 private:
  std::string PathOf(const std::string& program) const {
    return (Contains(program, ":") ? "" : drives_.Program) + program + (Contains(program, ".") ? "" : ".EXE");
  }

  HostCommands TakeCommands() const {
    const std::string path = drives_.Work + "KXH.";
    HostCommands commands;
    if (!machine_.Files.Exists(path)) return commands;
    for (TextInput lines(machine_.Files.ReadAll(path)); !lines.AtEnd();) commands.push_back(Trim(lines.ReadLine()));
    machine_.Files.Remove(path);
    // These two load and unload a host, and this one is here already and holds nothing.
    for (const std::string& own : {std::string(), RunCommand("KX"), RunCommand("UNLOAD.EXE")}) {
      std::erase(commands, own);
    }
    return commands;
  }

  bool CarryOut(const std::string& command) {
    const std::string run = RunCommand("");
    if (command.starts_with(run)) {
      const std::string text = Trim(command.substr(run.size()));
      try {
        outcome_.Status = machine_.RunAndWait(PathOf(FirstWord(text)), ArgumentsOf(text));
        return true;
      } catch (const RunError&) {
        // Reported below, like any other command that this host cannot obey.
      }
    }
    outcome_.Complaints.push_back("cannot carry out \"" + command + '"');
    return false;
  }

  // The program that asked has kept its locks and its open policy for the time when it is started again.
  void ReturnToSuite() {
    StandIn notice(machine_, "Not Installed", StandIn::Desk::Leave);
    notice.Tell("The start command stands in for the outside host. It\r" + outcome_.Complaints.back() + '.');
    outcome_.Status = machine_.RunAndWait(PathOf(notice.HandOff.ReturnProgram));
  }

  Machine& machine_;
  const Drives& drives_;
  HostOutcome outcome_;
};

}  // namespace

HostOutcome RunUnderHost(Machine& machine, const Drives& drives, const std::string& program,
                         const std::vector<std::string>& arguments) {
  return Host(machine, drives).Run(program, arguments);
}

}  // namespace qv::standins
