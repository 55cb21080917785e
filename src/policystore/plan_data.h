#pragma once

#include <array>
#include <string>

namespace qv::experience {

inline constexpr std::array PowerOfTen{0.0F, 1.0F, 10.0F, 100.0F, 1000.0F, 10000.0F, 100000.0F, 1000000.0F};

enum class Encoding { Hundredths, Thousandths, Tens, Single, SingleTens };

// A run of values in a plan's data, numbered First to Last. In a table of bands the number is the band's.
struct PlanTable {
  int Position;
  experience::Encoding Encoding;
  int First = 0;
  int Last = 0;
};

// The tables of one rating plan. Nothing in the data says which layout they have: that follows from the plan id.
struct PlanData {
  static constexpr int Size = 1898;

  // Both throw when the table has no such entry.
  float Value(const PlanTable& table, int entry = 0) const;
  void SetValue(const PlanTable& table, int entry, float value);

  std::string Bytes = std::string(Size, '\0');
};

}  // namespace qv::experience
