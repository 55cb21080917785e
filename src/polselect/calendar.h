// The true calendar, leap days and all, in which the utility counts a policy's age.
#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace qv::polselect {

struct CalendarDate {
  int Year = 0;  // Four digits.
  int Month = 0;
  int Day = 0;

  auto operator<=>(const CalendarDate&) const = default;

  static CalendarDate Of(std::string_view text);  // "MM/DD/YY" or "MM/DD/YYYY", unchecked.
  std::string Text() const;                       // "MM/DD/YYYY"
  std::string ShortText() const;                  // "MM/DD/YY"
};

bool IsLeapYear(int year);

// 1 January 1899 is day 1.
int DateToDayNumber(CalendarDate date);
CalendarDate DayNumberToDate(int day_number);

// The date that lies so many days before today, and the other way round.
CalendarDate TodayDayNumber(const Clock& clock, int age);
int AgeOf(const Clock& clock, CalendarDate date);

}  // namespace qv::polselect
