#include "common/states.h"

#include "common/checked.h"
#include "common/number_text.h"

namespace qv {
namespace {

constexpr UsState States[] = {
    {"Alabama", "AL", 1},          {"Alaska", "AK", 54},         {"Arizona", "AZ", 2},       {"Arkansas", "AR", 3},
    {"California", "CA", 4},       {"Colorado", "CO", 5},        {"Connecticut", "CT", 6},   {"Delaware", "DE", 7},
    {"Dist of Columbia", "DC", 8}, {"Florida", "FL", 9},         {"Georgia", "GA", 10},      {"Hawaii", "HI", 52},
    {"Idaho", "ID", 11},           {"Illinois", "IL", 12},       {"Indiana", "IN", 13},      {"Iowa", "IA", 14},
    {"Kansas", "KS", 15},          {"Kentucky", "KY", 16},       {"Louisiana", "LA", 17},    {"Maine", "ME", 18},
    {"Maryland", "MD", 19},        {"Massachusetts", "MA", 20},  {"Michigan", "MI", 21},     {"Minnesota", "MN", 22},
    {"Mississippi", "MS", 23},     {"Missouri", "MO", 24},       {"Montana", "MT", 25},      {"Nebraska", "NE", 26},
    {"Nevada", "NV", 27},          {"New Hampshire", "NH", 28},  {"New Jersey", "NJ", 29},   {"New Mexico", "NM", 30},
    {"New York", "NY", 31},        {"North Carolina", "NC", 32}, {"North Dakota", "ND", 33}, {"Ohio", "OH", 34},
    {"Oklahoma", "OK", 35},        {"Oregon", "OR", 36},         {"Pennsylvania", "PA", 37}, {"Puerto Rico", "PR", 58},
    {"Rhode Island", "RI", 38},    {"South Carolina", "SC", 39}, {"South Dakota", "SD", 40}, {"Tennessee", "TN", 41},
    {"Texas", "TX", 42},           {"Utah", "UT", 43},           {"Vermont", "VT", 44},      {"Virginia", "VA", 45},
    {"Washington", "WA", 46},      {"West Virginia", "WV", 47},  {"Wisconsin", "WI", 48},    {"Wyoming", "WY", 49},
    {"Multi-state", "++", 0},
};
static_assert(Length(States) == StateCount + 1);

}  // namespace

const UsState& StateAt(int index) { return At(States, index); }

std::optional<int> FindState(std::string_view postal_code) {
  for (int index = 0; index < Length(States); ++index) {
    if (States[index].PostalCode == postal_code) return index;
  }
  return std::nullopt;
}

std::string StateCodeText(int number) { return '(' + ZeroPadded(number, 2) + ')'; }

std::string StateDescription(int index) {
  const UsState& state = StateAt(index);
  return std::string(state.Name) + StateCodeText(state.Number);
}

}  // namespace qv
