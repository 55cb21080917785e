// The roundings of every amount and rate. Each raises error 6 rather than give an infinity or NaN.
#pragma once

namespace qv {

// Just above a half, so that a true half which single precision holds a hair too low still rounds up.
inline constexpr float RoundingHalf = 0.5001001F;

float RoundWhole(float value);    // The sign is dropped.
float RoundToWhole(float value);  // The sign is kept, here and below.
float Round1(float value);
float Round2(float value);
float Round3(float value);
float Round4(float value);
double Round5(double value);

}  // namespace qv
