// Arithmetic and indexing that fail with a run-time error instead of going quietly wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "platform/error.h"

namespace qv {

float Finite(float value);                    // Error 6 for an infinity or NaN.
float Divide(float dividend, float divisor);  // Error 11 for a divisor of 0, error 6 when the quotient overflows.

// To the nearest whole number, a half to the even one. Error 6 when it does not fit.
std::int16_t ToInt16(float value);
std::int32_t ToInt32(float value);

// Whether `index`, a number or an enumerator, lies in a table that counts from 0.
template <class Table, class Index>
constexpr bool InTable(const Table& table, Index index) {
  return static_cast<std::size_t>(index) < std::size(table);
}

// table[index]; error 9 outside the table.
template <class Table, class Index>
constexpr decltype(auto) At(Table&& table, Index index) {
  if (!InTable(table, index)) throw RunError(ErrorNumber::OutOfRange);
  return table[static_cast<std::size_t>(index)];
}

// The size of a table or text as an int, which is what the suite counts in.
template <class Table>
constexpr int Length(const Table& table) {
  return static_cast<int>(std::size(table));
}

}  // namespace qv
