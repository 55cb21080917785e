// Making a job fail at each of its file operations in turn.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace qv {

enum class Fault {
  IoError,   // That one operation fails.
  DiskFull,  // Every write fails from that operation on.
  Kill,      // The process dies just before it.
};

// Runs the job with the fault at its nth operation; a RunError just ends it. False when it had fewer operations. A job
// that is to be killed runs in a child process, so only its files tell what it did.
bool RunWithFault(FileSystem& files, Fault fault, int nth, const std::function<void()>& job);

// Calls `trial` for every fault and every n from 1, until it returns false.
void ForEveryFault(const std::function<bool(Fault fault, int nth)>& trial);

// Runs `job` in that many child processes at once, each with its number from 0. False when one of them threw.
bool RunInProcesses(int count, const std::function<void(int)>& job);

using FileContents = std::map<std::string, std::string>;

// By name, the files that match the pattern.
FileContents ContentsOf(const FileSystem& files, std::string_view pattern);

}  // namespace qv
