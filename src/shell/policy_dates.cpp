/*
 * Asks for the dates and term factors that rating depends on and stores them in the policy and the
 * session. AskDate reads one entry, AskValidDate repeats it until the date is real and accepted,
 * and the steps built on them decide what to offer and what to store. Inception, effective and
 * lookup dates go through StoreRatingDate, which marks the rating as changed. A term in whole
 * years gets its expiration date worked out; for other terms it is asked. F1 stays in the screen's
 * answer, where callers look for it with Back().
 */
#include "shell/policy_dates.h"

#include <functional>
#include <string>

#include "common/dates.h"
#include "common/rounding.h"
#include "common/text.h"
#include "screen/steps.h"
#include "services/date_entry.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

struct DateQuestion {
  std::string Name;
  std::string Offered;  // Today stands in for what is not a date.
  std::string LineAbove;
  // Called only with dates that the calendar has, so it can compare them by their day numbers.
  std::function<bool(std::string_view)> Accepts = [](std::string_view) { return true; };
  std::string OfferedAfterRefusal;  // Empty offers the first date again.
};

// Leaves what was typed, or F1, in the answer.
void AskDate(Screen& screen, Machine& machine, const DateQuestion& question) {
  const std::string offered =
      IsValidDate(ParseDate(question.Offered)) ? question.Offered : DateText(Today(machine.Clock));
  screen.Tables.MarkupText(Insert::LineAbove) = question.LineAbove.empty() ? "" : question.LineAbove + "\r\r";
  screen.Tables.MarkupText(Insert::DateName) = question.Name;
  for (;;) {
    Ask(screen, Field::Date);
    const int column = screen.Console().Column();
    screen.Print(Color::Emphasis, offered);
    screen.SetAnswer(ReadDateEntry(machine, 0, column, offered));
    // The request for the command interpreter is served here and the question drawn again, so
    // callers never get it as a date.
    if (screen.Answer() != ShellToken) return;
    machine.RunCommandInterpreter();
  }
}

// Asks until the date is one of the calendar's that the question accepts. None after F1.
std::optional<std::string> AskValidDate(Screen& screen, Machine& machine, DateQuestion question) {
  for (;;) {
    AskDate(screen, machine, question);
    if (screen.Back()) return std::nullopt;
    const std::string& date = screen.Answer();
    if (IsValidDate(ParseDate(date)) && question.Accepts(date)) return date;
    // The question is the function's own copy, so the offer can change here without touching the
    // caller's.
    if (!question.OfferedAfterRefusal.empty()) question.Offered = question.OfferedAfterRefusal;
    AskHere(screen, Field::InvalidDate, {}, {.KeyLabel1 = Field::Continue});
  }
}

// Both the first and the last day of the term count as within it.
bool IsWithinTerm(const PolicyTexts& texts, std::string_view date) {
  return DateNumber(texts.InceptionDate) <= DateNumber(date) && DateNumber(date) <= DateNumber(texts.ExpirationDate);
}

// Relies on the order of the enumerators: those from OneYear up to, but not including, Other are
// terms whose digit SetExpirationByTerm adds as years.
bool IsTermInYears(PolicyTerm term) { return term >= PolicyTerm::OneYear && term < PolicyTerm::Other; }

void SetExpirationByTerm(PolicyTexts& texts) {
  Date date = ParseDate(texts.InceptionDate);
  // Years have two digits and wrap at the century: 98 with a term digit of 3 gives 101, stored as
  // 1.
  date.Year = (date.Year + DigitOf(texts.Term)) % 100;
  // Only 29 February can be missing in the later year: from 29 February 96, one year on becomes 1
  // March 97.
  if (date.Day > DaysInMonth(date.Month, date.Year)) date = {.Month = 3, .Day = 1, .Year = date.Year};  // A leap day.
  texts.ExpirationDate = DateText(date);
}

// The same date again changes nothing, so walking back and forth through the questions neither
// forces a new rating nor loses an entered factor. A new date resets that factor to 0, which
// AskOddTermFactor reads as none entered.
void StoreRatingDate(Shell& shell, std::string& item, const std::string& date) {
  if (item == date) return;
  item = date;
  shell.HandOff.RatingChanged = true;
  shell.Session.EnteredTermFactor = 0;
}

