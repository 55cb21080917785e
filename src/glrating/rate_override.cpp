#include "glrating/rate_override.h"

#include <cmath>
#include <string>

#include "common/number_text.h"
#include "common/text.h"
#include "glrating/batches.h"
#include "glrating/development_table.h"
#include "glrating/library/fields.h"
#include "glrating/library/rules.h"
#include "glrating/line_print.h"
#include "glrating/line_rating.h"
#include "glrating/rate_all.h"
#include "screen/steps.h"

namespace qv::gl {
namespace {

constexpr std::array MultiplierKinds{MultiplierKind::Rate, MultiplierKind::IncreasedLimits};

// The change is left out: a negative figure there is a return premium, and could not be told from an override.
bool IsEditable(ChainItem item) {
  using enum ChainItem;
  return item == Modification || item == Exposure || item == PackageFactor || item == MinimumAdjustment ||
         item == FinalPremium || item == PriorPremium || item == ProRataFactor;
}

void SetOverride(ClassLine& line, ChainKind chain, ChainItem item, float value) {
  // An exposure is a fact, not an override of something computed.
  const bool is_exposure = item == ChainItem::Exposure && chain != ChainKind::Minimum;
  line.PremiumChain[chain][item] = is_exposure ? value : -value;
  if (!is_exposure || chain != ChainKind::Premium) return;
  line.BatchSingles.Exposure = value;
  if (line.BatchSingles.OldExposure != 0) line.BatchIntegers.DirtyWord.Set(Factor::Bound);
}

void MultiplyOut(const GlSharedState& state, ClassLine& line, ChainKind chain, MultiplierKind kind) {
  const float product = std::abs(Multiplied(line.LineLimitFactors[chain][kind]));
  Chain& items = line.PremiumChain[chain];
  if (kind == MultiplierKind::IncreasedLimits) {
    items.IncreasedLimits = product;
  } else {
    items.Rate = chain == ChainKind::Premium ? ReduceRate(state, line, product) : product;
  }
}

// The override of one chain of one line.
class ChainOverride {
 public:
  ChainOverride(RatingRun& run, ClassLine& line, ChainKind chain) : run_(run), line_(line), chain_(chain) {}

  void Run() {
    if (run_.State.LossCostMultiplierSwitch && !EditRateDevelopment()) return;
    while (const std::optional<ChainItem> item = ChooseItem()) EditItem(*item);
  }

 private:
  static constexpr int ValueColumn = 8;
  static constexpr int MultiplierColumn = 40;

  // Returns false when the operator backed out; what was changed before that stands. Only a changed figure is
  // multiplied out and rated again: an untouched one is as the last rating left it.
  bool EditRateDevelopment() {
    RateDevelopment& development = line_.LineLimitFactors[chain_];
    const RateDevelopment before = development;
    run_.TellAfresh(Field::OverrideView);
    Report report(run_);
    PrintLineIdentity(report, run_.State, line_);

    Steps steps;
    for (const MultiplierKind kind : MultiplierKinds) {
      if (development[kind].Value != 0) AddFields(steps, kind);
    }
    const bool finished = steps.empty() || RunStepsFrom(run_.Screen, 0, steps);

    for (const MultiplierKind kind : MultiplierKinds) {
      if (development[kind] != before[kind]) MultiplyOut(run_.State, line_, chain_, kind);
    }
    if (development != before) RateAgain();
    return finished;
  }

  void AddFields(Steps& steps, MultiplierKind kind) {
    const bool is_rate = kind == MultiplierKind::Rate;
    const int row = is_rate ? 17 : 19;
    MultipliedValue& pair = line_.LineLimitFactors[chain_][kind];
    run_.Screen.PrintMarkup(is_rate ? R"(\@1701\1RATE\0)" : R"(\@1901\1ILF\0)");
    ShowFigure(Field::OverrideValue, row, ValueColumn, pair.Value);
    ShowFigure(Field::OverrideMultiplier, row, MultiplierColumn, pair.Multiplier);
    steps.emplace_back([this, row, &pair] { EditFigure(Field::OverrideValue, row, ValueColumn, pair.Value); });
    steps.emplace_back(
        [this, row, &pair] { EditFigure(Field::OverrideMultiplier, row, MultiplierColumn, pair.Multiplier); });
  }

  void ShowFigure(Field field, int row, int column, float stored) {
    run_.Machine.Console.Locate(row, column);
    run_.Screen.PrintMarkup(run_.Screen.Tables.Prompt(field));
    run_.Screen.Print(Color::Normal, "  " + PadRight(DecimalText(std::abs(stored)), 12));
  }

  void EditFigure(Field field, int row, int column, float& stored) {
    float figure = std::abs(stored);
    run_.Machine.Console.Locate(row, column);
    run_.Ask(field, figure, {.LowerLimit = 0.001F, .UpperLimit = 100'000});
    if (run_.Screen.Changed()) stored = -figure;
    ShowFigure(field, row, column, stored);
  }

  // Shows the chain, and asks until an item that can be edited is named. Nothing after F1 or F2.
  std::optional<ChainItem> ChooseItem() {
    for (;;) {
      run_.ShowTitleLine();
      run_.Machine.Console.Locate(5, 1);
      Report report(run_);
      PrintLineIdentity(report, run_.State, line_);
      PrintChainHeader(report, run_, line_, chain_);
      PrintDevelopmentTable(report, run_.State, line_, chain_, 1);

      ChainItem item{};
      run_.Ask(Field::ChainItemChoice, item, {.KeyLabel2 = Field::RunTimeHint});
      if (run_.Screen.Back() || run_.Screen.Done()) return std::nullopt;
      if (IsEditable(item)) return item;
    }
  }

  void EditItem(ChainItem item) {
    // Without the operator that begins it.
    run_.Screen.Tables.MarkupText(Insert::ChainItemName) = Mid(ChainItemLabel(run_.State, line_, chain_, item), 2);
    float value = std::abs(line_.PremiumChain[chain_][item]);
    run_.Ask(Field::ChainItemValue, value, {.KeyLabel2 = Field::RunTimeHint, .UpperLimit = 999'000'000.0F});
    if (!run_.Screen.Changed()) return;
    SetOverride(line_, chain_, item, value);
    RateAgain();
  }

  // A change to one line can move its subline on to its minimum premium or off it, so every line has its turn.
  void RateAgain() {
    const int number = line_.BatchIntegers.LineNumber;
    MarkRated(run_.State, line_);
    SaveLine(run_, line_);
    RateAllLines(run_);
    LoadLine(run_, number);
  }

  RatingRun& run_;
  ClassLine& line_;  // the first row of the batch
  ChainKind chain_;
};

}  // namespace

void RateOverride(RatingRun& run) {
  // A forced recalculation is over by now, and must not take away what the operator is about to enter.
  run.State.ForceRecompute = false;
  ClassLine& line = LoadLine(run, run.State.ControlIntegers.CurrentLineNumber);
  run.State.Current = CurrentLineOf(line);

  for (;;) {
    int choice = 0;
    run.AskUnderCodeHeader(Field::ChainChoice, choice, {.KeyLabel2 = Field::Done});
    if (run.Screen.Back() || run.Screen.Done()) return;
    const auto chain = static_cast<ChainKind>(choice - 1);
    ChainOverride(run, line, chain).Run();
    if (chain == ChainKind::Premium && ShowsSecondChain(run.State, line))
      ChainOverride(run, line, ChainKind::Second).Run();
  }
}

}  // namespace qv::gl
