#pragma once

#include <string>
#include <string_view>

#include "policystore/gl_line.h"
#include "support/office.h"
#include "support/operator.h"

// The stretches through general liability that most journeys share.
namespace qv {

struct ClassOutline {
  std::string Code = "14010";  // Hardware stores.
  std::string Amount = "500000";
  std::string Territory = "Territory Code 004";
  bool OffersProducts = true;  // Unless the premises rate includes products.
};

// From the first page of the shell's coverage menu to the first screen of the entry program.
void ChooseLiability(Operator& clerk);
// From there, for a new coverage with no modification and no exclusion, to the list of sublines.
void PassCoverageQuestions(Operator& clerk);
// From the list of sublines to the first class code: premises, with a single limit and no deductible.
void StartPremises(Operator& clerk, std::string_view occurrence = "$500,000",
                   std::string_view aggregate = "$1,000,000");
// From a premises class code to the next. The class must have published rates; it gets its products line where one
// is offered.
void EnterClass(Operator& clerk, const ClassOutline& line = {});
// Everything after the class code, up to the amount of the premium base. Only premises asks for the territory and the
// period.
void PassLineQuestions(Operator& clerk, gl::Subline subline, const ClassOutline& line = {});
// From a class code of a new coverage, through its first rating, to the output menu.
void RateNewCoverage(Operator& clerk);
// From the output menu to the entry screen behind it. Returns the detailed worksheet that `office` printed.
std::string PrintWorksheet(Operator& clerk, const Office& office);

}  // namespace qv
