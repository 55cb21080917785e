/*
 * Supplies the codes that selection criteria are compared by: policy statuses, postal codes and
 * ZIP codes. StatusList keeps "ALL" at index 0 of its codes but not among its names, so the name
 * for index n is at n - 1.
 */
#include "polselect/criteria.h"

#include <algorithm>

#include "common/checked.h"
#include "common/number_text.h"
#include "common/states.h"
#include "common/text.h"
#include "policystore/policy_codes.h"

namespace qv::polselect {
namespace {

constexpr int StatusCodeWidth = 3;
constexpr int MultiStateCode = 55;

}  // namespace

StatusList::StatusList(const InstallationRecord& installation) {
  const int installed = DigitOf(PolicyStatus::Declined) + std::max<int>(installation.Options.ExtraStatusCount, 0);
  for (int number = 1; const StatusName& status : ReadStatusNames(installation)) {
    // The number advances for blank codes too, because the limit applies to positions in the
    // installation's table; the list itself closes up over them.
    if (number++ > installed || status.Code.empty()) continue;
    names_.push_back(status.Name);
    codes_.push_back(PadRight(status.Code, StatusCodeWidth));
  }
}

int StatusList::IndexOf(std::string_view code) const {
  // Only a whole code counts: three characters that straddle two neighbours in the list name no status.
  const auto found = std::ranges::find(codes_, code);
  // Index 0 is the answer both for "ALL" and for an unlisted code.
  return found == codes_.end() ? 0 : static_cast<int>(found - codes_.begin());
}

std::string StatusList::CodeOf(int index) const {
  return InTable(codes_, index) ? At(codes_, index) : Blanks(StatusCodeWidth);
}

std::string PostalCodeOf(int state_code) {
  if (state_code == MultiStateCode) return std::string(StateAt(MultiStateIndex).PostalCode);
  for (int index = 0; index < StateCount; ++index) {
    if (StateAt(index).Number == state_code) return std::string(StateAt(index).PostalCode);
  }
  // A code that no state has keeps at least two digits, so a lone 7 would become "07".
  return ZeroPadded(state_code, 2);
}

std::string WithoutHyphen(std::string_view zip_code) {
  const std::size_t hyphen = zip_code.find('-');
  if (hyphen == std::string_view::npos) return std::string(zip_code);
  // Takes at most four characters after the hyphen; "12207-" gives just "12207".
  return std::string(zip_code.substr(0, hyphen)).append(zip_code.substr(hyphen + 1, 4));
}

}  // namespace qv::polselect
