/*
 * Joins the policy store to the shell's screen and error box. The place of the open policy lives
 * in the hand-off; OpenPolicy and SetOpenPlace convert it, and LockOf derives the lock from the
 * result. Disk work on the catalog and the path file runs under WithRetry, while an area that
 * cannot be used is an ordinary result, which is put into words and shown to the operator.
 */
#include "shell/storage_access.h"

#include "common/number_text.h"
#include "platform/dos_path.h"
#include "policystore/storage_ids.h"
#include "services/dos_calls.h"
#include "services/drive_test.h"
#include "services/policy_files.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/step_numbers.h"

namespace qv::shell {
namespace {

void PrintParagraph(const Screen& screen, Color color, std::string_view text) {
  screen.Print(color, text);
  screen.Console().PrintLine();
  screen.Console().PrintLine();
}

void ReportRefusedArea(Screen& screen, const AreaRefusal& refusal) {
  ClearShellWindow(screen);
  // A refusal without a DOS error means that the area was reached but lacks space; any other value
  // is the reason why the path failed.
  if (refusal.Error == DosError::None) {
    PrintParagraph(screen, Color::Highlight, "There is insufficient space on the volume containing " + refusal.Path);
    PrintParagraph(screen, Color::Normal,
                   "All policy area paths on this volume should be changed to Read/Write status.");
  } else {
    PrintParagraph(screen, Color::Highlight, refusal.Path);
    PrintParagraph(screen, Color::Highlight,
                   "is an invalid path or does not exist ERROR CODE" + SignedText(static_cast<int>(refusal.Error)));
    PrintParagraph(screen, Color::Normal, "Attempting to find another policy path.");
  }
  // AskHere keeps the paragraphs on the screen, where Ask would clear them. Waiting for a key also
  // keeps the next refusal from wiping this one unread.
  AskHere(screen, Field::Continue);
}

std::string Explanation(const AreaLocation& location) {
  switch (location.Fault) {
    case AreaFault::Deleted:
      return " Path has been Deleted From Path File.";
    case AreaFault::Offline:
      return " Path is Presently Offline.";
    case AreaFault::InvalidPath:
      return " Path is invalid or does not exist \r\r" + location.Path;
    // AreaFault::None does not get this far, since LocateStorageArea returns the path first.
    default:
      return " Path not Found in Path File.";
  }
}

}  // namespace

StoredPolicy OpenPolicy(const Drives& drives, const HandOff& hand_off) {
  return {drives.System, drives.PolicyWork, {hand_off.StorageId, hand_off.StorageArea, hand_off.CatalogSlot()}};
}

void SetOpenPlace(HandOff& hand_off, const PolicyPlace& place) {
  // These are the three values that OpenPolicy reads back, so the two functions must change
  // together.
  hand_off.StorageId = place.StorageId;
  hand_off.StorageArea = place.StorageArea;
  hand_off.SetCatalogSlot(place.Slot);
}

LockEntry LockOf(const InstallOptions& options, const StoredPolicy& policy) {
  // The catalog slot is no part of the lock, so a policy keeps the same lock when its slot
  // changes.
  return PolicyLock(policy.CatalogDirectory, policy.Place.StorageId, policy.Place.StorageArea, options.LockMode);
}

bool HoldsPolicyFile(const FileSystem& files, std::string_view directory, std::string_view storage_id) {
  // The id is checked first, so that text of another form is never made into a file name.
  return IsStorageId(storage_id) && files.Exists(JoinPath(directory, PolicyFileName(storage_id)));
}

bool IsSameDirectory(const FileSystem& files, std::string_view first, std::string_view second) {
  // Equal names settle the matter without a disk access; otherwise the file system is asked, since
  // two different spellings can lead to one directory.
  return CompareNoCase(first, second) == 0 || files.AreSame(first, second);
}

CatalogColumns ColumnsOfPolicy(const PolicyTexts& texts, const InstallationRecord& installation) {
  // The status is given as the code that the installation has for it, not as the value held in
  // memory.
  return {.InsuredName = texts.InsuredName,
          .PolicyNumber = texts.PolicyNumber,
          .StatusCode = NameOfStatus(installation, texts.Status).Code,
          .State = texts.StateCode,
          .InceptionDate = texts.InceptionDate,
          .TransferName = std::string(TransferName(texts.Transfer))};
}

LoggedPolicy LoggedOpenPolicy(const HandOff& hand_off, const PolicyTexts& texts) {
  return {hand_off.StorageId, texts.PolicyNumber, texts.InsuredName, texts.InceptionDate};
}

Catalog OpenPolicyDirectory(Shell& shell, std::string_view directory) {
  // The catalog is constructed inside the retried work, so each attempt opens it anew.
  return shell.Errors.WithRetry(
      Step::OpenCatalog, [&] { return Catalog(shell.Machine.Files, directory, shell.Installation.Options.LockMode); });
}

bool IsDriveReady(Shell& shell, std::string_view directory) {
  ClearShellWindow(shell.Screen);
  return CheckDiskReady(shell.Machine.Files, shell.Screen, directory);
}

std::optional<StorageArea> PickStorageArea(Shell& shell, std::string_view catalog_directory, AreaAccess access) {
  return shell.Errors.WithRetry(Step::ReadPathFile, [&] {
    // A retry starts the whole choice over, so an area that was already reported can be reported
    // again.
    return qv::PickStorageArea(shell.Machine.Files, shell.Random, catalog_directory, access,
                               [&](const AreaRefusal& refusal) { ReportRefusedArea(shell.Screen, refusal); });
  });
}

std::optional<std::string> LocateStorageArea(Shell& shell, std::string_view catalog_directory, std::int16_t area,
                                             AreaAccess access) {
  const AreaLocation location = shell.Errors.WithRetry(
      Step::ReadPathFile, [&] { return qv::LocateStorageArea(shell.Machine.Files, catalog_directory, area, access); });
  // A fault arrives as a value and not as an exception, so WithRetry does not repeat it. The
  // operator is told once, and the empty result goes with an answer of F1.
  if (location.Fault == AreaFault::None) return location.Path;
  RefusePolicy(shell.Screen, Explanation(location));
  return std::nullopt;
}

void SetPolicyWorkDrive(Shell& shell, std::string_view drive) {
  // The drive is changed in memory first, because WriteWorkFile takes what it writes from the
  // installation. With KeepWorkFile set, the change holds for this run alone and the file keeps
  // the former drive.
  shell.Installation.Drives.PolicyWork = drive;
  if (!shell.Has(Mode::KeepWorkFile)) WriteWorkFile(shell.Machine.Files, shell.Installation);
}

void StartPolicyCapture(const Shell& shell) {
  const InstallOptions& options = shell.Installation.Options;
  if (!options.HasFileServer()) return;
  CapturePrinter(shell.Machine.Residents, options, shell.HandOff.StorageId, CaptureOperation::Start);
}

void Refuse(Screen& screen, std::string_view markup) {
  Tell(screen, markup);
  // Must follow Tell, which leaves the operator's own key as the answer. Callers then see F1,
  // which means back, whatever was pressed.
  screen.SetAnswer(KeyToken1);
}

void RefusePolicy(Screen& screen, std::string_view reason) {
  // The reason must be in the insert before the field is shown.
  screen.Tables.MarkupText(Insert::PolicyTrouble) = reason;
  Tell(screen, Field::PolicyUnavailable);
  screen.SetAnswer(KeyToken1);
}

// Unlike Refuse, this sets no answer, so the caller can tell F1, which cancels, from another key.
void ReportCopyError(Screen& screen, int error) {
  Tell(screen, R"(\3\y Error during Copy )" + SignedText(error) + R"( \ Press F1 to Cancel)");
}

}  // namespace qv::shell
