/*
 * Runs the program from the shell's hand-off to the return to the shell. StartUp fills one Session
 * in a fixed order, since the hand-off items, the policy and the experience file are found with
 * what was read before them. MainMenu then works on that session until it returns. A run error is
 * shown, and control still goes to ReturnToShell, which closes the experience file and starts the
 * program that the hand-off names.
 */
#include "experience/program.h"

#include <cstdlib>

#include "experience/main_menu.h"
#include "experience/screens.h"
#include "experience/session.h"
#include "experience/statement_line.h"
#include "policystore/desk_leavings.h"
#include "policystore/policy_file.h"
#include "services/desk.h"

namespace qv::experience {
namespace {

constexpr int WorkAreaRow = 5;

void ReadWorkAndInstallationRecords(Session& session) {
  const FileSystem& files = session.Machine.Files;
  // The work file is found first, through the QVD environment variable, and leads to the
  // installation record, whose drives the later reads use.
  session.Office = ReadInstallationRecord(files, ReadWorkFile(files, session.Machine.Environment.Get("QVD")));
  session.Screen.Tables.TakeLookFrom(session.Office);
}

void ReadHandOffItems(Session& session) {
  session.HandOff = ReadParameterFile(session.Machine.Files, session.Office.Drives.Work);
}

void LoadShellPolicy(Session& session) {
  const FileSystem& files = session.Machine.Files;
  const ShellPolicyFile file(files, session.Office.Drives.PolicyWork, session.HandOff.StorageId);
  const Policy policy = DecodePolicy(files.Open(file.Path(), OpenMode::Random).ReadAll());
  const PolicyTexts& texts = policy.Texts;
  // The state description is cut after its first ")", so "Ohio (34) East" becomes "Ohio (34)".
  // Without one, npos + 1 wraps to 0 and the text is empty.
  session.Policy = {.InsuredName = texts.InsuredName,
                    .PolicyNumber = texts.PolicyNumber,
                    .StateCode = texts.StateCode,
                    .StateDescription = texts.StateDescription.substr(0, texts.StateDescription.find(')') + 1),
                    .InceptionDate = texts.InceptionDate,
                    .MultiState = texts.IsMultiState(),
                    .CoverageTable = policy.Coverages};
}

void ReadHandOff(Session& session) {
  session.Errors.WithRetry(StatementLine::ReadWorkFile, [&] { ReadWorkAndInstallationRecords(session); });
  session.Screen.State.ScreenTitle = "Experience Rating";
  ShowStandby(session.Screen);
  // Beyond the steps of a start: started on a desk that is in use, the program ends here, having touched nothing; and
  // at a fresh start, what the desk's killed programs left goes.
  const DeskStart desk = HoldDesk(session.Machine, session.Screen, session.Office.Drives.Work);
  session.Errors.WithRetry(StatementLine::ReadHandOff, [&] { ReadHandOffItems(session); });
  // This needs the hand-off, so it cannot run straight after HoldDesk.
  if (desk == DeskStart::Fresh) ClearDeskLeavings(session.Machine, session.Office, session.HandOff);
  session.Errors.WithRetry(StatementLine::LoadPolicy, [&] { LoadShellPolicy(session); });
}

void StartUp(Session& session) {
  const FileSystem& files = session.Machine.Files;
  // A reference, because ReadHandOff fills the drives only later; a copy made here would miss
  // them.
  const Drives& drives = session.Office.Drives;
  PlanFiles& plans = session.Plans;

  session.Screen.State.WorkAreaRow = WorkAreaRow;
  ReadHandOff(session);
  AtStep(StatementLine::FindRevisionEntry, [&] { plans = FindRevisionEntry(files, drives); });
  AtStep(StatementLine::ReadPlanIndexHeader,
         [&] { plans.Header = ReadPlanIndexHeader(files, drives, plans.PlanIndexName); });
  SetUpScreens(session.Screen.Tables);
  session.Errors.UseScreenTables();
  session.Errors.WithRetry(StatementLine::LoadExperienceFile, [&] {
    session.File.LoadExperienceFile(files, drives.PolicyWork, session.HandOff.StorageId, session.Lines);
  });
}

[[noreturn]] void ReturnToShell(Session& session) {
  // Closed before the shell starts, as control does not come back here after a successful start.
  session.File.Close(session.Machine.Files);
  session.Screen.State.ScreenTitle = "Quorvanta";
  ShowStandby(session.Screen);
  session.Machine.StartProgram(session.Office.Drives.Program + session.HandOff.ReturnProgram);
}

// Runs `work`, and reports the error that ends it, if one does.
void ExpRateErrorHandler(Session& session, StatementLine step, void (*work)(Session&)) {
  try {
    AtStep(step, [&] { work(session); });
  } catch (const RunError& error) {
    // The error goes no further, so the caller carries on with its next step. An Interrupted is
    // left to ExpRateMain.
    session.Errors.Show(error);
  }
}

void Run(Session& session) {
  StartUp(session);
  MainMenu(session);
}

}  // namespace

void ExpRateMain(Machine& machine) {
  Session session(machine);
  try {
    ExpRateErrorHandler(session, StatementLine::MainMenu, Run);
    // A return that fails is shown and tried again; nothing in the loop itself ends it.
    for (;;) ExpRateErrorHandler(session, StatementLine::ReturnToShell, ReturnToShell);
  } catch (const Interrupted&) {
    throw ProgramEnd{EXIT_FAILURE};
  }
}

}  // namespace qv::experience
