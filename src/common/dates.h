// Dates are texts of month, day and two-digit year, "MM/DD/YY"; the separators are never looked at.
#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace qv {

inline constexpr std::string_view EarliestDate = "01-01-50";

struct Date {
  int Month = 0;
  int Day = 0;
  int Year = 0;  // Two digits.

  bool operator==(const Date&) const = default;
};

Date ParseDate(std::string_view text);  // Unchecked; what is not a number is 0.
std::string DateText(Date date, char separator = '/');
Date Today(const Clock& clock);

// 50 to 99 are 1950 to 1999; 00 to 49 are 2000 to 2049.
constexpr int FullYear(int year) { return year < 50 ? 2000 + year : 1900 + year; }

int DaysInMonth(int month, int year);  // 0 for a month outside 1 to 12.
bool IsValidDate(Date date);

// 1 January 2000 is day 1. Every year has 365 days, so 29 February is the same day as 1 March.
int DateNumber(Date date);
int DateNumber(std::string_view text);

}  // namespace qv
