#pragma once

namespace qv::standins {

// The whole of `quorvanta`, which stands in for the start batch file and the outside host. Returns its exit status.
int RunStartCommand(int argc, char** argv);

}  // namespace qv::standins
