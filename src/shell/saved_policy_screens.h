// The questions of Saved Policy: what to do, on which drives, and with which policies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/hand_off.h"
#include "policystore/catalog.h"
#include "services/error_box.h"
#include "shell/record_list.h"

namespace qv::shell {

struct Shell;

// Each is a drive, or a directory with its final backslash.
struct CatalogDirectories {
  std::string Source;
  std::string Target;  // Empty until it has been asked for.
};

// Sets the chosen item's flag and makes it the title. False when the operator leaves.
bool SavedPolicyMenu(Shell& shell);

// Whether the item works on a drive that the operator names.
bool AsksForDrives(const ModeFlags& flags);

// The system drive, for an item that does not ask. Nothing after F1.
std::optional<CatalogDirectories> AskCopyDrives(Shell& shell);

// Asks until it has a drive that is ready, and for Copy All one that is not the source. Empty after F1.
std::string AskTargetDrive(Shell& shell, std::string_view source);

// Nothing after F1.
std::optional<PolicyKeys> SearchKeyScreen(Screen& screen);

// The list of the policies in a catalog that have these keys.
RecordList PolicyCatalog(const ErrorBox& errors, const FileSystem& files, const std::string& directory,
                         const PolicyKeys& keys);
void PrintPolicyCatalog(Shell& shell, RecordList& list);

}  // namespace qv::shell
