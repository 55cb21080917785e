#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/operator.h"

// The stretches through the shell that most journeys share.
namespace qv {

struct PolicyOutline {
  std::string Insured = "Acme Hardware";
  std::string State = "New York";
  std::string Inception = "040197";  // Month, day and year, as typed.
  std::string Type = "Monoline";
};

// The two pages of the coverage menu. General liability is on the second.
enum class CoveragePage { First, Second };

// Where the policy menu was reached from, and so where leaving it returns first.
enum class OpenedFrom { MainMenu, SavedPolicyMenu };

// The list of saved policies comes after a search once the catalog holds more than ten. Where other desks store
// policies at the same time, which of the two comes is not known ahead.
enum class SavedPolicies { Few, FewOrMany };

// From the main menu to the coverage menu of a new one-year quote.
void StartNewPolicy(Operator& clerk, const PolicyOutline& policy = {});
// From this page of the coverage menu to the policy menu, printing nothing.
void LeaveCoverageMenu(Operator& clerk, CoveragePage page);
// From the policy menu to the main menu.
void LeavePolicy(Operator& clerk, OpenedFrom from);
// Whether this item of the saved-policy menu asks for the drive first, as copying and deleting do.
bool AsksForDrive(std::string_view item);
// From the main menu to whatever this action does with the first saved policy of this insured.
void ChooseSavedPolicy(Operator& clerk, std::string_view action, std::string_view insured, SavedPolicies saved);
// From the main menu to the policy menu of the first saved policy of this insured, among a few.
void PullPolicy(Operator& clerk, std::string_view insured);
// From the policy menu and back to it, with the insured's name changed.
void RenameInsured(Operator& clerk, std::string_view name);

// An item of a menu and the screen that it opens, from which F1 leads back. An item without one does its work and
// comes straight back.
struct ItemScreen {
  std::string_view Item;
  std::string_view Screen;
};
// Those of the policy menu, in its order.
extern const std::vector<ItemScreen> PolicyMenuScreens;

}  // namespace qv
