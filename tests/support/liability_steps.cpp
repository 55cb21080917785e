/*
 * Drives the entry screens as a clerk would, in stretches that begin where another ends: coverage
 * questions, premises limits, class lines, rating, printing. Most steps name a text that must be
 * on the screen before the key is sent, so a journey stops at the first unexpected screen.
 */
#include "support/liability_steps.h"

namespace qv {

void ChooseLiability(Operator& clerk) {
  clerk.Press("For Next Page", F3);
  clerk.Choose("General Liability");
}

void PassCoverageQuestions(Operator& clerk) {
  clerk.Press("of a factor to change it", F2);
  clerk.Press("Transition Year", Return);
  clerk.Press("Coverage Form", Return);
  clerk.Press("Exclusions and Endorsements", F2);
  clerk.See("Sublines");
}

void StartPremises(Operator& clerk, std::string_view occurrence, std::string_view aggregate) {
  clerk.Choose("Premises and Operations");
  clerk.Choose("Combined Single Limit");
  clerk.Choose(occurrence);
  clerk.Choose(aggregate);
  // Two successive menus offer this same item, and both need an answer.
  clerk.Choose("No Deductible");
  clerk.Choose("No Deductible");
}

void PassLineQuestions(Operator& clerk, gl::Subline subline, const ClassOutline& line) {
  clerk.Press("Increased Limits Table", Return);
  clerk.Press("Location Number", Return);
  clerk.Press("Tax Location Code", Return);
  if (subline == gl::Subline::Premises) {
    clerk.See("Select the Territory");
    clerk.Choose(line.Territory);
    clerk.Press("Select the Period", Return);
  }
  clerk.Answer("Amount of Premium Base", line.Amount);
}

void EnterClass(Operator& clerk, const ClassOutline& line) {
  clerk.Answer("Code Number or Search Key", line.Code);
  PassLineQuestions(clerk, gl::Subline::Premises, line);
  // Without a products offer the class ends with its premises line, and waiting for the question
  // would fail.
  if (!line.OffersProducts) return;
  clerk.See("of this class too?");
  clerk.Choose("Yes");
  clerk.Press("Increased Limits Table for products", Return);
  clerk.Press("Amount of Premium Base", Return);
}

void RateNewCoverage(Operator& clerk) {
  // The first F2 leaves the class entry for the sublines, the second leads from there to the
  // output menu.
  clerk.Press("Code Number or Search Key", F2);
  clerk.Press("Sublines", F2);
  clerk.See("Print to Printer");
}

std::string PrintWorksheet(Operator& clerk, const Office& office) {
  // Printed() returns everything since the installation, so the old length marks where this
  // worksheet starts.
  const std::size_t printed_before = office.Printed().size();
  clerk.Choose("Print to Printer");
  clerk.Choose("Detailed");
  clerk.Press(F2);
  clerk.Press("Print to Printer", F2);
  return office.Printed().substr(printed_before);
}

}  // namespace qv
