#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/operator.h"
#include "support/temporary_folder.h"

namespace qv {

// A throw-away sample installation whose clock stands at 10:30 on March 14, 1997.
//
// Programs and rates are on C:, the catalog and its index on S:, the policies in P:\POLICIES; W: and
// X: are the work drives of two desks, and A: is empty. Storage IDs count up from 00001.
class Office {
 public:
  struct Desk {
    char WorkDrive = 'W';
    std::string User = "FRONT";            // The name on this desk's locks, in QVU. Empty leaves QVU unset.
    std::optional<UnixUser> Account = {};  // Who sits there; none, the test's own user.
  };
  static const Desk FrontDesk;
  static const Desk BackDesk;

  Office();

  // These edit the tables of sample/: the ones to be installed or, afterwards, the installation's
  // own copy, which Install System reads. Each throws when what it looks for is not there.
  void Set(std::string_view setting, std::string_view value);  // A setting of office.txt.
  void AddRow(std::string_view table_file, std::string_view section, std::string_view row);
  void Replace(std::string_view table_file, std::string_view text, std::string_view replacement);
  // Switches locking on.
  void UseNetwork();

  // For the programs started from now on.
  void SetVariable(const std::string& name, const std::string& value);

  // Installs, typing these passwords when the installer asks. Without a call, the installation is
  // made when first needed.
  void Install(const std::vector<std::string>& passwords = {}, const Desk& desk = FrontDesk);
  // Gives the installation's folder, before it is made, to the office's group, as the README tells.
  void ShareThroughGroup();

  // Runs the start command with these arguments: Start({"GALPER01", "?"}).
  Operator Start(const std::vector<std::string>& arguments, const Desk& desk = FrontDesk);
  // Starts the shell and passes its banner.
  Operator StartShell(const Desk& desk = FrontDesk);
  // Runs a program of the build by itself, so that nobody carries out its host command file.
  Operator StartWithoutHost(std::string_view program, const Desk& desk = FrontDesk);
  // The start command as it would be run, whether or not anything is installed.
  Launch StartCommand(const std::vector<std::string>& arguments, const Desk& desk = FrontDesk) const;

  // The installation's files, by names like "W:QVP" or "P:\\POLICIES\\RGN00001".
  std::filesystem::path Root() const { return folder_ / "office"; }
  std::filesystem::path Path(std::string_view name);
  bool Exists(std::string_view name);
  std::string Read(std::string_view name);
  void Write(std::string_view name, std::string_view bytes);
  void Remove(std::string_view name);
  // The names in a directory, sorted.
  std::vector<std::string> List(std::string_view directory);
  // Puts a program of the build, or any executable given by its full path, under a name on a drive.
  void Link(std::string_view name, const std::filesystem::path& program);
  // All that has gone to the printer.
  std::string Printed() const;

 private:
  std::filesystem::path TablePath(std::string_view table_file) const;
  bool IsInstalled() const;
  void InstallOnce();

  TemporaryFolder scratch_;
  std::filesystem::path folder_ = scratch_.Path();
  std::map<std::string, std::string> variables_;
};

}  // namespace qv
