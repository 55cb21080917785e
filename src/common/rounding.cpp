#include "common/rounding.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "common/checked.h"

namespace qv {
namespace {

static_assert(std::bit_cast<std::uint32_t>(RoundingHalf) == 0x3F00068F);

// A negative value that rounds to nothing is plain 0, on disk as well.
template <class Real>
Real WithSignOf(Real value, Real magnitude) {
  return value < 0 && magnitude != 0 ? -magnitude : magnitude;
}

float RoundToParts(float value, float parts) { return WithSignOf(value, RoundWhole(value * parts) / parts); }

}  // namespace

float RoundWhole(float value) { return std::floor(std::abs(Finite(value)) + RoundingHalf); }

float RoundToWhole(float value) { return RoundToParts(value, 1); }
float Round1(float value) { return RoundToParts(value, 10); }
float Round2(float value) { return RoundToParts(value, 100); }
float Round3(float value) { return RoundToParts(value, 1000); }
float Round4(float value) { return RoundToParts(value, 10000); }

double Round5(double value) {
  const double magnitude = std::floor(std::abs(value) * 100000 + 0.5001001) / 100000;
  if (!std::isfinite(magnitude)) throw RunError(ErrorNumber::Overflow);
  return WithSignOf(value, magnitude);
}

}  // namespace qv
