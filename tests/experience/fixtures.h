#pragma once

#include <initializer_list>
#include <string>

#include "common/layout.h"
#include "experience/experience_line.h"
#include "policystore/plan_data.h"

namespace qv::experience {

// A record or a plan's data, put together by position. Whatever is not put there is 0.
struct RawBytes {
  explicit RawBytes(int size = PlanData::Size) : Bytes(static_cast<std::size_t>(size), '\0') {}

  RawBytes& Integers(int position, std::initializer_list<int> values) {
    for (const int value : values) PutInt16(Bytes, (position += 2) - 2, value);
    return *this;
  }
  RawBytes& Singles(int position, std::initializer_list<float> values) {
    for (const float value : values) PutSingle(Bytes, (position += 4) - 4, value);
    return *this;
  }
  RawBytes& Text(int position, const std::string& text) {
    PutText(Bytes, position, static_cast<int>(text.size()), text);
    return *this;
  }
  // Band k begins above k times 1,000.
  RawBytes& Bounds(int position, int first_band, int last_band) {
    for (int band = first_band; band <= last_band; ++band) {
      PutSingle(Bytes, position + 4 * (band - first_band), 1000.0F * static_cast<float>(band));
    }
    return *this;
  }

  operator PlanData() const { return {Bytes}; }

  std::string Bytes;
};

// Puts a year in use, with losses that are still to be capped.
inline ExperienceYear& UseYear(ExperienceLine& line, Year slot = Year::Latest) {
  line.YearsInUse.Set(Index(slot));
  ExperienceYear& year = line.Years[slot];
  year.Policy.Date = "04/01/95";
  year.AdjustedToBasicLimits = year.AdjustedToMaxSingleLoss = YesOrNo::No;
  return year;
}

}  // namespace qv::experience
