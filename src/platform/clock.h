// Date, time and chance.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct DateTime {
  int Year = 0, Month = 0, Day = 0;
  int Hour = 0, Minute = 0, Second = 0;

  int SecondsSinceMidnight() const { return (Hour * 60 + Minute) * 60 + Second; }
};

class Clock {
 public:
  // Follows local time, unless `fixed` reads "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS": then it stands still there.
  explicit Clock(std::string_view fixed = {});

  DateTime Now() const;
  std::string DateText() const;  // "MM-DD-YYYY"
  std::string TimeText() const;  // "HH:MM:SS"
  std::uint32_t RandomSeed() const;

 private:
  std::optional<DateTime> fixed_;
};

// The same seed gives the same numbers on every machine.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed) {}

  int Below(int limit);  // 0 to limit - 1.

 private:
  std::uint64_t state_;
};

// The short wait before asking again for something that another machine holds.
void PauseBeforeRetry();

}  // namespace qv
