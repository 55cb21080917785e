#include "support/traced_calls.h"

#include <fstream>
#include <map>

#include "common/text.h"

namespace qv {
namespace {

// The terminal shares read and write with the files, and its timing would upset their count. A question mark stands
// before a call that some processors do not have.
constexpr const char* FileCalls =
    "openat,close,pread64,pwrite64,ftruncate,fsync,getdents64,statfs,newfstatat,?stat,?fstat,"
    "?rename,?renameat,renameat2,?unlink,unlinkat,?mkdir,mkdirat,?rmdir";
constexpr const char* WriteCall = "pwrite64";

std::string Injection(const std::string& call, const std::string& effect, int ordinal) {
  return "--inject=" + call + ':' + effect + ":when=" + std::to_string(ordinal);
}

}  // namespace

bool TracedCall::ChangesFiles() const {
  for (const char* part : {"write", "truncate", "sync", "rename", "unlink", "dir"}) {
    if (Contains(Name, part)) return true;
  }
  return Contains(Line, "O_CREAT");
}

bool TracedCall::IsOpenTo(Fault fault) const {
  // A close that strace refuses does not take place, unlike one that fails, and the free list would stay shut for good.
  if (fault == Fault::IoError) return Name != "close" || !Contains(Line, "QVFREE");
  return fault == Fault::Kill || ChangesFiles();
}

Launch Traced(Launch launch, const std::filesystem::path& log) {
  launch.Arguments.insert(launch.Arguments.begin(), {"/usr/bin/env", "strace", "--decode-fds=path", "--string-limit=0",
                                                     "--output=" + log.string(), std::string("--trace=") + FileCalls});
  launch.Environment["ASAN_OPTIONS"] = "detect_leaks=0";  // The leak checker is a tracer itself.
  return launch;
}

Launch WithFault(Launch traced, Fault fault, const TracedCall& call) {
  const auto add = [&](const std::string& option) { traced.Arguments.insert(traced.Arguments.begin() + 2, option); };
  if (fault == Fault::DiskFull) {
    add(Injection(WriteCall, "error=ENOSPC", call.WritesBefore + 1) + '+');
    if (call.Name != WriteCall) add(Injection(call.Name, "error=ENOSPC", call.Ordinal));
  } else {
    add(Injection(call.Name, fault == Fault::Kill ? "signal=KILL" : "error=EIO", call.Ordinal));
  }
  return traced;
}

std::vector<TracedCall> ReadTrace(const std::filesystem::path& log, const std::filesystem::path& folder) {
  std::vector<TracedCall> calls;
  std::map<std::string, int> counts;
  std::ifstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    const std::string name = line.substr(0, line.find('('));
    const int writes = counts[WriteCall];
    const int ordinal = ++counts[name];
    if (Contains(line, folder.string() + '/')) calls.push_back({line, name, ordinal, writes});
  }
  return calls;
}

}  // namespace qv
