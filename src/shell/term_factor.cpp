#include "shell/term_factor.h"

#include <array>
#include <optional>
#include <string>

#include "common/checked.h"
#include "common/dates.h"
#include "common/rounding.h"
#include "policystore/premium_rules.h"
#include "shell/policy_dates.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

// The share of the term that has yet to run.
float ProRataFactor(const PolicyTexts& texts) {
  const int inception = DateNumber(texts.InceptionDate);
  const int term = DateNumber(texts.ExpirationDate) - inception;
  if (term == 0) return 1;  // A term of no days is left whole, rather than divided by nothing.
  return Round3(1.0F - static_cast<float>(DateNumber(texts.EffectiveDate) - inception) / static_cast<float>(term));
}

FactorOffer OfferOf(const PolicyTexts& texts) {
  constexpr float ShortRateShare = 0.9F;
  if (texts.Method == CancellationMethod::ShortRate) return {Round3(ProRataFactor(texts) * ShortRateShare), 0.95F};
  return {texts.Method == CancellationMethod::FlatRate ? 1.0F : ProRataFactor(texts), 1};
}

void SetMethod(PolicyTexts& texts, CancellationMethod method) {
  constexpr std::array Marks{" *P/R", " *S/R", " *F/R"};
  texts.Method = method;
  texts.MethodMark = At(Marks, DigitOf(method) - 1);
}

// None after F1. Target has no handling of its own: the method, its mark and its limits stay as they were.
std::optional<CancellationMethod> AskMethod(Screen& screen, PolicyTexts& texts) {
  int method = DigitOf(texts.Method == CancellationMethod::None ? CancellationMethod::ProRata : texts.Method);
  Ask(screen, Field::CancellationMethod, method);
  if (screen.Back()) return std::nullopt;
  const auto chosen = CodeOfDigit<CancellationMethod>(method);
  if (chosen != CancellationMethod::Target) SetMethod(texts, chosen);
  return chosen;
}

// False after F1.
bool AskTransactionFactor(Screen& screen, PolicyTexts& texts, CancellationMethod method, FactorOffer offer) {
  const std::string dates = "Inception date: " + texts.InceptionDate + "     Effective Date of " +
                            std::string(TransactionName(texts.TransactionCode)) + ": " + texts.EffectiveDate;
  const std::optional<float> factor = AskFactor(screen, dates, MethodName(method), offer);
  texts.TermFactor = factor.value_or(texts.TermFactor);
  return factor.has_value();
}

bool AskCancellationFactor(Screen& screen, PolicyTexts& texts) {
  for (;;) {
    const std::optional<CancellationMethod> method = AskMethod(screen, texts);
    if (!method) return false;
    FactorOffer offer = OfferOf(texts);
    if (method == CancellationMethod::Target) offer.Default = ProRataFactor(texts);
    if (AskTransactionFactor(screen, texts, *method, offer)) return true;
  }
}

// A reinstatement and a continued endorsement go on with the factor that they find, as does an operator who steps back.
bool OffersStoredFactor(const Shell& shell) {
  const PolicyTexts& texts = shell.Policy.Texts;
  return texts.TransactionCode == TransactionCode::Reinstatement || shell.Session.ContinuesEndorsement ||
         (shell.Screen.Back() && texts.Method != CancellationMethod::FlatRate);
}

bool SettleFactor(Shell& shell) {
  PolicyTexts& texts = shell.Policy.Texts;
  if (OffersStoredFactor(shell)) {
    if (AskTransactionFactor(shell.Screen, texts, texts.Method, {texts.TermFactor, 1})) return true;
    if (!texts.IsCancelled()) return false;
  }
  if (texts.IsCancelled()) return AskCancellationFactor(shell.Screen, texts);
  // Any other transaction is pro rata, and says so: a method left from a cancellation would misname its factor.
  SetMethod(texts, CancellationMethod::ProRata);
  return AskTransactionFactor(shell.Screen, texts, texts.Method, OfferOf(texts));
}

// A cancellation or a reinstatement touches every coverage.
void ApplyToWholePolicy(Policy& policy) {
  const float factor = policy.Texts.TermFactor;
  for (ManualCoverage& line : policy.Manual) line.RpAp = line.Annual * factor;
  TotalManualCoverages(policy);
  for (CoverageGroup& group : policy.Groups) group.ProRataFactor = factor;
}

}  // namespace

void SettleTermFactor(Shell& shell) {
  const ModeFlags& flags = shell.HandOff.Flags;
  if (!IsMidTermAction(flags) && !RatesAfresh(flags) && !flags.HasAny(Mode::Redate, Mode::NewPolicyEntry)) return;

  // The effective date needs no check here: the dates step holds it within the term and asks again at once.
  PolicyTexts& texts = shell.Policy.Texts;
  if (!texts.HasRpAp() || IsAudit(flags)) {
    texts.TermFactor = 1;
    texts.MethodMark.clear();
  } else if (SettleFactor(shell) && flags.Has(Mode::Cancel)) {
    ApplyToWholePolicy(shell.Policy);
  }
}

}  // namespace qv::shell
