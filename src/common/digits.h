// A number as decimal digits, which is how it is rounded for show: what is printed agrees with what was typed.
#pragma once

#include <string>

namespace qv {

// The magnitude 0.Digits x 10 ^ Point, without trailing zeros. Zero has no digits.
struct Decimal {
  std::string Digits;
  int Point = 0;

  static constexpr int SingleDigits = 7;
  static constexpr int DoubleDigits = 15;

  // To so many significant digits. Error 6 for an infinity or NaN.
  static Decimal Of(double value, int significant);

  Decimal Rounded(int decimals) const;  // A half goes away from zero.
  std::string WholePart() const;        // Empty below 1.
  std::string Fraction() const;         // Empty for a whole number.
};

std::string GroupedByThrees(std::string digits);

}  // namespace qv
