/*
 * Injects faults through the FileSystem's watch callback, which counts operations and throws or
 * exits once the count reaches nth. ForEveryFault raises nth until a trial reports that the job
 * ended sooner. Kill faults and parallel jobs use forked children, whose exit status is what comes
 * back to the parent.
 */
#include "support/faults.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "platform/dos_path.h"

namespace qv {
namespace {

// Must differ from the 0 and 1 that StartChild's children exit with, or a kill would look like an
// ordinary end.
constexpr int KilledStatus = 9;

pid_t StartChild(const std::function<void()>& job) {
  const pid_t child = fork();
  if (child != 0) return child;
  try {
    job();
  } catch (...) {
    // _exit skips the exit handlers and stream buffers inherited from the test process, and keeps
    // the child from returning into the test.
    _exit(1);
  }
  _exit(0);
}

int StatusOfChild(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool RunWithFault(FileSystem& files, Fault fault, int nth, const std::function<void()>& job) {
  int count = 0;
  files.Watch([&](FileOperation operation, std::string_view name) {
    if (++count < nth) return;
    if (fault == Fault::Kill) _exit(KilledStatus);
    if (fault == Fault::IoError && count == nth) throw RunError(ErrorNumber::DiskFailure, name);
    if (fault == Fault::DiskFull && operation == FileOperation::Write) throw RunError(ErrorNumber::DiskFull, name);
  });
  bool killed = false;
  try {
    if (fault == Fault::Kill) {
      // The child counts in its own copy of `count`; here it stays 0, so the exit status alone
      // tells whether the fault was reached.
      killed = StatusOfChild(StartChild(job)) == KilledStatus;
    } else {
      job();
    }
  } catch (const RunError& error) {
    EXPECT_GE(count, nth) << "failed before any fault: " << error.what();
  }
  // The callback refers to this function's locals and must be gone before they are.
  files.Watch({});
  return killed || count >= nth;
}

void ForEveryFault(const std::function<bool(Fault fault, int nth)>& trial) {
  const std::map<Fault, std::string> faults{
      {Fault::IoError, "I/O error"}, {Fault::DiskFull, "full disk"}, {Fault::Kill, "kill"}};
  for (const auto& [fault, name] : faults) {
    for (int nth = 1; !testing::Test::HasFailure(); ++nth) {
      SCOPED_TRACE(name + " at operation " + std::to_string(nth));
      if (trial(fault, nth)) continue;
      EXPECT_GT(nth, 1) << "the job touched no file";
      break;
    }
  }
}

bool RunInProcesses(int count, const std::function<void(int)>& job) {
  std::vector<pid_t> children;
  while (std::ssize(children) < count) children.push_back(StartChild([&] { job(static_cast<int>(children.size())); }));
  bool succeeded = true;
  // The wait stands before the && so that later children are still waited for after one has
  // failed.
  for (const pid_t child : children) succeeded = StatusOfChild(child) == 0 && succeeded;
  return succeeded;
}

FileContents ContentsOf(const FileSystem& files, std::string_view pattern) {
  FileContents contents;
  for (const std::string& name : files.ListFiles(pattern)) {
    contents[name] = files.ReadAll(JoinPath(DirectoryPart(pattern), name));
  }
  return contents;
}

}  // namespace qv
