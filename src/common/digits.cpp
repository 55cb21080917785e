/*
 * Takes a number apart into its decimal digits and the place of its point, then rounds and splits
 * it as text, so no binary fraction disturbs the result.
 */
#include "common/digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "common/checked.h"
#include "common/text.h"

namespace qv {
namespace {

Decimal Normalised(std::string digits, int point) {
  // With nothing but zeros the search gives npos, and npos + 1 is 0, so the whole text goes and
  // the number becomes zero.
  digits.erase(digits.find_last_not_of('0') + 1);
  return digits.empty() ? Decimal{} : Decimal{std::move(digits), point};
}

}  // namespace

Decimal Decimal::Of(double value, int significant) {
  if (!std::isfinite(value)) throw RunError(ErrorNumber::Overflow);
  std::array<char, 40> buffer{};
  std::to_chars(&buffer.front(), &buffer.back(), std::abs(value), std::chars_format::scientific, significant - 1);
  const std::string_view text = buffer.data();  // "d.ddde+xx"
  const std::size_t exponent = text.find('e');
  std::string digits(text.substr(0, exponent));
  std::erase(digits, '.');
  // 1234.5 to seven digits is "1.234500e+03", which becomes the digits 12345 with Point 4.
  return Normalised(std::move(digits), std::atoi(&text[exponent + 1]) + 1);
}

Decimal Decimal::Rounded(int decimals) const {
  const int kept = Point + decimals;
  std::string digits = Left(Digits, kept);
  if (CharAt(Digits, kept + 1) < '5') return Normalised(std::move(digits), Point);
  // Nines at the end would carry over to zeros, which are not kept. 9.996 to two decimals leaves
  // 999, so no digit remains and the result is 1 with Point 2, which is 10.
  digits.erase(digits.find_last_not_of('9') + 1);
  if (digits.empty()) return {"1", Point + 1};
  ++digits.back();
  return {std::move(digits), Point};
}

std::string Decimal::WholePart() const { return Left(Digits, Point) + Repeat('0', Point - Length(Digits)); }

std::string Decimal::Fraction() const { return Repeat('0', -Point) + Mid(Digits, Point + 1); }

std::string GroupedByThrees(std::string digits) {
  // Works from the right, so a comma put in does not shift the places still to come.
  for (std::size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, 1, ',');
  return digits;
}

}  // namespace qv
