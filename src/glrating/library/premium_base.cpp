/*
 * Converts premium base amounts by dated factors, in either direction. Dates are compared as year
 * times 100 plus month, the form that ParseMonthYear produces.
 */
#include "glrating/library/premium_base.h"

#include <string>
#include <utility>

#include "common/checked.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "common/text.h"

namespace qv::gl {
namespace {

int DigitsValue(std::string text) {
  std::erase_if(text, [](char character) { return character < '0' || character > '9'; });
  return WholeValue(Right(text, 6));  // Only the last six digits count, so that no text overflows a month-year.
}

bool IsConverted(Subline subline) { return InTable(Sublines, subline); }

float FactorFor(Subline subline, int period, const PremiumBaseFactorRecord& factors) {
  // Only premises in period 1 takes the first factor; any other combination takes the second.
  return subline == Subline::Premises && period == 1 ? factors.FirstFactor : factors.SecondFactor;
}

}  // namespace

std::int32_t ParseMonthYear(std::string_view text) {
  const std::size_t dash = text.find('-');
  const bool has_dash = dash != std::string_view::npos;
  int month = DigitsValue(has_dash ? std::string(text.substr(0, dash)) : Left(text, 3));
  int year = DigitsValue(has_dash ? std::string(text.substr(dash + 1)) : Right(text, 3));
  // A last part below 13 is taken for the month, so "95-03" and "03-95" both give 199503.
  if (year < 13) std::swap(month, year);
  return (year < 100 ? year + 1900 : year) * 100 + month;
}

PremiumBaseFactorRecord FindPremiumBaseFactors(const PremiumBaseFactorTable& table, std::int32_t date) {
  // Searching from the end finds the latest entry in effect only if the entries ascend by date.
  // With entries of 199001 and 199507, the date 199503 takes the first.
  for (int entry = table.Count - 1; entry >= 0; --entry) {
    if (table.Entries[entry].Effective <= date) return table.Entries[entry];
  }
  return {};
}

float ApplyPremiumBaseFactor(Subline subline, float amount, int period, const PremiumBaseFactorTable& table,
                             std::int32_t date) {
  if (!IsConverted(subline)) return 0;
  return Round3(amount * FactorFor(subline, period, FindPremiumBaseFactors(table, date)));
}

float RemovePremiumBaseFactor(Subline subline, float amount, int period, const PremiumBaseFactorTable& table,
                              std::int32_t date) {
  if (!IsConverted(subline)) return 0;
  // Both directions round, so removing a factor may not restore the exact amount it was applied
  // to.
  return Round3(Divide(amount, FactorFor(subline, period, FindPremiumBaseFactors(table, date))));
}

}  // namespace qv::gl
