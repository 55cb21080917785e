/*
 * Ends the work on one coverage and passes control to whatever program comes next. GlStepExit
 * first has the result written to the policy file, then looks in the shared coverage table for
 * another pending coverage and finds its program through the revision list or the ID file. The two
 * steps fail separately: an error in recording is shown, and the next program is still started.
 * Control does not come back to the caller.
 */
#include "glrating/library/step_exit.h"

#include <optional>
#include <string>
#include <utility>

#include "common/layout.h"
#include "common/revision_records.h"
#include "common/text.h"
#include "glrating/library/fields.h"
#include "policystore/policy_file.h"

namespace qv::gl {
namespace {

enum class Step { RecordCoverage = 10, StartNext = 11 };

// Where programs lie on disks that the operator changes, the file "ID" says which ones this disk has.
struct IdFileRecord {
  static constexpr int Size = 256;

  std::string Kind;
  Coverage StepNumber{};  // the policy level stands for the program to return to
  std::string Product;
  std::string Program;

  // A record whose Kind is two blanks is accepted whatever its Product, but one without a program
  // name never is.
  bool Serves(Coverage row) const {
    return StepNumber == row && (Kind == "  " || Product == "QV    ") && !IsBlank(Program);
  }

  void Layout(auto& record) {
    record.Text(1, 2, Kind);
    record.Int16(3, StepNumber);
    record.Text(5, 6, Product);
    record.Text(47, 12, Program);
  }
};

void RecordCoverage(Session& session, bool backed_out) {
  const GlSharedState& state = session.State;
  const Coverage row = state.HandOffIntegers.CoverageRow;
  File& lines = session.Lines.Handle();
  // Nothing is held when both totals are 0 and the file is no longer than a single record.
  const bool holds_nothing = state.PremiumSummary.ProRated.Total == 0 && state.PremiumSummary.Annual.Total == 0 &&
                             lines.Size() <= LineRecordSize;

  const ShellPolicyFile policy_file(session.Machine.Files, state.PolicyFileName);
  const bool recorded = policy_file.Update(PolicyRecordType::Coverages, [&](Policy& policy) {
    CoverageEntry& entry = policy.Coverages[row];
    // The order matters: an empty coverage ends as None even when it was not backed out. The
    // pending kind comes from the shared table, so this has to run before GlStepExit clears it
    // there.
    if (!backed_out) entry.Rated = state.CoverageTable[row].Pending;
    if (holds_nothing) entry.Rated = RatingKind::None;
    entry.Pending = RatingKind::None;
  });
  // When the policy file was not updated, the line file is neither closed nor deleted here.
  if (!recorded) return;
  lines.Close();
  if (holds_nothing) session.Machine.Files.Remove(state.LineFileName);
}

// The order of RatedCoverageRows decides which coverage runs first; a row pending with another
// kind of rating is passed over.
std::optional<Coverage> NextPendingRow(const CoverageTable& table) {
  for (const Coverage row : RatedCoverageRows) {
    if (table[row].Pending == RatingKind::NonSimplified || table[row].Pending == RatingKind::Simplified) return row;
  }
  return std::nullopt;
}

std::string ProgramOfRevision(const Session& session, Coverage row) {
  const GlSharedState& state = session.State;
  const std::optional<RevisionRecord> revision =
      ReadRevisionRecord(session.Machine.Files, state.Paths.RevisionList, state.CoverageTable[row].Revision.Record);
  if (!revision) throw RunError(ErrorNumber::BadRecordNumber, RevisionFileName);
  return revision->FileName(NameColumn::Program);
}

std::optional<std::string> ProgramOfIdFile(const FileSystem& files, const std::string& path, Coverage row) {
  if (!files.Exists(path)) return std::nullopt;
  const File file = files.Open(path, OpenMode::Read);
  for (int number = 1; number <= file.RecordCount(IdFileRecord::Size); ++number) {
    const auto record = ReadRecord<IdFileRecord>(file, number);
    if (record.Serves(row)) return record.Program;
  }
  return std::nullopt;
}

std::string AwaitProgramDisk(Session& session, Coverage row) {
  const std::string directory = session.State.Paths.Program.Text();
  for (;;) {
    // The ID file is opened anew on each turn, so a disk changed while the message was shown is
    // noticed.
    if (const auto program = ProgramOfIdFile(session.Machine.Files, directory + "ID", row)) return *program;
    session.Screen.Tables.MarkupText(Insert::ProgramCoverage) =
        row == Coverage::PolicyLevel ? "Quorvanta" : CoverageName(row);
    session.Screen.Tables.MarkupText(Insert::ProgramDirectory) = directory;
    session.TellAfresh(Field::ProgramNotInstalled, {.KeyLabel1 = Field::PressReturn});
    if (session.Screen.Answer() == EditKeys::CtrlC.Text()) throw ProgramEnd{1};
  }
}

}  // namespace

void GlStepExit(Session& session) {
  GlSharedState& state = session.State;
  const bool backed_out = session.Screen.Back();
  session.ShowStandBy();
  session.Attempt(Step::RecordCoverage, [&] { RecordCoverage(session, backed_out); });

  session.Attempt(Step::StartNext, [&] {
    CoverageEntry& own = state.CoverageTable[state.HandOffIntegers.CoverageRow];
    // Pending is cleared before the search below, which could otherwise pick this same coverage
    // again.
    own.Rated = std::exchange(own.Pending, RatingKind::None);
    const std::optional<Coverage> next = NextPendingRow(state.CoverageTable);
    // Start does not return, so the revision list is consulted only where disks are not swapped.
    // With no coverage left there, the step simply ends and the return program follows.
    if (state.Options.SwapsProgramDisks())
      session.Start(AwaitProgramDisk(session, next.value_or(Coverage::PolicyLevel)));
    if (next) session.Start(ProgramOfRevision(session, *next));
  });
  session.StartReturnProgram();
}

}  // namespace qv::gl
