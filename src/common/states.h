// The rating states, indexed from 0 in the alphabetical order of their names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct UsState {
  std::string_view Name;
  std::string_view PostalCode;
  int Number;  // The insurance state code.
};

inline constexpr int StateCount = 52;
inline constexpr int MultiStateIndex = 52;  // "Multi-state", "++", 0.

const UsState& StateAt(int index);                           // 0 to 52; error 9 otherwise.
std::optional<int> FindState(std::string_view postal_code);  // Its index; "++" is found too.

std::string StateCodeText(int number);    // "(31)"
std::string StateDescription(int index);  // "New York(31)"

}  // namespace qv
