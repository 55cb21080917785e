// Folders and links of this machine, outside the drives. Only the start command and the installer need them.
// Failures are RunErrors that name the path.
#pragma once

#include <map>
#include <string>

namespace qv {

// The files below a folder, by their paths within it ("liability/NY.txt").
using HostFolder = std::map<std::string, std::string, std::less<>>;

HostFolder ReadHostFolder(const std::string& folder);
void WriteHostFolder(const std::string& folder, const HostFolder& files);
void MakeHostFolder(const std::string& folder);  // With its parents; nothing when it exists.
bool IsAbsentOrEmpty(const std::string& folder);

// The folder that holds the running executable.
std::string ExecutableFolder();

// Makes `link` lead to `target`, in place of whatever had that name. The name is never missing meanwhile.
void ReplaceLink(const std::string& link, const std::string& target);
// Where each link in a folder leads, whether or not anything is there, by the link's name.
std::map<std::string, std::string> ListLinks(const std::string& folder);
bool HostFileExists(const std::string& path);

}  // namespace qv