// The audit and adjustment flags win over the transaction code stored in the policy, which is used
// only when none of them is set.
std::string_view NameOfTransaction(const PolicyTexts& texts, const ModeFlags& flags) {
  if (flags.Has(Mode::Audit)) return TransactionName(TransactionCode::Audit);
  if (flags.Has(Mode::RetrospectiveAdjustment)) return TransactionName(TransactionCode::RetrospectiveAdjustment);
  if (!flags.Has(Mode::CancellationAudit)) return TransactionName(texts.TransactionCode);
  return texts.IsCancelled() ? TransactionName(TransactionCode::CancellationAudit) : "Audit Adjustment";
}

// The question holds a reference to the policy's texts, so it must not outlive the shell's policy.
DateQuestion EffectiveDateQuestion(const Shell& shell) {
  const PolicyTexts& texts = shell.Policy.Texts;
  std::string offered = texts.EffectiveDate;
  // Today is put in before the comparison with the term, which needs a real date.
  if (!IsValidDate(ParseDate(offered))) offered = DateText(Today(shell.Machine.Clock));
  const bool endorses = shell.Has(Mode::Endorse);
  if (endorses && !IsWithinTerm(texts, offered)) offered = texts.InceptionDate;
  // An endorsement date typed outside the term is offered again as the inception date, as a stored one would be.
  return {.Name = "Effective Date of " + std::string(NameOfTransaction(texts, shell.HandOff.Flags)),
          .Offered = offered,
          .LineAbove = "Policy Term: " + texts.InceptionDate + " to " + texts.ExpirationDate,
          .Accepts = [&texts](std::string_view date) { return IsWithinTerm(texts, date); },
          .OfferedAfterRefusal = endorses ? texts.InceptionDate : ""};
}

// Unanswered matches neither branch, so F1 here neither numbers a transaction nor continues one.
void AskEndorsementStatus(Shell& shell) {
  enum class Status { Unanswered, StartNew, ContinuePrior } status = Status::Unanswered;
  Ask(shell.Screen, Field::EndorsementStatus, status);
  if (status == Status::StartNew) NumberTransaction(shell);
  if (status == Status::ContinuePrior) ContinuePriorEndorsement(shell);
}

void AskEffectiveDate(Shell& shell) {
  PolicyTexts& texts = shell.Policy.Texts;
  if (texts.TransactionCode == TransactionCode::Reinstatement) {  // It takes effect when the cancellation did.
    // Set by hand, because this way out does not pass through StoreRatingDate.
    shell.HandOff.RatingChanged = true;
    return NumberTransaction(shell);
  }

  const std::optional<std::string> date = AskValidDate(shell.Screen, shell.Machine, EffectiveDateQuestion(shell));
  if (!date) return;
  // Compared with the date from before this action, since an earlier walk through this step may
  // already have stored another one. The same date may mean more work on the prior endorsement, so
  // the operator is asked; another date always numbers a new transaction.
  if (shell.Has(Mode::Endorse) && date == TextsBeforeAction(shell.Policy, shell.Session).EffectiveDate) {
    AskEndorsementStatus(shell);
  } else if (shell.HasAny(Mode::Endorse, Mode::Cancel)) {
    NumberTransaction(shell);
  }
  // Stored last, so that F1 at the endorsement question leaves the policy's date as it was.
  if (!shell.Screen.Back()) StoreRatingDate(shell, texts.EffectiveDate, *date);
}

void AskInceptionDate(Shell& shell) {
  PolicyTexts& texts = shell.Policy.Texts;
  const std::optional<std::string> date =
      AskValidDate(shell.Screen, shell.Machine, {.Name = "Inception Date", .Offered = texts.InceptionDate});
  if (!date || date == texts.InceptionDate) return;
  // The new date has to be stored before AskExpirationDate, which tests against it, so the old one
  // is kept for F1.
  const std::string earlier = texts.InceptionDate;
  StoreRatingDate(shell, texts.InceptionDate, *date);
  if (IsTermInYears(texts.Term)) {
    SetExpirationByTerm(texts);
  } else if (shell.Has(Mode::SavedPolicy)) {
    AskExpirationDate(shell);
    if (shell.Screen.Back()) texts.InceptionDate = earlier;  // Or the term might end before it begins.
  }
}

void AskLookupDate(Shell& shell) {
  if (!shell.Installation.Record.UsesLookupDate()) return;
  std::string& item = shell.Policy.Texts.RevisionLookupDate;
  if (const auto date = AskValidDate(shell.Screen, shell.Machine, {.Name = "Revision Lookup Date", .Offered = item})) {
    StoreRatingDate(shell, item, *date);
  }
}

