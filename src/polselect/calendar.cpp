/*
 * Converts between dates and a running day count, so that a policy's age is a plain subtraction.
 * DateToDayNumber and DayNumberToDate are inverses and must share the same year and month lengths;
 * TodayDayNumber and AgeOf build on them with the clock's date.
 */
#include "polselect/calendar.h"

#include "common/dates.h"
#include "common/number_text.h"
#include "common/text.h"

namespace qv::polselect {
namespace {

constexpr int FirstYear = 1899;
constexpr int February = 2;

int YearLength(int year) { return IsLeapYear(year) ? 366 : 365; }

// February follows IsLeapYear, as YearLength does. If the twelve months did not add up to the
// year, DayNumberToDate could run past December.
int MonthLength(int month, int year) {
  if (month == February) return IsLeapYear(year) ? 29 : 28;
  return DaysInMonth(month, year);
}

int DayOf(const Clock& clock) {
  const DateTime now = clock.Now();
  return DateToDayNumber({now.Year, now.Month, now.Day});
}

}  // namespace

// Two-digit years fall in the suite's fixed window rather than today's century, so that "01/01/80" stays in the past.
CalendarDate CalendarDate::Of(std::string_view text) {
  const Date date = ParseDate(text);
  // More than eight characters means the year has four digits, which are taken from the text
  // itself.
  return {text.size() > 8 ? WholeValue(Right(text, 4)) : FullYear(date.Year), date.Month, date.Day};
}

std::string CalendarDate::Text() const { return Left(ShortText(), 6) + ZeroPadded(Year, 4); }

std::string CalendarDate::ShortText() const { return DateText({Month, Day, Year}); }

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateToDayNumber(CalendarDate date) {
  int days = date.Day;
  for (int year = FirstYear; year < date.Year; ++year) days += YearLength(year);
  for (int month = 1; month < date.Month; ++month) days += MonthLength(month, date.Year);
  return days;
}

CalendarDate DayNumberToDate(int day_number) {
  // Needs a day number of at least 1. Day 366 exceeds the 365 days of 1899, so it becomes day 1 of
  // 1900.
  CalendarDate date{FirstYear, 1, day_number};
  while (date.Day > YearLength(date.Year)) date.Day -= YearLength(date.Year++);
  while (date.Day > MonthLength(date.Month, date.Year)) date.Day -= MonthLength(date.Month++, date.Year);
  return date;
}

CalendarDate TodayDayNumber(const Clock& clock, int age) { return DayNumberToDate(DayOf(clock) - age); }

int AgeOf(const Clock& clock, CalendarDate date) { return DayOf(clock) - DateToDayNumber(date); }

}  // namespace qv::polselect
