/*
 * Reads, writes and lists host folders and links, keeping no state between calls. Filesystem calls
 * that may throw run inside Reporting, which turns their exceptions into RunErrors, while mkdir
 * and open are checked where they are made. WriteHostFolder relies on MakeHostFolder for parent
 * folders, and ListLinks skips the temporary names that ReplaceLink uses.
 */
#include "platform/host_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/error.h"
#include "platform/file.h"
#include "platform/system_call.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Only filesystem_error is translated; a RunError thrown inside the work, as by Contents, passes
// through unchanged.
template <class Work>
auto Reporting(Work work) {
  try {
    return work();
  } catch (const fs::filesystem_error& error) {
    if (error.code() == std::errc::permission_denied) throw RunError::Refusal(error.path1().string());
    const bool missing = error.code() == std::errc::no_such_file_or_directory;
    throw RunError(missing ? ErrorNumber::PathNotFound : ErrorNumber::AccessError, error.path1().string());
  }
}

std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A stream that cannot open does not throw, so without this test the file would read as empty.
  if (!file) throw RunError(ErrorNumber::AccessError, path.string());
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

HostFolder ReadHostFolder(const std::string& folder) {
  return Reporting([&] {
    HostFolder files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = Contents(entry.path());
    }
    return files;
  });
}

void WriteHostFolder(const std::string& folder, const HostFolder& files) {
  for (const auto& [name, bytes] : files) {
    const fs::path path = fs::path(folder) / name;
    MakeHostFolder(path.parent_path());
    constexpr int Flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    // The mode counts only when the file is created; one already there is emptied and keeps its
    // mode.
    File file(Checked(path.string(), [&] { return open(path.c_str(), Flags, OfficeFileMode); }), path);
    file.WriteAt(0, bytes);
    file.Close();
  }
}

// A level at a time, since the standard library would make each folder open to everyone.
void MakeHostFolder(const std::string& folder) {
  fs::path made;
  for (const fs::path& part : fs::path(folder)) {
    made /= part;
    if (mkdir(made.c_str(), OfficeDirectoryMode) != 0 && errno != EEXIST) {
      throw SystemError(errno, made.string());
    }
  }
  // mkdir gives EEXIST for a plain file of that name too, so only this shows that the last level
  // is a folder.
  if (!Reporting([&] { return fs::is_directory(folder); })) throw RunError(ErrorNumber::PathNotFound, folder);
}

bool IsAbsentOrEmpty(const std::string& folder) {
  return Reporting([&] { return !fs::exists(folder) || fs::is_empty(folder); });
}

std::string ExecutableFolder() {
  return Reporting([] { return fs::read_symlink("/proc/self/exe").parent_path(); });
}

void ReplaceLink(const std::string& link, const std::string& target) {
  Reporting([&] {
    // A symbolic link cannot be created over an existing name, so it is made beside it and renamed
    // into place; sharing the folder keeps the rename within one file system.
    const fs::path temporary = fs::path(link).parent_path() / DraftName(fs::path(link).filename().string());
    fs::create_symlink(target, temporary);
    std::error_code failure;
    fs::rename(temporary, link, failure);
    if (!failure) return;
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw fs::filesystem_error("rename", temporary, link, failure);
  });
}

std::map<std::string, std::string> ListLinks(const std::string& folder) {
  return Reporting([&] {
    std::map<std::string, std::string> links;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (entry.is_symlink() && !IsDraftName(entry.path().filename().string())) {
        links[entry.path().filename()] = fs::read_symlink(entry.path());
      }
    }
    return links;
  });
}

bool HostFileExists(const std::string& path) {
  std::error_code ignored;
  // Follows links, so one that leads nowhere counts as absent, as does a path that cannot be
  // examined.
  return fs::exists(path, ignored);
}

}  // namespace qv