// False after F1.
bool AskOddTermFactor(Screen& screen, const PolicyTexts& texts, PolicySession& session) {
  float& entered = session.EnteredTermFactor;
  // With no factor entered, the offer is the term's share of a 365-day year to three places: 184
  // days give 0.504. F1 keeps the factor as it was.
  const int days = DateNumber(texts.ExpirationDate) - DateNumber(texts.InceptionDate);
  const std::optional<float> factor =
      AskFactor(screen, "Inception date: " + texts.InceptionDate + "     Expiration Date: " + texts.ExpirationDate,
                "Term", {.Default = entered != 0 ? entered : Round3(static_cast<float>(days) / 365.0F), .Largest = 99});
  entered = factor.value_or(entered);
  return factor.has_value();
}

}  // namespace

void AskTransactionDates(Shell& shell) {
  if (IsMidTermAction(shell.HandOff.Flags)) {
    // F1 already in the answer on entry comes from an earlier question. The date is then not asked
    // again, and the key is left for the caller to go further back.
    if (shell.Screen.Back()) return;
    shell.HandOff.RepickRevisions = true;
    return AskEffectiveDate(shell);
  }
  // With a lookup date in use the questions are asked even when F1 led here.
  if (shell.Screen.Back() && !shell.Installation.Record.UsesLookupDate()) return;
  shell.HandOff.RepickRevisions = true;
  RunSteps(shell.Screen, {[&] { AskInceptionDate(shell); }, [&] { AskLookupDate(shell); }});
}

void AskPolicyTerm(Shell& shell) {
  PolicyTexts& texts = shell.Policy.Texts;
  do {
    int term = DigitOf(texts.Term);
    Ask(shell.Screen, Field::PolicyTerm, term);
    if (shell.Screen.Back()) return;
    // Stored before the next question, because AskExpirationDate asks nothing while the policy
    // holds a term in years.
    texts.Term = CodeOfDigit<PolicyTerm>(term);
    if (IsTermInYears(texts.Term)) return SetExpirationByTerm(texts);
    // F1 at the factor starts again from the term; F1 at the expiration date leaves, with the key
    // still in the answer.
    AskExpirationDate(shell);
  } while (!shell.Screen.Back() && !AskOddTermFactor(shell.Screen, texts, shell.Session));
}

void AskExpirationDate(Shell& shell) {
  PolicyTexts& texts = shell.Policy.Texts;
  if (IsTermInYears(texts.Term)) return;
  // A term may end on the day it begins, but not earlier.
  const auto not_before_inception = [&](std::string_view date) {
    return DateNumber(date) >= DateNumber(texts.InceptionDate);
  };
  const std::optional<std::string> date =
      AskValidDate(shell.Screen, shell.Machine,
                   {.Name = "Expiration Date", .Offered = texts.ExpirationDate, .Accepts = not_before_inception});
  if (!date || date == texts.ExpirationDate) return;
  texts.ExpirationDate = *date;
  // The factor was entered for the old length of term; 0 makes AskOddTermFactor work out a new
  // offer.
  shell.Session.EnteredTermFactor = 0;
}

void AskSubmissionDate(Shell& shell) {
  std::string& item = shell.Policy.Texts.SubmissionDate;
  // Without an activity log nothing is asked and the date is blanked. Otherwise F1 keeps the
  // earlier one.
  if (!shell.Installation.Options.LogsActivity()) {
    item = Blanks(8);
    return;
  }
  item = AskValidDate(shell.Screen, shell.Machine, {.Name = "Submission Date", .Offered = item}).value_or(item);
}

std::optional<float> AskFactor(Screen& screen, std::string_view dates, std::string_view name, FactorOffer offer) {
  // A day is 1/365, about 0.0027, which rounds to 0.003 at three places.
  constexpr float SmallestFactor = 0.003F;  // One day of a year.
  screen.Tables.MarkupText(Insert::LineAbove) = dates;
  screen.Tables.MarkupText(Insert::FactorName) = name;
  // The offer was passed by value, so its Default can take the answer and be returned without
  // changing anything of the caller's.
  Ask(screen, Field::Factor, offer.Default, {.LowerLimit = SmallestFactor, .UpperLimit = offer.Largest});
  if (screen.Back()) return std::nullopt;
  return offer.Default;
}

}  // namespace qv::shell
