#include "common/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/checked.h"
#include "common/digits.h"
#include "common/text.h"

namespace qv {
namespace {

Decimal DigitsOf(float value) { return Decimal::Of(static_cast<double>(value), Decimal::SingleDigits); }

std::string PlainText(const Decimal& number) {
  if (number.Digits.empty()) return "0";
  const std::string fraction = number.Fraction();
  return number.WholePart() + (fraction.empty() ? "" : "." + fraction);
}

std::string ScientificText(const Decimal& number) {
  const int exponent = number.Point - 1;
  return PlainText({number.Digits, 1}) + (exponent < 0 ? "E-" : "E+") + ZeroPadded(exponent, 2);
}

}  // namespace

std::string SignedText(float value) {
  const Decimal number = DigitsOf(value);
  const bool fits = number.Point <= Decimal::SingleDigits && Length(number.Fraction()) <= Decimal::SingleDigits;
  return (value < 0 ? "-" : " ") + (fits ? PlainText(number) : ScientificText(number));
}

std::string SignedText(int value) { return (value < 0 ? "" : " ") + std::to_string(value); }

std::string NumberText(float value) { return SignedText(value).substr(1); }
std::string NumberText(int value) { return SignedText(value).substr(1); }

std::string PrintedNumber(float value) { return SignedText(value) + ' '; }
std::string PrintedNumber(int value) { return SignedText(value) + ' '; }

std::string DecimalText(float value) { return (value < 0 ? "-" : "") + PlainText(DigitsOf(value)); }

std::string ZeroPadded(int value, int width) { return Right(Repeat('0', width) + NumberText(value), width); }

std::string MoneyText(float amount) {
  const Decimal whole = Decimal::Of(static_cast<double>(amount), Decimal::DoubleDigits).Rounded(0);
  return (amount < 0 && !whole.Digits.empty() ? "$-" : "$") + GroupedByThrees(PlainText(whole));
}

std::string MoneyField(float amount, int width) { return PadLeft(MoneyText(amount), width); }

double NumberValue(std::string_view text) {
  std::string number;
  for (const char character : text) {
    if (character == ' ') continue;
    if (!Contains("0123456789+-.EeDd", {&character, 1})) break;
    number += character == 'D' || character == 'd' ? 'E' : character;
  }
  return std::strtod(number.c_str(), nullptr) + 0.0;  // Adding 0 turns "-0" into 0.
}

float SingleValue(std::string_view text) {
  const double value = NumberValue(text);
  if (std::abs(value) > static_cast<double>(std::numeric_limits<float>::max())) throw RunError(ErrorNumber::Overflow);
  return static_cast<float>(value);
}

int WholeValue(std::string_view text) {
  constexpr double Largest = std::numeric_limits<int>::max();
  return static_cast<int>(std::nearbyint(std::clamp(NumberValue(text), -Largest, Largest)));
}

}  // namespace qv
