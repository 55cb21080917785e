// What policies are selected by.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/flag_word.h"
#include "common/installation.h"

namespace qv::polselect {

// Each is an item of the criteria menu, and that bit of the criteria word.
enum class Criterion { InceptionDate = 1, Premium, Status, Producer, RatingState, ZipCode, PolicyNumber };

// As the operator entered them. They last for the whole run, so a new selection starts from the one before.
struct SelectionCriteria {
  Flags<Criterion> InForce;
  std::string BeginningDate = "01/01/80";
  int BeginningAge = 0;  // In days.
  int CutoffAge = 0;
  float MinimumPremium = 0;
  float MaximumPremium = 0;
  int Status = 0;  // An index into the StatusList.
  std::string Producer;
  int RatingState = 0;  // The insurance state code.
  std::string ZipCode;
  std::string PolicyNumber;
};

// The policy statuses of an installation, from 1.
class StatusList {
 public:
  explicit StatusList(const InstallationRecord& installation = {});

  const std::vector<std::string>& Names() const { return names_; }
  int IndexOf(std::string_view code) const;  // 0 for a code that is not listed.
  std::string CodeOf(int index) const;       // Three characters; "ALL" for 0.

 private:
  std::vector<std::string> names_;
  std::vector<std::string> codes_ = {"ALL"};
};

inline constexpr int StateMenuSize = 55;

// The postal code of an insurance state code; the code's own digits where no state has it.
std::string PostalCodeOf(int state_code);

// "12207-1234" as the nine digits that a policy stores.
std::string WithoutHyphen(std::string_view zip_code);

}  // namespace qv::polselect
