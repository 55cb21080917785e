/*
 * Fills one shared block step by step and passes it, with the open line and multiplier files, to
 * the entry or the rating program. Each step reads what earlier ones stored: the drives and the
 * policy lead to the revision, the revision's manual gives the tables and the program names, and
 * these complete the coverage read from the line file. The coverage is written to only after the
 * program to start has been found. A failure on the way ends in RunLiabilitySetUp, which reports
 * it and returns to the calling program.
 */
#include "standins/glsetup/setup.h"

#include <algorithm>
#include <memory>

#include "common/checked.h"
#include "common/loss_cost_records.h"
#include "common/revision_records.h"
#include "common/states.h"
#include "common/text.h"
#include "glrating/library/session.h"
#include "platform/dos_path.h"
#include "standins/glsetup/entry_screens.h"
#include "standins/glsetup/manual.h"
#include "standins/glsetup/rating_screens.h"
#include "standins/glsetup/stored_coverage.h"
#include "standins/glsetup/transaction.h"
#include "standins/stand_in.h"

namespace qv::standins {
namespace {

using gl::GlSharedState;

constexpr Coverage Liability = Coverage::GeneralLiability;

// Turns an absent value into an error that names its subject, so that the callers can go on with a
// plain value and need no test of their own.
template <class Value>
Value Required(std::optional<Value> value, ErrorNumber error, std::string_view subject) {
  if (!value) throw RunError(error, subject);
  return std::move(*value);
}

// The row is not the hand-off file's: in a pass over the whole policy that still names the first coverage.
void TakeHandOff(const HandOff& hand_off, GlSharedState& state) {
  state.HandOffTexts = {hand_off.StorageId, hand_off.DelayedPrintFile, hand_off.OperatorId, hand_off.SavedTitle,
                        hand_off.ReturnProgram};
  state.HandOffIntegers = {.MainMenuChoice = hand_off.MainMenuChoice,
                           .PolicyMenuChoice = hand_off.PolicyMenuChoice,
                           .CoverageRow = Liability,
                           .RunMode = hand_off.RunMode,
                           .PrintDestination = hand_off.PrintDestination,
                           .PrintSections = hand_off.PrintSections,
                           .OutputChoice = static_cast<gl::OutputChoice>(hand_off.ReportDestination)};
}

void TakeWorkFile(const WorkRecord& work, GlSharedState& state) {
  state.Options = work.Options;
  // The revision list is looked for on the program drive, where the rate files are too. Delayed
  // printouts go to the work drive.
  state.Paths = {.Program = work.Drives.Program, .RevisionList = work.Drives.Program, .DelayedPrint = work.Drives.Work};
  std::ranges::copy(work.PrinterStrings, state.PrinterStrings.begin());
}

void TakePolicy(const Policy& policy, GlSharedState& state) {
  const PolicyTexts& texts = policy.Texts;
  state.CoverageTable = policy.Coverages;
  state.StateCode = texts.StateCode;
  state.TransactionKind = texts.TransactionCode;
  state.FreshRatesSwitch = texts.HasRpAp() ? 0 : -1;  // -1 is true to the set-up program
  // The second date is the effective date only for a transaction with a return or additional
  // premium. Otherwise the inception date stands in both places.
  state.PolicyDates = {texts.InceptionDate, texts.HasRpAp() ? texts.EffectiveDate : texts.InceptionDate,
                       texts.TermFactor};
  // A stored type outside 1 to 4 is moved to the nearer end before the cast: 0 becomes 1 and 7
  // becomes 4.
  state.FixedOptionSwitch = static_cast<gl::PolicyType>(std::clamp(texts.PolicyType, 1, 4));
  state.HeadingInsured = texts.InsuredName;
  state.HeadingPolicyNumber = texts.PolicyNumber;
}

// A rate file's first record is no entry, and a file that is missing has none.
void CountRateEntries(const FileSystem& files, GlSharedState& state) {
  const gl::ProgramNames& names = state.ProgramNames;
  // The names follow the order of RateColumnTable. The occurrence rates come twice because the
  // first two tables are counted from the same file.
  for (int table = 0;
       const std::string_view name : {names.OccurrenceRates, names.OccurrenceRates, names.OwnersContractorsRates,
                                      names.Bounds, names.Values, names.BoundsByKind}) {
    // The index moves on before the test for a missing file, so a skipped file does not shift the
    // later names onto the wrong shapes.
    gl::RateTableShape& shape = state.RateColumnTable[table++];
    const std::string path = JoinPath(state.Paths.Program, name);
    if (!files.Exists(path)) continue;
    // A record takes 4 bytes and 4 more for each column. With 3 columns that is 16 bytes, so a
    // file of 1,920 bytes has 120 records and 119 entries. An empty file gives 0, not -1.
    const int records = files.Open(path, OpenMode::Read).RecordCount(4 + 4 * shape.Columns);
    shape.Entries = ToInt16(static_cast<float>(std::max(records - 1, 0)));
  }
}

// Returns whether the state has a guaranty-association surcharge.
bool TakeRevision(const FileSystem& files, GlSharedState& state) {
  // Needs the paths from TakeWorkFile and the coverage table from TakePolicy, so both must have
  // run.
  const RevisionRecord revision =
      Required(ReadRevisionRecord(files, state.Paths.RevisionList, state.CoverageTable[Liability].Revision.Record),
               ErrorNumber::BadRecordNumber, RevisionFileName);
  const std::string name = revision.FileName(NameColumn::DataFile1);
  const TableFile pages(name, files.ReadAll(JoinPath(state.Paths.Program, name)));
  // An installed manual has the state's rules and its pages in one file, which is why the same
  // table file is passed for both.
  const Manual manual = ReadManual(pages, pages);
  const EditionFiles edition(name);

  // The cast limits the assignment to the rating tables within the block. It must come before
  // CountRateEntries, which takes the column counts from these tables and would lose its entry
  // counts if they were assigned later.
  static_cast<gl::RatingTables&>(state) = manual.Tables;
  state.ProgramNames = {.Revision = revision.Id,
                        .EntryProgram = manual.EntryProgram,
                        .RatingProgram = manual.RatingProgram,
                        .OccurrenceRates = edition.Rates,
                        .OwnersContractorsRates = edition.ProtectiveRates,
                        .Bounds = edition.TerritoryBounds,
                        .Values = edition.TerritoryBounds,
                        .BoundsByKind = edition.Bounds,
                        .ClassTable = edition.Classes};
  CountRateEntries(files, state);
  return manual.HasSurcharge;
}

// Not open when the policy has no multiplier revision.
File OpenMultipliers(const FileSystem& files, const std::string& data_drive, const Policy& policy) {
  const int number = policy.Coverages.MultiplierRecord();
  // A closed file is a normal result here. The caller derives LossCostMultiplierSwitch from
  // whether the file is open.
  if (number == 0) return {};
  const std::string directory = JoinPath(data_drive, LossCostDirectory);
  const auto filings =
      Required(ReadLossCostRecords(files, data_drive, policy.Texts.StateCode), ErrorNumber::FileNotFound, directory);
  // The filing is found by its stored number, not by its place in the list.
  const auto filing = std::ranges::find(filings, number, &LossCostRevisionRecord::Number);
  if (filing == filings.end()) throw RunError(ErrorNumber::BadRecordNumber, directory);
  return files.Open(JoinPath(directory, filing->SecondName), OpenMode::Read);
}

// What the line file does not store, or may store from an earlier state of the policy.
void CompleteCoverage(bool has_surcharge, GlSharedState& state) {
  // Runs after LoadCoverage so that these values replace the stored ones, and before
  // StartTransaction, whose totals depend on SurchargeSwitch.
  gl::PolicyIntegers& policy = state.PolicyIntegers;
  // FindState gives a position in the list of states, and the state's own number is then read from
  // that entry.
  const int state_index = Required(FindState(state.StateCode), ErrorNumber::OutOfRange, state.StateCode);
  policy.StateNumber = static_cast<std::int16_t>(StateAt(state_index).Number);
  policy.LastBatchRow = gl::BatchRows - 1;
  policy.ShowsProRata = state.IsFullTermTransaction() ? 0 : 1;
  policy.SurchargeSwitch = has_surcharge ? gl::YesNo::Yes : gl::YesNo::NotAsked;
  state.PolicyTexts.ProgramRevision = state.ProgramNames.Revision.View();
  for (auto& groups : state.LimitsTable) {
    for (gl::LimitGroup& group : groups) group.ListTable = LimitListTable;
  }
}

// The shell clears the coverage's change mark when a transaction begins. Printing changes nothing, so leaves it clear.
File OpenCoverage(const StandIn& setup, bool has_surcharge, GlSharedState& state) {
  gl::LineRecordFile lines(setup.Machine.Files.Open(state.LineFileName, OpenMode::Random), state);
  // Taken before anything is written, since the header would give a new file a size.
  const bool is_new = lines.Handle().Size() == 0;
  // The defaults come first, so that the records of an existing coverage are laid over them.
  StartNewCoverage(state);
  if (!is_new) LoadCoverage(lines.Handle(), state);
  CompleteCoverage(has_surcharge, state);

  CoverageEntry& entry = state.CoverageTable[Liability];
  if (is_new) {
    lines.WriteHeader();
  } else if (entry.ChangeMark == 0 && entry.OnPolicy()) {
    // A coverage that is already marked has begun its transaction. Starting it again would take
    // the premium reached so far as the prior premium.
    StartTransaction(state, lines);
  }
  if (entry.ChangeMark == 0 && state.HandOffIntegers.RunMode != RunMode::PrintOnly) {
    entry.ChangeMark = 1;
    // The block holds its own copy of the coverage table, so the mark is set there and in the
    // policy file separately.
    setup.PolicyFile().Update(PolicyRecordType::Coverages,
                              [](Policy& policy) { policy.Coverages[Liability].ChangeMark = 1; });
  }
  // Read last, because StartTransaction may just have set the surcharge at the start. When no
  // transaction was begun here, the value is the one loaded or the default.
  state.PriorSurcharge = state.PremiumSummary.SurchargeAtStart;
  return std::move(lines.Handle());
}

void FillScreens(const StandIn& setup, GlSharedState& state) {
  // The definitions go into a copy, which leaves the tables of the set-up's own screen as they
  // are.
  ScreenTables tables = setup.Screen.Tables;
  FillEntryTables(state);
  DefineEntryScreens(tables, state);
  FillWorksheetTexts(state);
  DefineRatingScreens(tables);
  // Packing has to follow both groups of definitions, since later additions to the local tables
  // would not reach the block.
  state.ScreenTables.Pack(tables);
  state.ScreenTitle = setup.Screen.State.ScreenTitle;
}

// Returns the program that is to take over.
std::string ChooseWork(GlSharedState& state) {
  const gl::HandOffIntegers& request = state.HandOffIntegers;
  // An interactive run leaves the rating controls untouched. The lines below apply to unattended
  // runs, which rate everything and print only if at least one section was asked for.
  if (request.RunMode <= RunMode::Interactive) return state.ProgramNames.EntryProgram.Text();
  gl::ControlIntegers& control = state.ControlIntegers;
  control.RateAll = true;
  control.Output = request.PrintSections.Any();
  // A requote or a renewal may have brought a new revision, with new factors.
  if (state.IsFullTermTransaction() && request.RunMode != RunMode::PrintOnly) {
    control.GlobalRecompute = gl::RecomputeWord::All();
  }
  return state.ProgramNames.RatingProgram.Text();
}

[[noreturn]] void SetUpAndHandOver(const StandIn& setup) {
  const FileSystem& files = setup.Machine.Files;
  const Drives& drives = setup.Work.Drives;
  const ShellPolicyFile policy_file = setup.PolicyFile();
  const Policy policy = Required(policy_file.Read(), ErrorNumber::InputPastEnd, policy_file.Path());

  const auto block = std::make_unique<GlSharedState>();
  GlSharedState& state = *block;
  TakeHandOff(setup.HandOff, state);
  TakeWorkFile(setup.Work, state);
  TakePolicy(policy, state);
  const bool has_surcharge = TakeRevision(files, state);
  state.PolicyFileName = policy_file.Path();
  state.LineFileName = drives.PolicyWork + gl::LineRecordFileName(state.StateCode, setup.HandOff.StorageId);
  const std::string program = drives.Program + ChooseWork(state);
  // Checked before OpenCoverage, which would otherwise start the transaction and mark the coverage
  // as changed for a program that cannot be started. The multipliers are opened ahead of it for
  // the same reason.
  if (!files.Exists(program)) throw RunError(ErrorNumber::FileNotFound, program);

  File multipliers = OpenMultipliers(files, drives.Data, policy);
  state.LossCostMultiplierSwitch = multipliers.IsOpen();
  File line_file = OpenCoverage(setup, has_surcharge, state);
  FillScreens(setup, state);
  setup.Machine.StartProgram(program, gl::MakeHandOver(state, std::move(line_file), std::move(multipliers)));
}

}  // namespace

void RunLiabilitySetUp(Machine& machine) {
  StandIn setup(machine, CoverageName(Liability));
  try {
    // This call does not return, so the lines after the try block are reached only when an error
    // was caught.
    SetUpAndHandOver(setup);
  } catch (const std::runtime_error& error) {
    setup.Tell("The stand-in for the state's set-up program cannot start this coverage:\r\r" +
               std::string(error.what()));
  }
  // The policy file may itself be what was missing, and then there is no mark to clear.
  if (setup.PolicyFile().Exists()) setup.ClearPendingMark(RowNumber(Liability));
  setup.StartReturnProgram();
}

}  // namespace qv::standins
