// The hand-off file QVP: all that a program passes to the one it starts. See docs/formats/hand-off-file.md.
#pragma once

#include <array>
#include <bitset>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/flag_word.h"
#include "platform/file_system.h"

namespace qv {

// The menu choices under way. Their numbers travel in the hand-off file.
enum class Mode : std::int16_t {
  // Main menu.
  LoginOperator = 1,
  InstallSystem = 2,
  NewPolicy = 3,    // Stays set for as long as the new policy is open.
  SavedPolicy = 4,  // Stays set for as long as the pulled policy is open.
  CustomerUtilities = 5,
  CreateForms = 6,
  KorvelUtilities = 7,
  MainframeCommunications = 8,
  DelayedPrintouts = 9,
  QueueManager = 10,
  ProductionReport = 11,
  LogoutOperator = 12,
  Exit = 13,
  LastOfMainMenu = 19,

  // Saved-policy menu.
  PullPolicy = 20,
  DeletePolicy = 21,
  CopySavedPolicy = 22,
  ListToScreen = 23,
  ListToPrinter = 24,
  CopyAll = 25,
  LastOfSavedPolicyMenu = 29,

  // Policy menu.
  PrintEntirePolicy = 30,
  PrintCoverage = 31,
  PrintTotalsOnly = 32,
  ChangePolicyInformation = 33,
  RequoteCoverage = 34,
  AssignPolicyNumber = 35,
  Endorse = 36,
  Cancel = 37,
  Redate = 38,  // On no menu: asks for the dates and rates again, like a renewal.
  RenewCoverage = 39,
  FillInForms = 40,
  ImmediateInterface = 41,
  DelayedInterface = 42,
  CopyPolicy = 43,
  NewPolicyEntry = 44,  // The new-policy steps and the first rating are under way.
  SavePolicy = 45,
  RequotePolicy = 46,
  RenewPolicy = 47,
  PolicyCustomerUtilities = 48,
  PolicyKorvelUtilities = 49,
  DravimaxDataEntry = 51,
  Audit = 52,
  CancellationAudit = 53,
  RetrospectiveAdjustment = 54,
  SecondCoveragePage = 55,
  KeepWorkFile = 56,  // Storage areas are chosen without being recorded in the work file.
  Last = 60,
};

class ModeFlags {
 public:
  bool Has(Mode mode) const { return bits_.test(Index(mode)); }
  bool HasAny(std::same_as<Mode> auto... modes) const { return (Has(modes) || ...); }

  void Set(Mode mode, bool on = true) { bits_.set(Index(mode), on); }
  void Clear(std::same_as<Mode> auto... modes) { (Set(modes, false), ...); }
  // Clears `first`, `last` and every flag between them.
  void ClearRange(Mode first, Mode last);

  bool operator==(const ModeFlags&) const = default;

 private:
  static constexpr std::size_t Index(Mode mode) { return static_cast<std::size_t>(mode); }

  std::bitset<static_cast<std::size_t>(Mode::Last) + 1> bits_;
};

// What was started, and so where the shell resumes.
enum class ActionCode : std::int16_t {
  None = 0,
  InstallSystem = 1,
  CustomerUtility = 2,
  CreateForms = 3,
  KorvelUtility = 4,
  Communications = 5,
  QueueManager = 6,
  ProductionReport = 7,
  // From here on a policy is open.
  FillInForms = 8,
  Interface = 9,
  RateCoverage = 10,
  PolicyCustomerUtility = 11,
  PolicyKorvelUtility = 12,
  DravimaxDataEntry = 13,
  MultiState = 14,
  WorkersCompensation = 15,
  ExperienceRating = 16,

