// Formatting by picture, for reports: Picture("\      \ $$#,###.##", name, premium).
//
//   \  \    a text, padded or cut to the width of the field, both backslashes included
//   #  .    digits and the point; a half rounds away from zero, "-" takes a position, and a value below 1 has its
//           leading 0 where there is room
//   ,       before the point, or ending a run of "#": groups thousands, and counts as a position
//   $$      a dollar sign that floats up to the number ("-$12"); a single "$" stays where it is
//
// Anything else stands for itself. A number too wide for its field is written whole after a "%". The picture starts
// again when values remain, and ends at the first field for which none does.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace qv {

using PictureValue = std::variant<int, long, float, double, std::string_view>;

// Error 5 when a value does not suit its field, error 6 for an infinity or NaN.
std::string FillPicture(std::string_view picture, std::initializer_list<PictureValue> values);

template <class... Values>
std::string Picture(std::string_view picture, const Values&... values) {
  return FillPicture(picture, {PictureValue(values)...});
}

}  // namespace qv
