/*
 * Lets the operator page through the losses of one table, numbered from 1, and edit their amounts
 * in place. EnterLosses picks the screen layout, starts at the last loss and moves by the key
 * pressed, while EnterLoss shows and asks for one loss. The total is worked out anew from the
 * whole table after each loss, so corrections and cleared amounts need no special care.
 */
#include "experience/loss_entry.h"

#include "common/number_text.h"
#include "common/picture.h"
#include "common/text.h"
#include "experience/screens.h"

namespace qv::experience {
namespace {

constexpr int AmountColumn = 14;
constexpr int AmountWidth = 12;

struct LossPage {
  Field Heading;
  int NumberRow = 9;
  int NumberColumn = 18;
  int IndemnityRow = 12;

  int ExpenseRow() const { return IndemnityRow + 2; }
};

LossPage PageOf(Line line, Risk risk) {
  if (line == Line::GeneralLiability) return {Field::GlLosses};
  if (line == Line::GaragePd) return {Field::DamageLosses};
  if (line == Line::AutoPd) return {risk == Risk::Public ? Field::PublicDamageLosses : Field::OtherDamageLosses};
  constexpr ByRisk<Field> Headings{{Field::AllOtherLosses, Field::ZoneLosses, Field::PublicLosses}};
  // The auto and garage liability pages sit one row lower: indemnity on row 13 and so expense on
  // 15, against 12 and 14 by default.
  return {Headings[risk], 10, 20, 13};
}

void Retotal(LossTable& table) {
  table.Total = {};
  for (const Loss& loss : table.Losses) {
    table.Total.Indemnity += loss.Indemnity;
    table.Total.Expense += loss.Expense;
  }
}

void ShowAmount(Console& console, int row, float amount, float total) {
  const std::string shown = amount == 0.0F ? "" : DecimalText(amount);
  console.PrintAt(row, AmountColumn, PadRight(shown, AmountWidth) + Picture("########.##", total) + Blanks(2));
}

// Negative amounts are accepted down to -LargestAmount, and lower the total.
void AskAmount(Screen& screen, int row, float& amount) {
  // The field is its own label: showing it again changes nothing, and admits F2 and F3.
  AskAt(screen, row, AmountColumn, Field::Amount, amount,
        {.KeyLabel2 = Field::Amount,
         .KeyLabel3 = Field::Amount,
         .LowerLimit = -LargestAmount,
         .UpperLimit = LargestAmount});
}

void EnterLoss(Screen& screen, const LossPage& page, bool with_expense, LossTable& table, int number) {
  Loss& loss = table[number];
  screen.Console().PrintAt(page.NumberRow, page.NumberColumn, PadRight(PrintedNumber(number), 5));
  ShowAmount(screen.Console(), page.IndemnityRow, loss.Indemnity, table.Total.Indemnity);
  if (with_expense) ShowAmount(screen.Console(), page.ExpenseRow(), loss.Expense, table.Total.Expense);

  AskAmount(screen, page.IndemnityRow, loss.Indemnity);
  // A key that leaves the loss at the indemnity skips the expense, but the total is still renewed
  // below.
  if (with_expense && !screen.Back() && !screen.Done() && !screen.Other())
    AskAmount(screen, page.ExpenseRow(), loss.Expense);
  Retotal(table);
}

}  // namespace

void EnterLosses(Screen& screen, Line line, Risk risk, LossTable& table) {
  const LineTraits& traits = TraitsOf(line);
  const LossPage page = PageOf(line, risk);
  ShowTitleAndScreen(screen, page.Heading, {}, {.KeyLabel2 = Field::WhenDone, .KeyLabel3 = Field::PreviousLoss});
  // The first loss is shown with the total beside it, so the total has to be right before the loop
  // starts.
  Retotal(table);
  int number = FindLastLoss(table, traits.LossesPerYear);
  do {
    EnterLoss(screen, page, traits.IsLiability(), table, number);
    number += screen.Other() ? -1 : 1;
    // F3 on loss 1 gives number 0, which is no loss. Setting the F1 answer ends the loop and lets
    // the caller see a step back.
    if (number < 1) screen.SetAnswer(KeyToken1);
  } while (number <= traits.LossesPerYear && !screen.Back() && !screen.Done());
}

}  // namespace qv::experience
