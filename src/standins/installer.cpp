/*
 * Turns the tables into an install plan and writes nothing until the rows are accepted and missing
 * passwords are given. Install does this for both entries: MakeInstallation, which starts from a
 * given folder and then stores a copy of its tables, and InstallSystem, which asks the operator
 * first and reads that copy back. The plan's actions run in the order in which the steps added
 * them. InstallSystem ends by starting the return program and does not come back.
 */
#include "standins/installer.h"

#include "platform/code_page.h"
#include "platform/host_files.h"
#include "services/locks.h"
#include "standins/experience_tables.h"
#include "standins/liability_tables.h"
#include "standins/office_tables.h"
#include "standins/operator_tables.h"
#include "standins/programs.h"
#include "standins/revision_tables.h"
#include "standins/stand_in.h"

namespace qv::standins {
namespace {

std::string TableFolder(const FileSystem& files) { return files.Root() + "/tables"; }

// Every step but that for the operators. The first makes the drives.
InstallPlan PlanInstallation(const Tables& tables, const Installation& office) {
  InstallPlan plan(office.Drives.Program);
  PlanOffice(tables, office, plan);
  PlanProducers(tables, office, plan);
  PlanProgramLinks(tables, plan);
  PlanUtilityLists(tables, plan);
  PlanRevisionList(tables, plan);
  PlanSectionMinimums(tables, plan);
  PlanLossCostRevisions(tables, plan);
  PlanExperiencePlans(tables, plan);
  PlanLiabilityMultipliers(tables, plan);
  PlanLiabilityEditions(tables, plan);
  return plan;
}

// The shell starts the installer with the users' register taken away and INSTALL.LOK held.
void LetUsersIn(const Machine& machine, const WorkRecord& work) {
  if (!work.Options.UsesLocks()) return;
  // The register is back before the lock goes, so a desk that the release lets in finds it there.
  MakeHostFolder(machine.Files.HostPath(work.Drives.Lock + "QV.LOK"));
  ReleaseLockDir(machine, {work.Drives.Lock, "INSTALL.LOK", work.Options.LockMode});
}

// Returns what to tell the operator.
std::string Reinstall(Machine& machine) {
  try {
    const bool installed = Install(machine, Tables(ReadHostFolder(TableFolder(machine.Files))));
    return installed ? "The system has been installed." : "Nothing has been changed.";
  } catch (const TableError& error) {
    // True only while no action of the plan throws TableError, because files are already being
    // written by then.
    return std::string(error.what()) + "\r\rNothing has been changed.";
  } catch (const RunError& error) {
    return std::string(error.what()) + "\r\rThe installation is not complete. Put that right and install again.";
  }
}

}  // namespace

bool Install(Machine& machine, const Tables& tables) {
  const Installation office = ReadOffice(tables);
  InstallPlan plan = PlanInstallation(tables, office);
  std::vector<OperatorRecord> operators = ReadOperators(tables, machine.Files, office);
  if (office.Options.AsksPassword()) {
    Screen screen = OfficeScreen(machine, office, "Installation");
    if (!AskMissingPasswords(screen, operators)) return false;
  }
  // Comes after the questions because it needs the passwords typed there, and before CarryOut, so
  // giving up leaves the files as they were.
  PlanOperators(operators, office, plan);
  plan.CarryOut(machine.Files);
  LetUsersIn(machine, office);
  return true;
}

bool MakeInstallation(Machine& machine, const std::string& table_folder) {
  const Tables tables(ReadHostFolder(table_folder));
  if (!Install(machine, tables)) return false;
  WriteHostFolder(TableFolder(machine.Files), tables.Sources());
  return true;
}

void InstallSystem(Machine& machine) {
  StandIn installer(machine, "Installation");
  const std::string folder = FromUtf8(TableFolder(machine.Files)).value_or("the installation's folder \"tables\"");
  const bool wanted = installer.Confirm(
      "This stands in for the installation program. It rebuilds the installed files\rfrom the tables in\r\r" + folder +
      "\r\rand leaves the saved policies as they are.");
  const std::string outcome = wanted ? Reinstall(machine) : "";
  // Install lets users in as its last step, so after a No, a bad row or an error they are still
  // shut out here. Done before the outcome is shown, so that they need not wait for the operator
  // to read it.
  LetUsersIn(machine, installer.Work);
  if (wanted) installer.Tell(outcome);
  installer.StartReturnProgram();
}

}  // namespace qv::standins
