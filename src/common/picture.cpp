#include "common/picture.h"

#include <optional>

#include "common/checked.h"
#include "common/digits.h"
#include "common/text.h"

namespace qv {
namespace {

struct PictureField {
  int Width = 0;
  bool IsText = false;
  bool FloatingDollar = false;
  bool Grouped = false;
  std::optional<int> Decimals;  // Nothing without a point.
};

// The field that `picture` begins with, if any.
std::optional<PictureField> FieldAt(std::string_view picture) {
  if (picture.starts_with('\\')) {
    const std::size_t end = picture.find_first_not_of(' ', 1);
    if (end == std::string_view::npos || picture[end] != '\\') return std::nullopt;
    return PictureField{.Width = static_cast<int>(end) + 1, .IsText = true};
  }
  if (!picture.starts_with('#') && !picture.starts_with(".#") && !picture.starts_with("$$")) return std::nullopt;

  PictureField field{.FloatingDollar = picture.starts_with("$$")};
  const auto next = [&] { return CharAt(picture, field.Width + 1); };
  for (field.Width = field.FloatingDollar ? 2 : 0; next() == '#' || next() == ','; ++field.Width) {
    if (next() == ',') field.Grouped = true;
  }
  if (next() == '.') {
    field.Decimals = 0;
    for (++field.Width; next() == '#'; ++field.Width) ++*field.Decimals;
  }
  return field;
}

struct SignedDecimal {
  bool Negative = false;
  Decimal Magnitude;
};

// A single is taken at its seven digits, so that 2.675 rounds as it reads; but no digit that the field has room for
// is given up, so that large amounts stay right to the dollar and the cent.
SignedDecimal DigitsOf(const PictureValue& value, int decimals) {
  if (std::holds_alternative<std::string_view>(value)) throw RunError(ErrorNumber::IllegalCall, "a text for a number");
  const double number = std::visit(
      [](auto held) {
        if constexpr (std::is_arithmetic_v<decltype(held)>) return static_cast<double>(held);
        return 0.0;
      },
      value);
  Decimal magnitude = Decimal::Of(number, Decimal::DoubleDigits);
  if (std::holds_alternative<float>(value) && magnitude.Point + decimals < Decimal::SingleDigits) {
    magnitude = Decimal::Of(number, Decimal::SingleDigits);
  }
  magnitude = magnitude.Rounded(decimals);
  return {number < 0 && !magnitude.Digits.empty(), magnitude};
}

std::string NumberInField(const PictureField& field, const PictureValue& value) {
  const int decimals = field.Decimals.value_or(0);
  const auto [negative, magnitude] = DigitsOf(value, decimals);
  const std::string lead = std::string(negative ? "-" : "") + (field.FloatingDollar ? "$" : "");
  const std::string fraction = field.Decimals ? '.' + Left(magnitude.Fraction() + Repeat('0', decimals), decimals) : "";
  std::string whole = field.Grouped ? GroupedByThrees(magnitude.WholePart()) : magnitude.WholePart();
  if (whole.empty() && (decimals == 0 || Length(lead) + Length(fraction) < field.Width)) whole = "0";
  const std::string text = lead + whole + fraction;
  return Length(text) > field.Width ? '%' + text : PadLeft(text, field.Width);
}

std::string InField(const PictureField& field, const PictureValue& value) {
  if (!field.IsText) return NumberInField(field, value);
  const auto* text = std::get_if<std::string_view>(&value);
  if (text == nullptr) throw RunError(ErrorNumber::IllegalCall, "a number for a text");
  return PadRight(*text, field.Width);
}

}  // namespace

std::string FillPicture(std::string_view picture, std::initializer_list<PictureValue> values) {
  std::string text;
  const PictureValue* value = values.begin();
  do {
    for (std::string_view rest = picture; !rest.empty();) {
      const std::optional<PictureField> field = FieldAt(rest);
      if (field && value == values.end()) return text;
      text += field ? InField(*field, *value++) : Left(rest, 1);
      rest.remove_prefix(field ? static_cast<std::size_t>(field->Width) : 1);
    }
    if (value == values.begin() && value != values.end()) throw RunError(ErrorNumber::IllegalCall, picture);
  } while (value != values.end());
  return text;
}

}  // namespace qv
