// The policy print: letterhead, dates, premiums, memo and closing page.
#pragma once

#include <string>
#include <string_view>

#include "common/hand_off.h"
#include "common/installation.h"
#include "platform/machine.h"
#include "policystore/policy.h"
#include "policystore/report_pager.h"

namespace qv {

PageHeading PolicyPageHeading(const Policy& policy, const HandOff& hand_off);

// "(518) 555-0142 x7   " from the 14 digits of a telephone or fax number.
std::string PhoneText(std::string_view digits);

// Prints the whole report but for its last page break. A multi-state policy gets a page for each state in its fire line
// file before its own totals.
//
// The policy's working totals are brought up to date, and its revision lookup date is dropped where the installation
// does not use one.
void PrintPolicyWorksheet(const Machine& machine, const Installation& installation, const HandOff& hand_off,
                          Policy& policy, ReportPager& report);

}  // namespace qv
