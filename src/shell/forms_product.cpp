/*
 * Settles which forms product an action starts and which commands the host needs to load it. The
 * queue action gathers the installed products from its own program and the function records, and
 * asks only when it finds several. The data entry action chooses between two generations and
 * checks the operator's rights before it settles on one. Either way an empty result means that
 * nothing is to be started, and AskFormsProduct then sets the answer to KeyToken1.
 */
#include "shell/forms_product.h"

#include <vector>

#include "common/checked.h"
#include "shell/rights.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

constexpr std::string_view QueueFunction = "DRVXB1";
constexpr int SystemQueueKind = 54;

enum class Generation { First = 1, Second = 2 };
// These values double as run modes: AdmitToDravimaxTwo casts the answer and writes it to the
// hand-off file, so a new number here changes what the started program reads.
enum class DravimaxFunction { None = 0, DataEntry = 1, ViewForms = 2 };

bool IsInstalled(const FileSystem& files, const Drives& drives, const std::string& program) {
  return files.Exists(drives.Program + program);
}

FormsProduct DravimaxOne(const std::string& program) {
  return {program, {RunCommand(program), RunCommand("KX"), RunCommand("UNLOAD.EXE")}};
}

FormsProduct DravimaxTwo() { return {"N74FM.EXE", {BatchCommand("DXLOAD")}}; }

std::optional<FormsProduct> AskQueueManager(Shell& shell, const std::string& own_program) {
  std::vector<std::string> names;
  std::vector<FormsProduct> products;
  // Names and products grow together, so a position in one is the same position in the other. A
  // product that is not installed enters neither, which leaves no gaps in the menu's numbers.
  const auto offer = [&](std::string_view name, FormsProduct product) {
    if (!IsInstalled(shell.Machine.Files, shell.Installation.Drives, product.Program)) return;
    names.emplace_back(name);
    products.push_back(std::move(product));
  };

  offer("Dravimax I", DravimaxOne(own_program));
  for (const RevisionRecord& record : ReadFunctionRecords(shell)) {
    if (record.Id != QueueFunction) continue;
    const std::string program = record.FileName(NameColumn::QueueProduct);
    if (record.Row == SystemQueueKind) {
      offer("System Queue Manager", {program, {BatchCommand("QMLOAD")}});
    } else {
      offer("FRWD", {program, {BatchCommand("QMLOADWC")}});
    }
  }
  // With nothing found, the action's own program is still the result, so that the launch goes on
  // and deals with the missing file itself.
  if (products.empty()) return DravimaxOne(own_program);
  if (products.size() == 1) return products.front();

  constexpr std::size_t LongestMenu = 3;
  // Only the names are cut to the menu's length. The products keep their order, so the first three
  // positions still match.
  names.resize(std::min(names.size(), LongestMenu));
  shell.Screen.Tables.Row(Field::QueueManager).SetItems(std::move(names));
  int choice = 0;
  Ask(shell.Screen, Field::QueueManager, choice);
  if (shell.Screen.Back()) return std::nullopt;
  // The menu counts from 1 and the list from 0: answer 2 takes products[1].
  return At(products, choice - 1);
}

// Dravimax II learns its function from the run mode.
std::optional<FormsProduct> AdmitToDravimaxTwo(Shell& shell, DravimaxFunction function) {
  const bool admitted = function == DravimaxFunction::ViewForms
                            ? CheckRight(shell, {AccessRight::DravimaxDataEntry, AccessRight::FillInForms})
                            : CheckRight(shell, {AccessRight::DravimaxDataEntry});
  if (!admitted) return std::nullopt;
  shell.HandOff.RunMode = static_cast<RunMode>(function);
  // The hand-off file was already written before this question was asked, so it has to be written
  // again to carry the new run mode.
  WriteHandOff(shell);
  return DravimaxTwo();
}

std::optional<FormsProduct> AskDataEntry(Shell& shell, const std::string& own_program) {
  Screen& screen = shell.Screen;
  const FileSystem& files = shell.Machine.Files;
  const Drives& drives = shell.Installation.Drives;
  const bool has_second = IsInstalled(files, drives, DravimaxTwo().Program);
  const bool has_both = has_second && IsInstalled(files, drives, own_program);
  // Second is preset only when it is installed alone. With both installed, First is just the value
  // the question starts from; with neither, First stays and the caller finds out that the program
  // is missing.
  Generation generation = has_second && !has_both ? Generation::Second : Generation::First;
  do {
    if (has_both) {
      Ask(screen, Field::DravimaxProduct, generation);
      if (screen.Back()) return std::nullopt;
    }
    if (generation == Generation::First) {
      if (!CheckRight(shell, {AccessRight::DravimaxDataEntry})) return std::nullopt;
      return DravimaxOne(own_program);
    }
    DravimaxFunction function = DravimaxFunction::None;
    Ask(screen, Field::DravimaxFunction, function);
    // Backing out of this question returns to the choice of product when both are installed, and
    // otherwise ends with nothing. A refused right ends at once in either case.
    if (!screen.Back()) return AdmitToDravimaxTwo(shell, function);
  } while (has_both);
  return std::nullopt;
}

}  // namespace

std::optional<FormsProduct> AskFormsProduct(Shell& shell, const std::string& own_program) {
  const bool queue = shell.HandOff.ActionCode == ActionCode::QueueManager;
  std::optional<FormsProduct> product = queue ? AskQueueManager(shell, own_program) : AskDataEntry(shell, own_program);
  if (!product) shell.Screen.SetAnswer(KeyToken1);
  return product;
}

}  // namespace qv::shell
