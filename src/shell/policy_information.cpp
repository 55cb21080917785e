/*
 * Asks the questions that describe a policy, one screen at a time, and stores the answers in the
 * texts of the open policy. The same questions are reached by two paths: the wizard asks them in a
 * fixed order for a new policy, and the information menu lets the operator pick one after another.
 * The wizard ends in that menu as its last step. A new company or policy type also moves the rate
 * position and raises RatingChanged in the hand-off, which the menu shows as a warning. Everything
 * here changes memory only; saving is left to the caller.
 */
#include "shell/policy_information.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "common/checked.h"
#include "common/text.h"
#include "screen/steps.h"
#include "shell/activity.h"
#include "shell/coverage_step.h"
#include "shell/manual_coverages.h"
#include "shell/name_address.h"
#include "shell/policy_dates.h"
#include "shell/policy_memory.h"
#include "shell/policy_storage.h"
#include "shell/producer.h"
#include "shell/rating_state.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

// Gives a menu the first `count` entries of one of the installation's tables.
void SetItems(Screen& screen, Field menu, const auto& table, int count, const auto& name_of) {
  std::vector<std::string> items;
  // The smaller of the two lengths bounds the loop, so an option that counts more entries than the
  // table holds cannot run past its end.
  for (int index = 0; index < std::min(count, Length(table)); ++index)
    items.push_back(TrimRight(name_of(At(table, index))));
  screen.Tables.Row(menu).SetItems(std::move(items));
}

// Where the line programs find the rates of a company and a policy type: past the first 28 bytes, a block of 16 for
// each of the company's revision date slots, and in it 4 for each of the four policy types.
constexpr std::int16_t RatePositionOf(int date_slot, int policy_type) {
  // Slot 2 with policy type 1 gives 32 + 4 + 28 = 64. The 28 keeps the result above zero, and
  // AskRatingCompany relies on that when it takes a position of 0 to mean that no company is
  // stored yet.
  return static_cast<std::int16_t>(16 * date_slot + 4 * policy_type + 28);
}

// Reads both the company and the policy type from the texts, so it has to be called after either
// of them has been stored.
void SetRatePosition(PolicyTexts& texts, const InstallationRecord& installation) {
  texts.RatePosition = RatePositionOf(installation.Company(texts.Company).DateSlot, texts.PolicyType);
}

void AskInsured(Shell& shell) { AskNameAddress(shell.Screen, shell.Policy.Texts, Party::Insured); }

void AskPolicyNumber(Screen& screen, PolicyTexts& texts) {
  Ask(screen, Field::PolicyNumber, texts.PolicyNumber);
  // Padding is ignored in the comparison. Without this test, confirming the same number would
  // overwrite the previous policy number with the current one.
  if (screen.Back() || TrimRight(screen.Answer()) == TrimRight(texts.PolicyNumber)) return;
  // The old number has to be kept before the next line replaces it.
  texts.PreviousPolicyNumber = texts.PolicyNumber;
  texts.PolicyNumber = screen.Answer();
}

void AskTimeSpent(Screen& screen, const InstallOptions& options, PolicySession& session) {
  if (!options.LogsActivity()) return;
  Ask(screen, Field::TimeSpent, session.HoursSpent, {.LowerLimit = 0, .UpperLimit = 99999});
}

void AskQuoteType(Screen& screen, RatesKind& rates) { Ask(screen, Field::QuoteType, rates); }

// An item of the information menu: the value beside it, and the screen that changes it.
struct InformationItem {
  // Only a view: the text must outlive the menu. Change may rewrite that text, which does no harm
  // because Value is not read again afterwards.
  std::string_view Value;
  void (*Change)(Shell&);
};

// The operator's choice, or none after F1 or F2.
const InformationItem* AskInformationItem(Screen& screen, const HandOff& hand_off, const auto& items) {
  // The warning is for a policy that was entered earlier. During entry the wizard's own company
  // and type questions raise RatingChanged, so it is held back. When shown, it pushes the list
  // down from row 7 to row 9.
  const bool warns = hand_off.RatingChanged && !hand_off.Flags.Has(Mode::NewPolicyEntry);
  const int first_row = warns ? 9 : 7;
  ClearShellWindow(screen);
  for (int row = first_row; const InformationItem& item : items)
    screen.Console().PrintAt(row++, 31, Left(item.Value, 49));

  std::vector<ScreenPosition>& positions = screen.Tables.Row(Field::InformationMenu).Positions;
  // The positions are rebuilt on each call because the first row moves with the warning. For 13
  // items from row 7, the values fill rows 7 to 19, the first position is row 7 and the last is 7
  // + 13 + 1 = row 21; those between stay empty.
  positions.assign(items.size() + 1, {});
  positions.front() = {first_row, 1};
  positions.back() = {first_row + Length(items) + 1, 1};
  screen.Console().Locate(screen.State.WorkAreaRow, 1);
  int choice = 0;
  AskHere(screen, Field::InformationMenu, choice,
          {.KeyLabel1 = warns ? Field::RatingChangedWarning : Field::None, .KeyLabel2 = Field::Unlabelled});
  // The choice starts at 0 and is still 0 after F1 or F2. Otherwise the result points into the
  // caller's array and is good only as long as that array lives.
  return choice == 0 ? nullptr : &At(items, choice - 1);
}

