/*
 * Throws a RunError where plain float arithmetic or a cast would carry on with an infinity, a NaN
 * or a whole number that does not fit.
 */
#include "common/checked.h"

#include <cmath>
#include <limits>

namespace qv {
namespace {

template <class Whole>
Whole Nearest(float value) {
  // A double holds the limits of both integer types exactly; a float would round 2147483647 up. So
  // 32767.4 still fits an int16, while 32767.5 becomes 32768 and overflows.
  const double whole = std::nearbyint(static_cast<double>(Finite(value)));
  if (whole < std::numeric_limits<Whole>::min() || whole > std::numeric_limits<Whole>::max()) {
    throw RunError(ErrorNumber::Overflow);
  }
  return static_cast<Whole>(whole);
}

}  // namespace

float Finite(float value) {
  if (!std::isfinite(value)) throw RunError(ErrorNumber::Overflow);
  return value;
}

float Divide(float dividend, float divisor) {
  if (divisor == 0) throw RunError(ErrorNumber::DivisionByZero);
  return Finite(dividend / divisor);
}

std::int16_t ToInt16(float value) { return Nearest<std::int16_t>(value); }

std::int32_t ToInt32(float value) { return Nearest<std::int32_t>(value); }

}  // namespace qv
