/*
 * Turns date texts into numbers and back, checks them and counts their days.
 */
#include "common/dates.h"

#include "common/number_text.h"
#include "common/text.h"

namespace qv {

Date ParseDate(std::string_view text) {
  // Takes the last two characters for the year, so "04/01/1997" gives 97 as well.
  return {WholeValue(Left(text, 2)), WholeValue(Mid(text, 4, 2)), WholeValue(Right(text, 2))};
}

std::string DateText(Date date, char separator) {
  return ZeroPadded(date.Month, 2) + separator + ZeroPadded(date.Day, 2) + separator + ZeroPadded(date.Year, 2);
}

Date Today(const Clock& clock) {
  const DateTime now = clock.Now();
  return {now.Month, now.Day, now.Year % 100};
}

int DaysInMonth(int month, int year) {
  constexpr std::string_view LongMonths = "101010110101";
  if (month < 1 || month > 12) return 0;
  // Enough for 1950 to 2049, whose one century year, 2000, is a leap year.
  if (month == 2) return year % 4 == 0 ? 29 : 28;
  return CharAt(LongMonths, month) == '1' ? 31 : 30;
}

bool IsValidDate(Date date) { return date.Day >= 1 && date.Day <= DaysInMonth(date.Month, date.Year); }

int DateNumber(Date date) {
  // The days of the months before this one. For March, 5 * 3055 / 100 is 152, less 2 and 91 leaves
  // 59, which is 31 + 28.
  const int days_before_month = (date.Month + 2) * 3055 / 100 - 2 * ((date.Month + 10) / 13) - 91;
  return date.Day + days_before_month + 365 * (FullYear(date.Year) - 2000);
}

int DateNumber(std::string_view text) { return DateNumber(ParseDate(text)); }

}  // namespace qv
