/*
 * Asks what to do with saved policies, on which drives and with which search keys, and supplies
 * the catalog list to show or print. SavedPolicyMenu leaves the choice as a mode flag in the
 * hand-off, and the drive questions go by that flag, so the menu has to come first. The screen
 * title grows on the way, from the item's text to the source and, for Copy All, the target. F1
 * travels back to the caller as an empty directory or an empty optional.
 */
#include "shell/saved_policy_screens.h"

#include <array>

#include "common/checked.h"
#include "common/text.h"
#include "platform/dos_path.h"
#include "screen/steps.h"
#include "services/drive_test.h"
#include "shell/rights.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/step_numbers.h"
#include "shell/stored_policy_actions.h"

namespace qv::shell {
namespace {

struct MenuItem {
  Mode Flag;
  std::string_view Verb;
};

// The position is the menu choice less one, so the order must follow the items on the screen:
// choice 4 is index 3, Copy All. The two copies share a verb and are told apart by the flag alone.
constexpr std::array<MenuItem, 6> MenuItems{{{Mode::PullPolicy, "Pull"},
                                             {Mode::DeletePolicy, "Delete"},
                                             {Mode::CopySavedPolicy, "Copy"},
                                             {Mode::CopyAll, "Copy"},
                                             {Mode::ListToScreen, "View"},
                                             {Mode::ListToPrinter, "View"}}};

constexpr std::int16_t FirstStorageArea = 1;

// Ties a screen field to the member of PolicyKeys that takes its answer, so that one loop can ask
// for every key.
struct SearchField {
  shell::Field Field;
  std::string PolicyKeys::*Key;
};

constexpr std::array<SearchField, 5> SearchFields{{{Field::SearchName, &PolicyKeys::InsuredName},
                                                   {Field::SearchPolicyNumber, &PolicyKeys::PolicyNumber},
                                                   {Field::SearchState, &PolicyKeys::State},
                                                   {Field::SearchDate, &PolicyKeys::InceptionDate},
                                                   {Field::SearchStorageId, &PolicyKeys::StorageId}}};

const std::string& ChosenItemText(const Screen& screen, const HandOff& hand_off) {
  return At(screen.Tables.Row(Field::SavedPolicyMenu).Items, hand_off.SavedPolicyChoice - 1);
}

// "d" and "d:" both mean the drive; anything longer is a directory.
std::string DirectoryOfAnswer(std::string_view answer) {
  const std::string text = ToUpper(Trim(answer));
  return text.size() == 1 ? text + ":" : JoinPath(text, "");
}

// Empty after F1.
std::string AskDrive(Screen& screen, const FileSystem& files, std::string_view direction, std::string_view proposal) {
  // The source and target questions share one prompt, so the direction has to be put in before it
  // is shown.
  screen.Tables.MarkupText(Insert::Direction) = direction;
  while (true) {
    Ask(screen, Field::Drive, proposal);
    if (screen.Back()) return {};
    std::string directory = DirectoryOfAnswer(screen.Answer());
    // The disk is tested only when the second character is a colon. "D:" goes on to the test,
    // while an answer without a drive is simply asked for again.
    if (CharAt(directory, 2) == ':' && CheckDiskReady(files, screen, directory)) return directory;
  }
}

// Copy All reads loose policies from one directory, so neither our own catalog nor one with storage areas will do.
bool CanBeCopiedWhole(const FileSystem& files, const Drives& drives, std::string_view directory) {
  return !IsSameDirectory(files, directory, drives.System) && !files.Exists(PathFilePath(directory));
}

std::string AskSourceDrive(Shell& shell) {
  const Drives& drives = shell.Installation.Drives;
  const bool copy_all = shell.Has(Mode::CopyAll);
  // Set afresh rather than added to, because F1 at the target question leads back here and would
  // otherwise pile up one " from " after another.
  shell.Screen.State.ScreenTitle = ChosenItemText(shell.Screen, shell.HandOff);
  std::string source;
  do {
    // A directory that will not do for Copy All is asked for again; an empty one means F1 and ends
    // the loop.
    source = AskDrive(shell.Screen, shell.Machine.Files, "From", copy_all ? drives.CopySource : drives.System);
  } while (copy_all && !source.empty() && !CanBeCopiedWhole(shell.Machine.Files, drives, source));
  if (!source.empty()) shell.Screen.State.ScreenTitle += " from " + source;
  return source;
}

// The field's own prompt, without its question, and the key as it stands.
void ShowSearchRow(Screen& screen, Field field, std::string_view key) {
  screen.PrintMarkup(screen.Tables.Prompt(field));
  // Padded to the edge of the screen, so that a short key wipes out what a longer one left on the
  // row.
  screen.Console().Print(PadRight("  " + std::string(key), ScreenColumns - screen.Console().Column()));
}

}  // namespace

bool SavedPolicyMenu(Shell& shell) {
  Screen& screen = shell.Screen;
  HandOff& hand_off = shell.HandOff;
  hand_off.StorageArea = FirstStorageArea;
  const std::string& system = shell.Installation.Drives.System;
  // If the area cannot be located, the work drive stays as it was and the menu is still shown.
  if (const auto area = LocateStorageArea(shell, system, FirstStorageArea, AreaAccess::ByDrive)) {
    SetPolicyWorkDrive(shell, *area);
  }

  while (true) {
    // Its own title however it is reached: leaving a policy puts back whatever title the last program start saved.
    screen.State.ScreenTitle = ProductTitle;
    Ask(screen, Field::SavedPolicyMenu, hand_off.SavedPolicyChoice, {.KeyLabel2 = Field::WhenDone});
    if (screen.Back() || screen.Done()) return false;
    // The choice counts from 1 and the table from 0; a choice outside the table brings the menu up
    // again.
    if (!InTable(MenuItems, hand_off.SavedPolicyChoice - 1)) continue;

    const MenuItem& item = At(MenuItems, hand_off.SavedPolicyChoice - 1);
    screen.State.ScreenTitle = ChosenItemText(screen, hand_off);
    screen.Tables.MarkupText(Insert::ActionVerb) = item.Verb;
    // The whole range is cleared first, so that just one item's flag is set and a former choice
    // cannot steer the later steps.
    hand_off.Flags.ClearRange(Mode::PullPolicy, Mode::LastOfSavedPolicyMenu);
    hand_off.Flags.Set(item.Flag);
    // Without the right to delete, the operator returns to the menu.
    if (item.Flag != Mode::DeletePolicy || CheckRight(shell, {AccessRight::DeletePolicies})) return true;
  }
}

// The flow asks this again after F1: an item with no drive question must go back to the menu,
// since AskCopyDrives would return the same directory at once.
bool AsksForDrives(const ModeFlags& flags) {
  return flags.HasAny(Mode::DeletePolicy, Mode::CopySavedPolicy, Mode::CopyAll);
}

std::optional<CatalogDirectories> AskCopyDrives(Shell& shell) {
  if (!AsksForDrives(shell.HandOff.Flags)) return CatalogDirectories{shell.Installation.Drives.System};
  while (true) {
    CatalogDirectories directories{AskSourceDrive(shell)};
    if (directories.Source.empty()) return std::nullopt;
    // For a single copy the target stays empty here and is asked for once a policy has been picked
    // from the list.
    if (!shell.Has(Mode::CopyAll)) return directories;

    directories.Target = AskTargetDrive(shell, directories.Source);
    // F1 at the target goes back to the source, whereas a failed choice of area gives up both.
    if (directories.Target.empty()) continue;
    if (!PickTargetArea(shell, directories.Target)) return std::nullopt;
    shell.Screen.State.ScreenTitle += " to " + directories.Target;
    return directories;
  }
}

std::string AskTargetDrive(Shell& shell, std::string_view source) {
  std::string target;
  do {
    target = AskDrive(shell.Screen, shell.Machine.Files, "To", shell.Installation.Drives.System);
  } while (shell.Has(Mode::CopyAll) && !target.empty() && IsSameDirectory(shell.Machine.Files, source, target));
  return target;
}

std::optional<PolicyKeys> SearchKeyScreen(Screen& screen) {
  PolicyKeys keys;
  Ask(screen, Field::SearchKey, {}, {.KeyLabel2 = Field::WhenDone});
  Steps steps;
  for (const SearchField& search : SearchFields) {
    ShowSearchRow(screen, search.Field, "");
    // The step runs after this loop has ended, so it holds its own copy of the field and a
    // reference into keys, which outlives the steps.
    steps.emplace_back([&screen, field = search.Field, &key = keys.*search.Key] {
      AskHere(screen, field, key, {.KeyLabel2 = Field::Unlabelled});
      // After F1 or F2 the key keeps its former value, and the row is redrawn with that instead of
      // what was typed.
      if (!screen.Back() && !screen.Done()) key = screen.Answer();
      ShowSearchRow(screen, field, key);
    });
  }
  if (!RunStepsFrom(screen, 0, steps, [&] { return screen.Done(); })) return std::nullopt;
  return keys;
}

RecordList PolicyCatalog(const ErrorBox& errors, const FileSystem& files, const std::string& directory,
                         const PolicyKeys& keys) {
  const ListStyle style{.Heading = "    Insured's Name" + Blanks(16) + "Number       Status St  Date     ID    Action",
                        .Prompt = Field::PolicyList,
                        .WhenEmpty = Field::NoPoliciesFound,
                        .Line = [](std::string_view record) { return std::string(ListLine(record)); }};
  // The list outlives this call, so the directory and keys are copied into the reader. The error
  // box and file system are held by reference and must last as long as the list. Each page is a
  // search of its own, retried by itself.
  return {style, [&errors, &files, directory, keys](std::int32_t first, int page_size) {
            return errors.WithRetry(Step::ListSavedPolicies,
                                    [&] { return SearchCatalog(files, directory, keys, first, page_size); });
          }};
}

void PrintPolicyCatalog(Shell& shell, RecordList& list) {
  constexpr std::string_view JobName = "Catalog ";
  CapturePrinter(shell.Machine.Residents, shell.Installation.Options, JobName, CaptureOperation::Start);
  ShowStandby(shell.Screen);
  shell.Errors.GuardPrint([&] {
    AtStep(Step::PrintPolicyList,
           [&] { list.Print(shell.Machine, "Saved Policies for " + shell.Installation.Firm.Name); });
  });
  // Stands outside the guarded printing, so that a print error handled there does not leave the
  // capture open.
  CapturePrinter(shell.Machine.Residents, shell.Installation.Options, JobName, CaptureOperation::End);
}

}  // namespace qv::shell
