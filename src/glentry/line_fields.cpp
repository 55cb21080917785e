/*
 * Holds the steps that ask for, or work out, the fields of a single line, and runs a list of them
 * in order with going back. The steps write straight into the open line and mark as overrides some
 * answers that depart from what was offered. Order counts: the basis code and the exposure prompt
 * are made from the premium base kind, so that has to be settled first.
 */
#include "glentry/line_fields.h"

#include <algorithm>
#include <string>

#include "common/text.h"
#include "glentry/asking.h"
#include "glentry/line_rates.h"
#include "glentry/rules.h"
#include "glrating/library/rules.h"
#include "screen/steps.h"

namespace qv::glentry {
namespace {

namespace premium_base = gl::premium_base;
using gl::ClassFlag;
using gl::PairingState;

constexpr std::int16_t PerUnit = 2;
constexpr std::int16_t PerThousand = 5;

bool HasSecondChain(const OpenLine& line) {
  return line.Integers.Subline == Subline::OwnersContractors && line.State.ThirdChainSwitch;
}

float WholeExposure(const OpenLine& line) {
  return line.Singles.Exposure + (HasSecondChain(line) ? line.Row.PremiumChain.Second.Exposure : 0);
}

void SetExposure(const OpenLine& line, float exposure) {
  const float code = line.Singles.ClassCode;
  // With a threshold of 500,000, an exposure of 800,000 splits into 500,000 and 300,000, and one
  // of 400,000 stays whole. Without a split the second part becomes 0, which clears any earlier
  // share.
  const bool splits = HasSecondChain(line) && gl::IsSpecialClassCode(code);
  line.Singles.Exposure = splits ? std::min(exposure, ExposureThreshold(code)) : exposure;
  line.Row.PremiumChain.Second.Exposure = exposure - line.Singles.Exposure;
}

std::string ExposurePrompt(const OpenLine& line) {
  const std::string question = R"(\E \1Amount of \x Base\0)";
  const std::string named = R"(Premium Base: \1)" +
                            gl::NameOf(line.State.PremiumBaseNames, line.Integers.PremiumBaseKind) + R"(\0 \ )" +
                            question;
  // Tested before the switch that hides the name, so a special code shows its premium base even
  // when names are hidden.
  if (gl::LookupTableFactor(line.State.ClassFactorTable, line.Singles.ClassCode)) {
    return R"(\ \1This is a special combined minimum premium code\0 \  \ )" + named;
  }
  return line.State.HidesPremiumBaseName ? question : named;
}

}  // namespace

bool RunLineSteps(const OpenLine& line, const LineSteps& fields) {
  Steps steps;
  // The line is held by reference, which works because the steps are run before this returns.
  for (const LineStep field : fields) steps.emplace_back([&line, field] { field(line); });
  return RunSteps(line.Session.Screen, steps);
}

void AskDescription(const OpenLine& line) {
  const std::string shown = TrimRight(line.Texts.Description);
  // Compared without padding, so that confirming the text as shown does not count as an override.
  if (!AskAboutLine(line.Session, Field::Description, shown) || line.Session.Screen.Answer() == shown) return;
  line.Texts.Description = line.Session.Screen.Answer();
  line.Row.LineOverrideBits.Set(gl::LineOverride::Description);
}

// A level other than the class's is the operator's, and a look-up of the class leaves it.
void AskLimitLevel(const OpenLine& line) {
  const bool products = line.Integers.Subline == Subline::Products;
  // Either level is changed through this one reference, and both share a single override flag.
  std::int16_t& level = products ? line.Integers.ProductsLimitLevel : line.Integers.PremisesLimitLevel;
  if (AskAboutLine(line.Session, products ? Field::ProductsLimitLevel : Field::PremisesLimitLevel, level) &&
      line.Session.Screen.Changed()) {
    line.Row.LineOverrideBits.Set(gl::LineOverride::LimitLevel);
  }
}

void AskLocation(const OpenLine& line) { AskAboutLine(line.Session, Field::Location, line.Integers.Location); }

void AskTaxLocationCode(const OpenLine& line) {
  Screen& screen = line.Session.Screen;
  auto& code = line.Row.TaxLocationCode;
  if (!AskAboutLine(line.Session, Field::TaxLocationCode, code.View(), {.KeyLabel2 = Field::NoCodeHint})) return;
  // Here the second key means that there is no code, stored as six blanks. The answer is then
  // cleared, or the loops that test Done would take it for the end of the entry.
  code = screen.Done() ? Blanks(6) : screen.Answer();
  screen.SetAnswer({});
}

void AskPremiumBaseKind(const OpenLine& line) {
  std::int16_t& kind = line.Integers.PremiumBaseKind;
  const float code = line.Singles.ClassCode;
  if (line.Integers.Subline == Subline::OwnersContractors && line.Integers.ClassState == Lookup::Found) {
    kind = gl::IsRatedByCount(code) ? premium_base::Each : premium_base::TotalCost;
    line.Texts.BaseSymbol = "C";
  } else if (AskAboutLine(line.Session, Field::PremiumBaseKind, kind)) {
    line.Texts.BaseSymbol = gl::NameOf(line.State.BasisSymbols, kind);
    if (line.Session.Screen.Changed()) line.Row.LineOverrideBits.Set(gl::LineOverride::PremiumBase);
  }
}

void AskPremiumBasePeriod(const OpenLine& line, bool converted) {
  if (line.Integers.Subline != Subline::Premises) return;
  std::int16_t& period = line.Integers.PremiumBasePeriod;
  if (period == 0) period = 1;
  // The rate goes back to its own base while the old period still stands, and is converted again
  // after the question with the period then in force. Without this, a second pass would convert it
  // twice.
  if (line.Row.IsTerritoryClass && converted) line.Work.Rate = OnOwnBase(line, line.Work.Rate);
  AskAboutLine(line.Session, Field::PremiumBasePeriod, period);
  if (line.Row.IsTerritoryClass) line.Work.Rate = OnLatestBase(line, line.Work.Rate);
}

void SettleBasisCode(const OpenLine& line) {
  const std::int16_t kind = line.Integers.PremiumBaseKind;
  if (kind == premium_base::Other) {
    AskAboutLine(line.Session, Field::BasisCode, line.Integers.BasisCode);
  } else {
    // The range test leans on the order of the premium base constants, both ends included.
    line.Integers.BasisCode =
        kind >= premium_base::Admissions && kind <= premium_base::GrossSales ? PerThousand : PerUnit;
  }
}

void ShowPremiumBase(const OpenLine& line) {
  Screen& screen = line.Session.Screen;
  // Built anew on each pass, as going back may have changed the premium base kind.
  screen.Tables.Prompt(Field::Exposure) = ExposurePrompt(line);
  float exposure = WholeExposure(line);
  const Question question{.KeyLabel2 = Field::NoAmountHint, .LowerLimit = 1, .UpperLimit = 900'000'000.0F};
  if (!AskAboutLine(line.Session, Field::Exposure, exposure, question)) return;

  // Read before the answer is cleared below. As the lower limit is 1, this key is the way to an
  // exposure of 0.
  const bool none = screen.Done();
  SetExposure(line, none ? 0 : exposure);
  line.Integers.ExposureState = none ? gl::ExposureState::IfAny : gl::ExposureState::Given;
  if (none) {
    line.Integers.BoundSwitch = YesNo::No;
    screen.SetAnswer({});
  }
}

void AskProductsLine(const OpenLine& line) {
  gl::LineIntegers& integers = line.Integers;
  if (integers.Subline != Subline::Premises) return;
  // Such a class loses its pairing without a question, even if the line was paired before.
  if (integers.ClassFlags.Has(ClassFlag::IncludesProducts)) {
    integers.PairingState = PairingState::Broken;
    return;
  }
  if (integers.PairingState == PairingState::None) {
    // The default is set just once, so a second pass offers the operator's own answer. It proposes
    // a products line for new lines alone; an existing line starts from no.
    const bool usual = IsLineEmpty(integers.Status) && integers.ClassFlags.Has(ClassFlag::Products);
    integers.PairingState = usual ? PairingState::Paired : PairingState::Broken;
  }
  AskAboutLine(line.Session, Field::AddProducts, integers.PairingState);
}

// Adds the parts up and divides them again by the present class code: 500,000 and 300,000 become
// 800,000 and 0 when the new code does not split.
void SplitExposure(const OpenLine& line) { SetExposure(line, WholeExposure(line)); }

}  // namespace qv::glentry
