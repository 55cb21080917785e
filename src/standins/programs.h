// Where the executables and the sample lie on this machine, and the links to them on the program drive.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "standins/install_plan.h"
#include "standins/table.h"

namespace qv::standins {

inline constexpr std::string_view ShellProgram = "TALVEN31.EXE";

// Both are found from the running executable, in the build tree or wherever it was installed.
std::string ProgramFolder();
std::string SampleFolder();

// The installer's steps for programs.txt.
void PlanProgramLinks(const Tables& tables, InstallPlan& plan);
void PlanUtilityLists(const Tables& tables, InstallPlan& plan);

// The name in this column, which must be empty or one that programs.txt links.
std::string ReadProgramName(const Tables& tables, const Row& row, std::string_view column);

// Points the links to our executables at those of ProgramFolder, in case they have moved.
void RepairProgramLinks(const FileSystem& files, std::string_view program_drive);

}  // namespace qv::standins
