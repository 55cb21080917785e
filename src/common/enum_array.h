#pragma once

#include <array>
#include <cstddef>

#include "common/checked.h"

namespace qv {

// A table with one element for each value of an enum, the first of them for the value `First`. A key outside it is
// error 9.
template <typename Key, typename T, std::size_t Count, int First = 0>
struct EnumArray {
  std::array<T, Count> Elements{};

  constexpr T& operator[](Key key) { return At(Elements, Index(key)); }
  constexpr const T& operator[](Key key) const { return At(Elements, Index(key)); }

  constexpr auto begin() { return Elements.begin(); }
  constexpr auto end() { return Elements.end(); }
  constexpr auto begin() const { return Elements.begin(); }
  constexpr auto end() const { return Elements.end(); }

  bool operator==(const EnumArray&) const = default;

 private:
  static constexpr std::size_t Index(Key key) { return static_cast<std::size_t>(static_cast<int>(key) - First); }
};

// The values of an enum from `First` to `Last`, both included, to loop over.
template <auto First, decltype(First) Last>
inline constexpr auto EnumRange = [] {
  std::array<decltype(First), static_cast<std::size_t>(static_cast<int>(Last) - static_cast<int>(First) + 1)> values{};
  int next = static_cast<int>(First);
  for (auto& value : values) value = static_cast<decltype(First)>(next++);
  return values;
}();

}  // namespace qv
