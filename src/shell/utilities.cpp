/*
 * Reads the utility lists from the program drive and turns them into menu texts and a program for
 * the launcher. ReadUtilityLists renames a menu item where its group has a single entry.
 * UtilityMenu reads the list again when the item is chosen, and hands over the chosen entry or
 * clears the action code. Both go through ReadGroup, so they apply the same filter and limit.
 */
#include "shell/utilities.h"

#include <vector>

#include "common/checked.h"
#include "common/number_text.h"
#include "common/text_input.h"
#include "shell/rights.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

// Counts accepted entries, not lines: lines of the other group or without a program use up none of
// it.
constexpr int LongestMenu = 21;

enum class UtilityGroup { MainMenu = 0, PolicyMenu = 1 };

struct UtilityList {
  std::string_view FileName;
  std::string_view Title;
  AccessRight Right;
  // Both item numbers count from 1; NameItemAfterOnlyEntry subtracts one.
  int MainMenuItem;
  int PolicyMenuItem;
};

constexpr UtilityList CustomerList = {"QVUSER.UTL", "Customer Utilities", AccessRight::CustomerUtilities, 10, 16};
constexpr UtilityList KorvelList = {"QVVESK.UTL", "Korvel Utilities", AccessRight::KorvelUtilities, 11, 17};

// A list that cannot be opened has no entries.
std::vector<UtilityEntry> ReadGroup(const FileSystem& files, const Drives& drives, const UtilityList& list,
                                    UtilityGroup wanted) {
  File file;
  try {
    // Just the opening is guarded, so an error raised while reading the file goes on to the
    // caller.
    file = files.Open(drives.Program + std::string(list.FileName), OpenMode::Read);
  } catch (const RunError&) {
    return {};
  }
  std::vector<UtilityEntry> entries;
  for (TextInput lines(file.ReadAll()); !lines.AtEnd() && Length(entries) < LongestMenu;) {
    TextInput items(lines.ReadLine());
    // A line that ends early gives empty items, and one without a program is then dropped.
    const auto next_item = [&] { return items.AtEnd() ? "" : items.ReadItem(); };
    const auto group = static_cast<UtilityGroup>(WholeValue(next_item()));
    // The initializers run from left to right, so the program is taken from the line before the
    // menu text.
    UtilityEntry entry{.Program = next_item(), .MenuText = next_item()};
    if (group == wanted && !entry.Program.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

void NameItemAfterOnlyEntry(FieldRow& menu, int item, const std::vector<UtilityEntry>& entries) {
  if (entries.size() == 1) At(menu.Items, item - 1) = entries.front().MenuText;
}

std::optional<UtilityEntry> AskUtility(Screen& screen, const std::vector<UtilityEntry>& entries) {
  if (entries.empty()) {
    Tell(screen, Field::NoUtilities);
    return std::nullopt;
  }
  // A single utility starts without a question, in keeping with the menu item that already bears
  // its text.
  if (entries.size() == 1) return entries.front();

  std::vector<std::string> texts;
  for (const UtilityEntry& entry : entries) texts.push_back(entry.MenuText);
  // The texts keep the order of the entries, so the choice, which counts from 1, leads back to its
  // entry.
  screen.Tables.Row(Field::Utility).SetItems(std::move(texts));
  int choice = 1;
  Ask(screen, Field::Utility, choice, {.KeyLabel2 = Field::IfNone});
  if (screen.Back() || screen.Done()) return std::nullopt;
  return At(entries, choice - 1);
}

}  // namespace

void ReadUtilityLists(Shell& shell) {
  ScreenTables& tables = shell.Screen.Tables;
  const FileSystem& files = shell.Machine.Files;
  const Drives& drives = shell.Installation.Drives;
  for (const UtilityList& list : {CustomerList, KorvelList}) {
    NameItemAfterOnlyEntry(tables.Row(Field::MainMenu), list.MainMenuItem,
                           ReadGroup(files, drives, list, UtilityGroup::MainMenu));
    NameItemAfterOnlyEntry(tables.Row(Field::PolicyMenu), list.PolicyMenuItem,
                           ReadGroup(files, drives, list, UtilityGroup::PolicyMenu));
  }
}

void UtilityMenu(Shell& shell) {
  // A reference into the hand-off: setting it to none below cancels the action for whoever reads
  // the hand-off next. A refused right, an empty list and F1 or F2 all end there.
  ActionCode& action = shell.HandOff.ActionCode;
  const bool customer = action == ActionCode::CustomerUtility || action == ActionCode::PolicyCustomerUtility;
  const UtilityList& list = customer ? CustomerList : KorvelList;
  const UtilityGroup group = NeedsOpenPolicy(action) ? UtilityGroup::PolicyMenu : UtilityGroup::MainMenu;

  std::optional<UtilityEntry> chosen;
  if (CheckRight(shell, {list.Right})) {
    shell.Screen.State.ScreenTitle = list.Title;
    chosen = AskUtility(shell.Screen, ReadGroup(shell.Machine.Files, shell.Installation.Drives, list, group));
  }
  if (chosen) {
    shell.Launch.Utility = *chosen;
  } else {
    action = ActionCode::None;
  }
}

}  // namespace qv::shell
