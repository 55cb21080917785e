#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_system.h"

namespace qv::standins {

// What an installation is going to write. Every table is read, and every row checked, before anything is written, so
// a step reads its rows at once and leaves only the writing to the plan.
class InstallPlan {
 public:
  using Action = std::function<void(const FileSystem&)>;

  explicit InstallPlan(std::string program_drive) : program_drive_(std::move(program_drive)) {}

  // Also the drive of the installed data.
  const std::string& ProgramDrive() const { return program_drive_; }

  void Add(Action action) { actions_.push_back(std::move(action)); }
  void AddFile(std::string path, std::string bytes) {
    Add([path = std::move(path), bytes = std::move(bytes)](const FileSystem& files) { files.Replace(path, bytes); });
  }

  void CarryOut(const FileSystem& files) const {
    for (const Action& action : actions_) action(files);
  }

 private:
  std::string program_drive_;
  std::vector<Action> actions_;
};

}  // namespace qv::standins
