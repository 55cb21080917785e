#pragma once

namespace qv::shell {

struct Shell;

enum class StartResult {
  Ready,
  Refused,    // By the office: its list of users, or an installation.
  DeskInUse,  // By the shell of another machine's desk on this work drive.
};

// Reads the installation and the hand-off file, takes the locks, and reads the policy back if one is open. Where this
// shell may not run, the exit flag is set; where a program of this machine holds its desk, it has ended already.
StartResult StartUpSequence(Shell& shell);

}  // namespace qv::shell
