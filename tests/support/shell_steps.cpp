/*
 * Leads an Operator through the menus between the main menu and a policy. Each function begins on
 * the screen where another one, or the program's start, leaves the clerk. Most steps name a text
 * of the screen they belong to, so a journey that has strayed stops near the place where it did. A
 * closing See confirms the arrival before the caller goes on.
 */
#include "support/shell_steps.h"

namespace qv {

// The order of the steps is the order of the program's questions. The inception date goes through
// Press, so no Return follows its six digits.
void StartNewPolicy(Operator& clerk, const PolicyOutline& policy) {
  clerk.Choose("New Policy");
  clerk.Answer("Name and Address", policy.Insured);
  clerk.Press(F2);
  clerk.Press("Search Key for Producer", F2);
  clerk.Choose(policy.State);
  clerk.Choose("Example Mutual");
  clerk.Choose(policy.Type);
  clerk.Press("Inception Date", policy.Inception);
  clerk.Choose("1 Year");
  clerk.Press("Submission Date", Return);
  clerk.Press("spent on policy", Return);
  clerk.Choose("New Quote");
  clerk.Press("Information to Change", F2);
}

// The second page lies one F2 further from the policy menu than the first, hence the extra step.
void LeaveCoverageMenu(Operator& clerk, CoveragePage page) {
  if (page == CoveragePage::Second) clerk.Press("General Liability", F2);
  clerk.Press("Select Coverage", F2);
  clerk.Press("Policy Totals Option", F2);
  clerk.See("Print Entire Policy");
}

void LeavePolicy(Operator& clerk, OpenedFrom from) {
  clerk.Press("Print Entire Policy", F2);
  if (from == OpenedFrom::SavedPolicyMenu) clerk.Press("Pull Policy", F2);
  clerk.See("Login Operator");
}

bool AsksForDrive(std::string_view item) { return item.starts_with("Copy") || item.starts_with("Delete"); }

// From the main menu, picks the action and then finds the policy by its insured.
void ChooseSavedPolicy(Operator& clerk, std::string_view action, std::string_view insured, SavedPolicies saved) {
  clerk.Choose("Saved Policy");
  clerk.Choose(action);
  if (AsksForDrive(action)) clerk.Press("Drive to", Return);
  // Where it may be either, a screen that is neither fails at the list below.
  if (saved == SavedPolicies::FewOrMany && HoldsText(clerk.Screen(), "Search Key")) {
    clerk.Answer("Insured's Name", insured);
    clerk.Press(F2);
  }
  // Ends the test when the insured is not listed, before the list is read. Find below takes blanks
  // literally, so `insured` must be spelled as the screen shows it.
  clerk.See(insured);
  const Snapshot list = clerk.Screen();
  // The row begins with its number in the list. stoi skips blanks and stops at the first character
  // that is no digit, so "  3 Acme Hardware" gives 3.
  const int line_number = std::stoi(list.Row(list.Find(insured).value().Row));
  clerk.Answer("Select Policy", std::to_string(line_number));
}

// Expects the list without a search before it, so it suits a catalog that no other desk is
// filling.
void PullPolicy(Operator& clerk, std::string_view insured) {
  ChooseSavedPolicy(clerk, "Pull Policy", insured, SavedPolicies::Few);
  clerk.See("Print Entire Policy");
}

void RenameInsured(Operator& clerk, std::string_view name) {
  clerk.Choose("Change Policy Information");
  clerk.Choose("Insured");
  clerk.Answer("Name and Address", name);
  clerk.Press(F2);
  clerk.Press("Information to Change", F2);
}

// The header's extern declaration is what makes this constant visible to other sources; without it
// a const here would be local.
const std::vector<ItemScreen> PolicyMenuScreens = {
    {"Print Entire Policy", "Select Printout Type"},
    {"Print a Coverage", "Select Printout Type"},
    {"Print Policy Totals Only", "Select Policy Totals Option"},
    {"Change Policy Information", "Select Information to Change"},
    {"Requote Coverage", "Select Coverage"},
    {"Requote Policy", "Select Printout Type"},
    {"Assign Policy Number", "Enter Policy Number"},
    {"Renew Coverage", "Enter Inception Date"},
    {"Renew Policy", "Enter Inception Date"},
    {"Endorse", "Enter Effective Date of Endorsement"},
    {"Cancel", "Enter Effective Date of Cancellation"},
    {"Fill in Forms", "The forms product is not installed."},
    {"Immediate Interface", "The communications product is not installed."},
    {"Delayed Interface", ""},
    {"Copy Policy", ""},
    {"Customer Utilities", "No Utilities Found"},
    {"Korvel Utilities", "No Utilities Found"},
    {"Dravimax Data Entry", "The forms product is not installed."},
    {"Audit", "Enter Effective Date of Audit"},
    {"Cancellation Audit", "Enter Effective Date of Audit Adjustment"},
    {"Retrospective Adjustment", "Enter Effective Date of Retro Adjustment"},
    {"Save Policy", ""},
};

}  // namespace qv
