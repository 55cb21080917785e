// Stands in for the installation program: builds the installed files from plain-text tables.
#pragma once

#include "platform/machine.h"
#include "standins/table.h"

namespace qv::standins {

// Writes every installed file, and leaves the policies, their catalog and index, the storage-ID counter and the
// passwords alone. Nothing is changed when a row is bad, which throws TableError, or when the operator gives up at a
// password, which returns false.
bool Install(Machine& machine, const Tables& tables);

// Installs into an empty root, and keeps a copy of the tables there for Install System.
bool MakeInstallation(Machine& machine, const std::string& table_folder);

// The program behind the main menu's Install System.
[[noreturn]] void InstallSystem(Machine& machine);

}  // namespace qv::standins
