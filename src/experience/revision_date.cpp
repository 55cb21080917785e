/*
 * Lets the operator pick a state, then one of its revisions, and writes the new effective date
 * back into the plan index. ChangeRevisionDate drives the loop over states, EditRevisions the loop
 * over one state's list, and EditRevision a single record. On a shared network drive SoleUse must
 * be obtained before any of this, and it is kept until the function returns. The index file loses
 * its read-only mark only while one state is being edited.
 */
#include "experience/revision_date.h"

#include <optional>
#include <string>
#include <vector>

#include "common/checked.h"
#include "common/layout.h"
#include "common/text.h"
#include "experience/date_editor.h"
#include "experience/modification.h"
#include "experience/screens.h"
#include "services/dos_calls.h"
#include "services/locks.h"

namespace qv::experience {
namespace {

// Caps the list at this many revisions of the chosen line group; records of other line groups
// don't count towards it.
constexpr int MostRevisions = 51;

// Holds the install lock, and keeps the register of users away so that nobody can start.
class SoleUse {
 public:
  SoleUse(const Machine& machine, const WorkRecord& work)
      : machine_(machine),
        install_{work.Drives.Lock, "INSTALL.LOK", work.Options.LockMode},
        users_{work.Drives.Lock, "QV.LOK", work.Options.LockMode} {}
  SoleUse(const SoleUse&) = delete;
  SoleUse& operator=(const SoleUse&) = delete;

  // The register comes back empty; the shell enters this user again.
  ~SoleUse() {
    // Nothing is undone unless Take succeeded, so an object whose Take was never called, as on a
    // single machine, touches no lock.
    if (!held_) return;
    // The register is made again before the install lock goes, since that lock is what keeps
    // others from starting in between.
    MakeDir(machine_.Files, users_.Path());
    ReleaseLockDir(machine_, install_);
  }

  // Takes the install lock first, then tries to clear the register. If the register's lock
  // remains, this user's entry is created again and the install lock is released, so a refusal
  // keeps nothing.
  bool Take() {
    if (!IsOurs(TakeLockDir(machine_, install_))) return false;
    held_ = ReleaseLockDir(machine_, users_) != ReleaseResult::LockRemains;
    if (!held_) {
      CreateLockDir(machine_, users_);
      ReleaseLockDir(machine_, install_);
    }
    return held_;
  }

 private:
  const Machine& machine_;
  LockEntry install_;
  LockEntry users_;
  bool held_ = false;
};

// Lifts a shared file's protection for as long as it lives.
class Unprotected {
 public:
  // The attributes to restore are worked out from the options and not read from the file, so the
  // destructor sets the shareable mark, and read-only only where the options ask for it.
  Unprotected(const FileSystem& files, std::string path, const InstallOptions& options)
      : files_(files),
        path_(std::move(path)),
        attributes_(ShareableAttribute | (options.MarksReadOnly() ? ReadOnlyAttribute : 0)) {
    ClearFileAttr(files_, path_, ReadOnlyAttribute);
  }
  Unprotected(const Unprotected&) = delete;
  Unprotected& operator=(const Unprotected&) = delete;
  ~Unprotected() { SetFileAttr(files_, path_, attributes_); }

