#include "shell/login.h"

#include "common/text.h"
#include "services/operator_check.h"
#include "shell/activity.h"
#include "shell/revisions.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/step_numbers.h"

namespace qv::shell {
namespace {

std::nullopt_t Refuse(Screen& screen, Field reason) {
  AskHere(screen, reason, {}, {.KeyLabel1 = Field::Continue});
  return std::nullopt;
}

// The operator's rights, once the right password has been typed.
std::optional<FlagWord> Authenticate(Shell& shell, const std::string& id) {
  if (!shell.Installation.Options.AsksPassword()) return shell.HandOff.RightsMask;

  Screen& screen = shell.Screen;
  const std::optional<OperatorRecord> record = shell.Errors.WithRetry(
      Step::SearchOperatorFile, [&] { return FindOperator(shell.Machine.Files, shell.Installation, id); });
  if (!record) return Refuse(screen, Field::NoSuchOperator);

  screen.Tables.MarkupText(Insert::OperatorId) = PadRight(id, OperatorRecord::IdWidth);
  AskHere(screen, Field::Password);
  const std::string password = ReadSecretLine(screen.Console());
  if (password == KeyToken1) return std::nullopt;
  if (!record->Accepts(password)) return Refuse(screen, Field::WrongPassword);
  return record->Rights;
}

}  // namespace

void LoginOperator(Shell& shell) {
  for (;;) {
    Ask(shell.Screen, Field::OperatorId);
    if (shell.Screen.Back()) return;

    const std::string id = TrimRight(shell.Screen.Answer());
    const std::optional<FlagWord> rights = Authenticate(shell, id);
    // Only a log-in that passes every check takes the operator and is logged: one refused or left with F1 keeps the
    // earlier operator and rights, and logs nothing.
    if (rights && CheckLossCostLogin(shell, id)) {
      shell.HandOff.OperatorId = id;
      shell.HandOff.RightsMask = *rights;
      LogEvent(shell, events::LoggedIn(id));
      return;
    }
  }
}

void LogoutOperator(Shell& shell) {
  LogEvent(shell, events::LoggedOut());
  shell.HandOff.OperatorId.clear();
  shell.HandOff.RightsMask = {};
  // The file may still name the operator, and would log the next start in if this run were cut off.
  WriteFreshHandOff(shell);
}

}  // namespace qv::shell