// False when the operator is done.
bool ChangeOneItem(Shell& shell) {
  const PolicyTexts& texts = shell.Policy.Texts;
  // Company and status are kept as named strings because the items hold only views; these copies
  // last until the chosen screen has returned.
  const std::string company = shell.Installation.Record.Company(texts.Company).Name;
  const std::string status = NameOfStatus(shell.Installation.Record, texts.Status).Name;
  // The order must match the menu on the screen, since choice 1 takes the first entry and choice 6
  // the inception date. The lambdas adapt functions that have a further parameter, even a
  // defaulted one, to the plain pointer type of Change.
  const std::array<InformationItem, 13> items{{
      {texts.InsuredName, AskInsured},
      {texts.ProducerName, AskProducer},
      {texts.StateDescription, AskRatingState},
      {company, [](Shell& open) { AskRatingCompany(open); }},
      {texts.PolicyTypeText, [](Shell& open) { AskPolicyType(open); }},
      {texts.InceptionDate, AskTransactionDates},
      {TermName(texts.Term), AskPolicyTerm},
      {texts.ExpirationDate, AskExpirationDate},
      {status, [](Shell& open) { AskPolicyStatus(open); }},
      {texts.PolicyNumber, [](Shell& open) { AskPolicyNumber(open.Screen, open.Policy.Texts); }},
      {TransferName(texts.Transfer), RunDelayedTransfer},
      {"", [](Shell& open) { EditManualCoverages(open.Screen, open.Policy); }},
      {PlanName(texts.RatingPlan), AskRatingPlan},
  }};
  const InformationItem* chosen = AskInformationItem(shell.Screen, shell.HandOff, items);
  if (chosen != nullptr) chosen->Change(shell);
  return chosen != nullptr;
}

// What the choice of the loss cost multipliers rests on.
auto MultiplierTerms(const PolicyTexts& texts) {
  // The tuple holds copies, not references, so a value taken before a change can be compared with
  // one taken after it.
  return std::tuple(texts.StateCode, texts.Company, texts.InceptionDate);
}

}  // namespace

void NewPolicyWizard(Shell& shell) {
  if (!shell.Has(Mode::NewPolicy)) return;
  // Arriving with F1 means coming back into the wizard, so the flags and the session from the
  // first pass are kept. Only a fresh start resets them.
  if (!shell.Screen.Back()) {
    // The range is cleared first, so the two flags set next stand whatever it covers.
    // ChangePolicyInformation is needed for the last step, which returns at once without it.
    shell.HandOff.Flags.ClearRange(Mode::PullPolicy, Mode::Last);
    shell.HandOff.Flags.Set(Mode::NewPolicyEntry);
    shell.HandOff.Flags.Set(Mode::ChangePolicyInformation);
    shell.Session = {};
  }

  RunSteps(shell.Screen,
           {[&] { ChooseStorageArea(shell); },  //
            [&] { AskInsured(shell); }, [&] { AskProducer(shell); }, [&] { AskRatingState(shell); },
            [&] { AskRatingCompany(shell); }, [&] { AskPolicyType(shell); }, [&] { AskTransactionDates(shell); },
            [&] { AskPolicyTerm(shell); }, [&] { AskSubmissionDate(shell); },
            [&] { AskTimeSpent(shell.Screen, shell.Installation.Options, shell.Session); },
            [&] { AskQuoteType(shell.Screen, shell.Policy.Texts.Rates); }, [&] { ChangePolicyInformation(shell); }});

  const PolicyTexts& texts = shell.Policy.Texts;
  LogEvent(shell, events::PolicyEntered(texts.InsuredName, texts.InceptionDate, texts.SubmissionDate,
                                        shell.Session.HoursSpent));
  // The company and type steps raise this flag when they store their first answers. Lowering it
  // here keeps those from counting as changes to a rated policy.
  shell.HandOff.RatingChanged = false;
}