 private:
  const FileSystem& files_;
  std::string path_;
  int attributes_;
};

struct ChosenState {
  std::string Code;
  std::string Name;
  // Where the state's records begin in the index; ChangeRevisionDate passes on only numbers above
  // 0.
  int FirstRecord;
};

std::string TitleOf(LineCode lines) {
  const std::string action = " Change Revision Effective Date";
  if (lines == LineCode::GeneralLiability) return "General Liability" + action;
  return (lines == LineCode::Liability ? "Auto & Garage Liab." : "Auto & Garage P.D.") + action;
}

// Their record numbers.
std::vector<int> ListRevisions(const File& index, const ChosenState& state, LineCode lines) {
  std::vector<int> numbers;
  // A state's records stand together, so the first record of another state ends the search, while
  // another line group's record is merely passed over.
  for (int number = state.FirstRecord; Length(numbers) < MostRevisions; ++number) {
    const auto record = ReadRecord<RatingPlanIndexRecord>(index, number);
    if (record.State != state.Code) break;
    if (record.LineCode == lines) numbers.push_back(number);
  }
  return numbers;
}

// A leading L marks a loss cost plan. With a key of up to 15 characters the date begins at the
// 17th.
std::string RevisionText(const RatingPlanIndexRecord& record, const ChosenState& state) {
  return (IsLossCostPlan(record.PlanId) ? "L" : " ") + PadRight(record.PlanKey, 15) +
         PadRight(DateText(record.Effective), 14) + PadRight(state.Name, 17);
}

void EditRevision(Screen& screen, File& index, int number) {
  auto record = ReadRecord<RatingPlanIndexRecord>(index, number);
  ShowTitleAndScreen(screen, Field::RevisionDate);
  // Without a date from the editor the record isn't written at all.
  if (const std::optional<std::string> date = EditDate(screen, DateText(record.Effective))) {
    record.Effective = ParseDate(*date);
    UpdateRecord(index, number, record);
  }
}

void EditRevisions(Screen& screen, File& index, const ChosenState& state, LineCode lines) {
  const std::vector<int> numbers = ListRevisions(index, state, lines);
  if (numbers.empty()) return ShowMessage(screen, Field::NoPlanRecord, state.Name);

  for (int choice = 0; !screen.Back() && !screen.Done();) {
    std::vector<std::string> items;
    // The texts are read from the file again on each pass, so a date just changed shows in the
    // list. The record numbers stay the same, which keeps choice a valid index into them.
    for (const int number : numbers)
      items.push_back(RevisionText(ReadRecord<RatingPlanIndexRecord>(index, number), state));
    screen.Tables.Row(Field::Revision).SetItems(items);
    ShowTitleAndScreen(screen, Field::Revision, choice, {.KeyLabel2 = Field::IfNone});
    if (!screen.Back() && !screen.Done()) EditRevision(screen, index, At(numbers, choice));
  }
}

}  // namespace

void ChangeRevisionDate(Machine& machine, Screen& screen, const WorkRecord& work, const PlanFiles& plans,
                        LineCode lines) {
  SoleUse sole_use(machine, work);
  // All three conditions must hold before sole use is asked for; otherwise editing goes ahead
  // without locks.
  const bool shared =
      work.Options.IsNetworked() && work.Options.UsesLocks() && IsNetworkDrive(machine, work.Drives.Program);
  if (shared && !sole_use.Take()) {
    screen.Tables.MarkupText(Insert::BusyFunction) = "CHANGE REVISION DATE";
    screen.Tables.MarkupText(Insert::BusyProgram) = "QV";
    ShowTitleAndScreen(screen, Field::Inaccessible, {}, {.KeyLabel1 = Field::PressReturn});
    screen.SetAnswer(KeyToken1);
    return;
  }

  const std::string path = work.Drives.Data + plans.PlanIndexName;
  screen.State.ScreenTitle = TitleOf(lines);
  for (int choice = 0;;) {
    ShowTitleAndScreen(screen, Field::State, choice, {.KeyLabel2 = Field::IfNone});
    if (screen.Back() || screen.Done()) break;
    const ChosenState state{At(StateCodes(), choice), At(StateNames(), choice), At(plans.Header, choice)};
    // A state without records brings the operator straight back to the state list, with the same
    // choice.
    if (state.FirstRecord <= 0) continue;

    // Declared before the file, so that the file is closed before the protection is put back, even
    // if an exception ends the edit.
    const Unprotected unprotected(machine.Files, path, work.Options);
    File index = machine.Files.Open(path, OpenMode::Random);
    EditRevisions(screen, index, state, lines);
    index.Close();
  }
  screen.SetAnswer(KeyToken1);
}

}  // namespace qv::experience
