/*
 * Asks the questions about the coverage as a whole and puts the answers into the shared policy
 * state. PolicyStepSequence runs the dialogues in a fixed order, and a dialogue can also be run
 * alone. The option, factor and rating basis questions work on a local copy, which is stored once
 * the operator has not backed out. The factor products are worked out again after the factors
 * change, so that premiums do not rest on old ones.
 */
#include "glentry/policy_steps.h"

#include <cmath>
#include <cstdlib>

#include "common/checked.h"
#include "common/number_text.h"
#include "common/text.h"
#include "glentry/asking.h"
#include "glentry/checklists.h"
#include "glentry/date_field.h"
#include "glentry/rules.h"
#include "glentry/ways_out.h"
#include "glrating/library/rmf_section.h"
#include "glrating/library/rules.h"
#include "screen/steps.h"

namespace qv::glentry {
namespace {

namespace rmf = gl::rmf;
using gl::RatingBasis;

// The count can carry a minus sign, so its size decides: 2 and -2 offer a choice, 1 and -1 do not.
bool OffersChoice(const Session& session, Field menu) { return std::abs(session.Screen.Tables.Row(menu).Count) >= 2; }

void AskOption(Session& session, std::int16_t& option) {
  if (session.State.IsMonoline() || session.Screen.Tables.Row(Field::RatingOption).Items.empty()) {
    option = 1;
  } else {
    Ask(session, Field::RatingOption, option);
  }
}

// Stores the option together with its sub-option, so that F1 on the second question leaves both as
// they were. Where there is no choice, the first sub-option is taken without asking.
void AskSubOption(Session& session, std::int16_t option) {
  GlSharedState& state = session.State;
  gl::PolicyIntegers& policy = state.PolicyIntegers;
  const bool asked = !state.IsMonoline() && OffersChoice(session, Field::SubOption);
  std::int16_t sub_option = asked ? policy.SubOption : std::int16_t{1};
  if (asked) {
    SetTitle(session, state.OptionTitle);
    Ask(session, Field::SubOption, sub_option);
  }
  if (session.Screen.Back()) return;

  // Another group's factor replaces even an override.
  if (!asked || sub_option != policy.SubOption) {
    // Has to come before the new sub-option is stored, as the test above compares it with the old
    // one. When the answer is the same, RefreshOptionFactors below decides through KeepOverride
    // whether a typed factor stays.
    state.RmfFactors[rmf::Option] = state.OptionFactorTable[option][sub_option];
  }
  policy.RatingOption = option;
  policy.SubOption = sub_option;
  // The code is read out of the group's name, so the names in that table have to go on carrying
  // it.
  policy.OptionCode = ToInt16(SingleValue(Mid(gl::NameOf(state.PackageGroupNames, sub_option), 2)));
  RefreshOptionFactors(state);
}

// A zero in the first of the own factors stands for a section not yet filled in. Its factors start
// at 1, which leaves a product as it is, where a 0 would wipe it out.
void StartUnsetFactors(gl::RmfFactors& factors) {
  if (factors[rmf::FirstOwn] != 0) return;
  for (int factor = rmf::FirstOwn; factor <= rmf::LastOwn; ++factor) factors[factor] = 1;
  if (factors[rmf::Deviation] == 0) factors[rmf::Deviation] = 1;
}

void AskFactor(Session& session, int number) {
  float& stored = session.State.RmfFactors[number];
  float value = std::abs(stored);
  SetInserts(session, gl::NameOf(session.State.RmfTexts, number));
  Ask(session, Field::FactorValue, value, {.KeyLabel2 = Field::Done, .LowerLimit = 0.001F, .UpperLimit = 5});
  // Leaving the question either way keeps the stored factor, sign included.
  if (session.Screen.Back() || session.Screen.Done()) return;
  // These two come from tables, so a typed one is an override.
  stored = number == rmf::Option || number == rmf::Deviation ? -value : value;
}

void AskRatingBasis(Session& session) {
  RatingBasis& stored = session.State.PolicyIntegers.RatingBasis;
  RatingBasis basis = stored;
  // A form that the question turns down is never stored: left with F1, the coverage keeps the form it had, rather
  // than be rated on one that was refused.
  do {
    if (!Ask(session, Field::CoverageForm, basis)) return;
  } while (basis != RatingBasis::Occurrence);
  stored = basis;
}

// A stored date whose number value is 0, such as a blank one, gives way to `otherwise` as the text
// to start from.
void AskDate(Session& session, Field field, std::string_view stored, std::string_view otherwise,
             const Question& question = {}) {
  session.AskAfresh(field, {}, question);
  EditField(session.Screen, std::string(NumberValue(stored) != 0 ? stored : otherwise), session.State.PolicyTexts);
}

void AskClaimsMadeDates(Session& session) {
  GlSharedState& state = session.State;
  if (state.PolicyIntegers.RatingBasis != RatingBasis::ClaimsMade) return;
  const gl::PolicyTexts& dates = state.PolicyTexts;
  const std::string_view policy_date = state.PolicyDates.PolicyDate;
  // Keeps the first three and the last two characters: MM/DD/YY becomes MM/YY.
  const std::string policy_month = Left(policy_date, 3) + Right(policy_date, 2);
  RunSteps(session.Screen,
           {[&] { AskDate(session, Field::RetroDate, dates.RetroDate, policy_date, {.KeyLabel2 = Field::NoneHint}); },
            [&] { AskDate(session, Field::ClaimsMadeSince, dates.ClaimsMadeSince, policy_month); },
            [&] { state.PolicyIntegers.MaturityYear = gl::MaturityYear(policy_date, dates.ClaimsMadeSince); }});
}

}  // namespace

void PolicyStepSequence(Session& session) {
  // FactorProducts asks nothing either; it stands after the two dialogues that change factors. The
  // steps below refer to these entries, so the list has to outlive them.
  const Steps dialogues{[&] { RatingOptionDialogue(session); },
                        [&] { ModificationFactorDialogue(session); },
                        [&] { FactorProducts(session.State); },
                        [&] { PolicyFormDialogue(session); },
                        [&] { CoverageFormDialogue(session); },
                        [&] { OptionalItemsDialogue(session); },
                        [&] { SublineListDialogue(session, SublineListUse::NewCoverage); }};
  Steps steps;
  for (const auto& dialogue : dialogues) {
    // The number is captured by value, because the length of `steps` grows with each turn. The
    // first dialogue gets number 1.
    steps.emplace_back([&, number = StepNumber(Step::PolicySteps, Length(steps) + 1)] {
      SetCoverageTitle(session);
      session.Attempt(number, dialogue);
    });
  }
  if (!RunStepsFrom(session.Screen, 0, steps)) StepExit(session);
}

void RatingOptionDialogue(Session& session) {
  // Shared by both steps: the first fills it, and the second stores it.
  std::int16_t option = session.State.PolicyIntegers.RatingOption;
  RunSteps(session.Screen, {[&] { AskOption(session, option); }, [&] { AskSubOption(session, option); }});
}

void ModificationFactorDialogue(Session& session) {
  Screen& screen = session.Screen;
  StartUnsetFactors(session.State.RmfFactors);
  // Products are worked out and printed again on each turn, so a factor just typed shows its
  // effect. Done ends the dialogue from the number question, and from the factor question too.
  do {
    FactorProducts(session.State);
    session.ShowTitleLine();
    gl::PrintRmfSection(session);
    int number = 0;
    session.Ask(Field::FactorNumber, number, {.KeyLabel2 = Field::Done});
    if (screen.Back() || screen.Done()) return;
    // An answer without digits can leave the number at 0, so the text is searched to tell a typed
    // 0 from no number. In monoline the option factor cannot be picked.
    const bool named = screen.Answer().find_first_of("0123456789") != std::string::npos;
    if (named && !(number == rmf::Option && session.State.IsMonoline())) AskFactor(session, number);
  } while (!screen.Done());
}

void PolicyFormDialogue(Session& session) {
  std::int16_t& year = session.State.PolicyIntegers.TransitionYear;
  if (OffersChoice(session, Field::PolicyForm)) {
    Ask(session, Field::PolicyForm, year);
  } else {
    // Without a choice the first form holds, replacing whatever was stored.
    year = 1;
  }
}

void CoverageFormDialogue(Session& session) {
  RunSteps(session.Screen, {[&] { AskRatingBasis(session); }, [&] { AskClaimsMadeDates(session); }});
}

}  // namespace qv::glentry