void ChangePolicyInformation(Shell& shell) {
  if (!shell.Has(Mode::ChangePolicyInformation)) return;
  Policy& policy = shell.Policy;
  for (;;) {
    // Taken anew for each item. If the item changes the state, the company or the inception date,
    // the chosen multiplier and its date no longer fit and are cleared; putting the same values
    // back keeps them.
    const auto terms = MultiplierTerms(policy.Texts);
    if (!ChangeOneItem(shell)) return;
    if (MultiplierTerms(policy.Texts) != terms) {
      policy.MultiplierName.clear();
      shell.Revisions.MultiplierDate.clear();
    }
    // With no rated coverage there is nothing to rate again, so the flag is lowered before the
    // menu can show its warning.
    if (!policy.Coverages.HasAnyOf(RatedCoverageRows)) shell.HandOff.RatingChanged = false;
  }
}

void AssignPolicyNumber(Shell& shell) {
  if (!shell.Has(Mode::AssignPolicyNumber)) return;
  RunStepsFrom(shell.Screen, 0,
               {[&] { AskPolicyNumber(shell.Screen, shell.Policy.Texts); }, [&] { AskPolicyStatus(shell); }});
}

void AskRatingCompany(Shell& shell, Field notice) {
  const Installation& installation = shell.Installation;
  PolicyTexts& texts = shell.Policy.Texts;
  int company = 0;
  // With a single company nothing is asked and company 0 is stored.
  if (installation.Options.RatingCompanyCount > 1) {
    SetItems(shell.Screen, Field::RatingCompany, installation.Record.RatingCompanies,
             installation.Options.RatingCompanyCount, [](const auto& entry) { return entry.Name; });
    company = texts.Company;
    Ask(shell.Screen, Field::RatingCompany, company, {.KeyLabel1 = notice});
    if (shell.Screen.Back()) return;
  }
  // A rate position of 0 means that no company has been stored. Then even an answer equal to
  // texts.Company, such as 0 in a new policy, must go on to set the code and the rate position. A
  // notice has the same effect.
  const bool had_company = texts.RatePosition != 0 && notice == Field::None;
  if (had_company && company == texts.Company) return;

  texts.Company = company;
  texts.CompanyCode = installation.Record.Company(company).CodeText;
  SetRatePosition(texts, installation.Record);
  shell.HandOff.RatingChanged = true;
  shell.HandOff.RepickRevisions = true;
}

void AskPolicyType(Shell& shell, Field notice) {
  constexpr int Monoline = 1;
  const Installation& installation = shell.Installation;
  PolicyTexts& texts = shell.Policy.Texts;
  // Such a policy gets its type while it is being entered; later calls leave the type as it is.
  if (texts.IsZozadureDuveza() && !shell.Has(Mode::NewPolicyEntry)) return;

  int type = Monoline;
  if (installation.Options.PolicyTypeCount > 1) {
    // The hint appears only when the caller gave no notice of its own and the current type is 1.
    if (notice == Field::None && texts.PolicyType == Monoline && shell.Has(Mode::ChangePolicyInformation)) {
      notice = Field::Notice;
      shell.Screen.Tables.Prompt(notice) = R"(\2Use Requote Coverage to \3add Package Groups \2if you change \y Type)";
    }
    SetItems(shell.Screen, Field::PolicyType, installation.Record.PolicyTypeNames, installation.Options.PolicyTypeCount,
             [](const std::string& name) { return name; });
    // A type of 0, not yet chosen, becomes 1, so that the menu opens on an existing item; a type
    // of 3 stays 3.
    type = std::max(texts.PolicyType, Monoline);
    Ask(shell.Screen, Field::PolicyType, type, {.KeyLabel1 = notice});
    if (shell.Screen.Back()) return;
  }

  // Unlike the company, the type is stored even when the answer is unchanged, so RatingChanged is
  // raised after any answer but F1.
  texts.PolicyType = type;
  texts.PolicyTypeText = installation.Record.PolicyTypeName(type);
  SetRatePosition(texts, installation.Record);
  shell.HandOff.RatingChanged = true;
  // Must follow the type and its text: for a package policy it replaces the text stored above, and
  // SetPlanCode looks the plan up by the new type.
  SetPackageDesignation(shell);
  SetPlanCode(texts, installation.Record);
}

void AskPolicyStatus(Shell& shell, Field notice) {
  // A negative count is taken as 0. A count of 2 offers two statuses beyond Declined.
  const int extra_statuses = std::max<int>(shell.Installation.Options.ExtraStatusCount, 0);
  SetItems(shell.Screen, Field::PolicyStatus, ReadStatusNames(shell.Installation.Record),
           DigitOf(PolicyStatus::Declined) + extra_statuses, [](const StatusName& status) { return status.Name; });
  // The digit is asked into a local variable, so F1 leaves the stored status untouched.
  int status = DigitOf(shell.Policy.Texts.Status);
  Ask(shell.Screen, Field::PolicyStatus, status, {.KeyLabel1 = notice});
  if (!shell.Screen.Back()) shell.Policy.Texts.Status = CodeOfDigit<PolicyStatus>(status);
}

}  // namespace qv::shell
