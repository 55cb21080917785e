#include "support/shell_steps.h"

namespace qv {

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

void LeaveCoverageMenu(Operator& clerk) {
  if (HoldsText(clerk.Screen(), "General Liability")) clerk.Press(F2);
  clerk.Press("Select Coverage", F2);
  clerk.Press("Policy Totals Option", F2);
  clerk.See("Print Entire Policy");
}

void LeavePolicy(Operator& clerk) {
  clerk.Press("Print Entire Policy", F2);
  if (HoldsText(clerk.Screen(), "Pull Policy")) clerk.Press(F2);
  clerk.See("Login Operator");
}

void ChooseSavedPolicy(Operator& clerk, std::string_view action, std::string_view insured) {
  clerk.Choose("Saved Policy");
  clerk.Choose(action);
  if (HoldsText(clerk.Screen(), "Enter Drive to Delete")) clerk.Press(Return);
  if (HoldsText(clerk.Screen(), "Search Key")) {
    clerk.Answer("Insured's Name", insured);
    clerk.Press(F2);
  }
  clerk.See(insured);
  const Snapshot list = clerk.Screen();
  const int line_number = std::stoi(list.Row(list.Find(insured).value().Row));
  clerk.Answer("Select Policy", std::to_string(line_number));
}

void PullPolicy(Operator& clerk, std::string_view insured) {
  ChooseSavedPolicy(clerk, "Pull Policy", insured);
  clerk.See("Print Entire Policy");
}

}  // namespace qv
