/*
 * Supplies the local time or a fixed one, a seed made from it, repeatable pseudo-random numbers
 * and a short uneven wait. Now() is the one source for both texts and the seed, so a fixed clock
 * fixes those too. Random and the wait do not use it.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace qv {
namespace {

DateTime FromCalendar(const std::tm& time) {
  return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

// Keeps the last two digits, so DateText builds 2024 from 2024 / 100 ("20") and 2024 itself
// ("24").
std::string TwoDigits(int value) {
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

Clock::Clock(std::string_view fixed) {
  const std::string text(fixed);
  // strptime accepts text left over after the form, so the bare date comes last; tried first, it
  // would match a full stamp and drop its time.
  for (const char* form : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M:%S", "%Y-%m-%d"}) {
    std::tm time = {};
    if (strptime(text.c_str(), form, &time) == nullptr) continue;
    fixed_ = FromCalendar(time);
    return;
  }
}

DateTime Clock::Now() const {
  if (fixed_) return *fixed_;
  const std::time_t seconds = std::time(nullptr);
  std::tm local = {};
  localtime_r(&seconds, &local);
  return FromCalendar(local);
}

std::string Clock::DateText() const {
  const DateTime now = Now();
  return TwoDigits(now.Month) + '-' + TwoDigits(now.Day) + '-' + TwoDigits(now.Year / 100) + TwoDigits(now.Year);
}

std::string Clock::TimeText() const {
  const DateTime now = Now();
  return TwoDigits(now.Hour) + ':' + TwoDigits(now.Minute) + ':' + TwoDigits(now.Second);
}

std::uint32_t Clock::RandomSeed() const {
  const DateTime now = Now();
  // 2024-03-05 gives 4 * 372 + 2 * 31 + 4 = 1554, so one minute past midnight gives the seed
  // 15540060.
  const int day = now.Year % 10 * 372 + (now.Month - 1) * 31 + now.Day - 1;
  return static_cast<std::uint32_t>(now.SecondsSinceMidnight() + day * 10000);
}

// A counter with its bits stirred, so that seeds a second apart give unrelated numbers.
int Random::Below(int limit) {
  std::uint64_t bits = state_ += 0x9E37'79B9'7F4A'7C15;
  bits = (bits ^ bits >> 30) * 0xBF58'476D'1CE4'E5B9;
  bits = (bits ^ bits >> 27) * 0x94D0'49BB'1331'11EB;
  // `limit` must be above zero, since it divides here.
  return static_cast<int>((bits ^ bits >> 31) % static_cast<std::uint64_t>(limit));
}

// Of uneven length, so that two machines that turned each other away do not meet again.
void PauseBeforeRetry() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  std::this_thread::sleep_for(std::chrono::microseconds(500 + ticks % 4000));
}

}  // namespace qv
