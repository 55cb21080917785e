/*
 * Turns the rows of operators.txt into the office's operator file and carries over passwords that
 * are already installed. ReadOperators builds the records and leaves the password empty where the
 * installed file has none, AskMissingPasswords fills those gaps at the screen, and PlanOperators
 * encodes the list as one file of the plan. They have to run in that order, because an empty
 * password is the only sign that one must still be asked for.
 */
#include "standins/operator_tables.h"

#include <algorithm>
#include <map>

#include "common/layout.h"
#include "common/text.h"
#include "services/operator_check.h"

namespace qv::standins {
namespace {

FlagWord ReadRights(const Row& row) {
  static const std::map<std::string, AccessRight> rights_by_name{
      {"all", AccessRight::Everything},
      {"policies", AccessRight::Policies},
      {"create-forms", AccessRight::CreateForms},
      {"communications", AccessRight::Communications},
      {"fill-in-forms", AccessRight::FillInForms},
      {"production-report", AccessRight::ProductionReport},
      {"delete", AccessRight::DeletePolicies},
      {"queue-manager", AccessRight::QueueManager},
      {"data-entry", AccessRight::DravimaxDataEntry},
      {"customer-utilities", AccessRight::CustomerUtilities},
      {"korvel-utilities", AccessRight::KorvelUtilities},
  };
  FlagWord rights;
  for (const std::string& name : row.Words("rights")) {
    const auto right = rights_by_name.find(name);
    // The next line uses the iterator, so this relies on Refuse not returning.
    if (right == rights_by_name.end()) row.Refuse("rights", "has an unknown right: " + name);
    rights.Set(static_cast<int>(right->second));
  }
  return rights;
}

std::string AskSecret(Screen& screen, std::string_view prompt) {
  screen.PrintMarkup(prompt);
  screen.SetAnswer(TrimRight(ReadSecretLine(screen.Console())));
  return screen.Answer();
}

bool AskPassword(Screen& screen, OperatorRecord& record) {
  for (std::string complaint;;) {
    screen.ShowScreenTitle();
    screen.Print(Color::Normal, "Operator " + record.Id + " has no password yet. Press F1 to install nothing.");
    screen.PrintMarkup("\\@1201\\5" + complaint);
    const std::string password = AskSecret(screen, "\\@0801\\1Password \\0(up to 8 characters): ");
    if (screen.Back()) return false;
    // Emptiness is tested first because front() needs at least one character.
    if (password.empty() || password.size() > OperatorRecord::PasswordWidth || password.front() == TokenBar) {
      complaint = "That will not do.";
    } else if (AskSecret(screen, "\\@1001\\1Type it again\\0: ") == password) {
      record.SetPassword(password);
      return true;
    } else {
      // F1 at the second prompt does not give up: it starts again from the first one, with no
      // complaint shown.
      complaint = screen.Back() ? "" : "The two did not agree.";
    }
  }
}

}  // namespace

std::vector<OperatorRecord> ReadOperators(const Tables& tables, const FileSystem& files, const Installation& office) {
  const TableFile& file = tables.File("operators.txt");
  std::vector<OperatorRecord> operators;
  for (const Row& row : file.Rows("operators")) {
    OperatorRecord record{
        .InUse = 1, .Id = ToUpper(row.Name("operator", OperatorRecord::IdWidth)), .Rights = ReadRights(row)};
    // The ID is already in capitals here, so "abc" and "ABC" count as the same operator.
    if (std::ranges::count(operators, record.Id, &OperatorRecord::Id) > 0) row.Refuse("operator", "is listed twice");
    // A first installation has no operator file yet, so the lookup is skipped and the password
    // stays empty.
    const bool installed_before = files.Exists(office.OperatorPath());
    const auto installed = installed_before ? FindOperator(files, office, record.Id) : std::nullopt;
    record.SetPassword(installed ? installed->Password() : "");
    operators.push_back(record);
  }
  const auto may_install = [](const OperatorRecord& record) {
    return HasRight(record.Rights, AccessRight::Everything);
  };
  // An empty table is refused here too, since none_of holds for an empty list.
  if (std::ranges::none_of(operators, may_install)) file.Refuse("one operator must have the right \"all\"");
  return operators;
}

bool AskMissingPasswords(Screen& screen, std::vector<OperatorRecord>& operators) {
  // The first F1 ends the whole round: later operators are not asked, and earlier ones keep what
  // was typed.
  return std::ranges::all_of(
      operators, [&](OperatorRecord& record) { return !record.Password().empty() || AskPassword(screen, record); });
}

void PlanOperators(const std::vector<OperatorRecord>& operators, const Installation& office, InstallPlan& plan) {
  std::string bytes;
  for (const OperatorRecord& record : operators) bytes += Encode(record);
  plan.AddFile(office.OperatorPath(), bytes);
}

}  // namespace qv::standins