  // While the property coordinator is the return program, the last two say who is coming back to it.
  MultiStateReturn = 15,
  StateReturn = 16,
};

// A code past the last action names no program, so the shell starts afresh with no policy read back.
constexpr bool NeedsOpenPolicy(ActionCode action) {
  return action >= ActionCode::FillInForms && action <= ActionCode::ExperienceRating;
}

// How the started program is to run. A function program reads 1 and 2 in its own way.
enum class RunMode : std::int16_t {
  None = 0,
  Interactive = 1,
  Rate = 2,
  PrintOnly = 3,
  RateAndPrint = 4,
  TotalsOnly = 5,
};

enum class CoverageScope : std::int16_t { None = 0, OneCoverage = 1, AllCoverages = 2, TotalsOnly = 3 };
enum class PrintDestination : std::int16_t { None = 0, Screen = 1, Printer = 2, Delayed = 3 };
enum class RateDateBasis : std::int16_t { None = 0, InceptionDate = 1, EndorsementDate = 2 };
enum class CopyAllState : std::int16_t { None = 0, BeforeFirstPolicy = 1, UnderWay = 2 };

// The file's contents, in the file's order.
struct QVPFile {
  std::string StorageId;
  std::string DelayedPrintFile;
  std::string OperatorId;
  std::string SavedTitle;
  std::string PasswordLine;  // Empty, except for the communications product.
  std::string ReturnProgram;
  std::array<std::string, 2> DataFileNames;

  std::int16_t MainMenuChoice = 0;
  std::int16_t SavedPolicyChoice = 0;
  std::int16_t PolicyMenuChoice = 0;
  std::int16_t CoverageRow = 0;  // Not always a row of the coverage table: menu actions lie above 11.
  qv::ActionCode ActionCode = qv::ActionCode::None;
  qv::RunMode RunMode = qv::RunMode::None;
  qv::CoverageScope CoverageScope = qv::CoverageScope::None;
  qv::PrintDestination PrintDestination = qv::PrintDestination::None;  // Of unattended printing.
  FlagWord PrintSections;
  qv::RateDateBasis RateDateBasis = qv::RateDateBasis::None;
  std::int16_t ProgramSearchMark = 0;  // See SeeksProgramOnce.
  std::int16_t Spare11 = 0;
  bool RatingChanged = false;
  FlagWord RightsMask;
  std::int16_t ListPosition = 0;  // Shell: the last row chosen from a list. Coordinator: its place in the run list.
  std::int16_t SlotLow = 0;       // See CatalogSlot.
  bool RepickRevisions = false;
  qv::PrintDestination ReportDestination = qv::PrintDestination::None;  // Of the report being printed.
  std::int16_t LinesLeft = 0;
  std::int16_t PageNumber = 0;
  std::int16_t StateCount = 0;  // Shell: the state menu's choice. Coordinator: the states listed for the line.
  std::int16_t PolicyMenuState = 0;
  bool SaveRequested = false;  // Save Policy was chosen since the policy got its storage ID.
  std::int16_t StorageArea = 0;
  std::int16_t SlotHigh = 0;
  qv::CopyAllState CopyAllState = qv::CopyAllState::None;
  std::int16_t Spare26 = 0;
  std::int16_t Spare27 = 0;
  std::int16_t PrintCaptureMark = 0;  // Not 0 while print capture is on for a function program.
  std::int16_t Spare29 = 0;
  std::int16_t Spare30 = 0;

  ModeFlags Flags;

  // The open policy's catalog slot, which travels as two integers.
  std::int32_t CatalogSlot() const;
  void SetCatalogSlot(std::int32_t slot);

  // A missing program is not to be looked for a second time.
  bool SeeksProgramOnce() const { return ProgramSearchMark == 10; }
};

using HandOff = QVPFile;

// Throws when the file is missing or cut off. Flag numbers that name no flag are ignored.
HandOff ReadParameterFile(const FileSystem& files, std::string_view work_drive);

// The same, for a caller who wants what could be read before a failure.
void ReadParameterFile(const FileSystem& files, std::string_view work_drive, HandOff& hand_off);

// Control characters in the texts are written as blanks, so that no text can add a line.
void WriteParameterFile(const FileSystem& files, std::string_view work_drive, const HandOff& hand_off);

// The fresh form keeps only the delayed-print file and the return program.
void WriteFreshParameterFile(const FileSystem& files, std::string_view work_drive, const HandOff& hand_off);

// The fresh form with one more zero, which the shell leaves at its exit.
void WriteExitParameterFile(const FileSystem& files, std::string_view work_drive, const HandOff& hand_off);

}  // namespace qv
