/*
 * Works out from the states' property lines which blankets at least two of them share, and lets
 * the operator choose among those. The survey comes first, then stored choices give way to ones
 * that can be offered, then the menus ask. The header is stored after the survey and again after
 * the answers.
 */
#include "property/blanket_menus.h"

#include "property/blankets.h"
#include "property/screens.h"
#include "property/step_numbers.h"
#include "screen/steps.h"

namespace qv::property {
namespace {

// Also notes in the fire line file's header which states have blankets of their own.
BlanketOffers SurveyStates(Coordinator& coordinator) {
  FireLineFile& fire = coordinator.Fire;
  std::vector<PropertyHeaderRecord> states;
  for (int state = 0; state < StateCount; ++state) {
    if (!fire.HasLine(state, Coverage::Property) && !fire.HasLine(state, Coverage::TimeElement)) continue;
    states.push_back(ReadStatePropertyLine(coordinator, state).Header);
    // A state without either line was skipped above and keeps the mark it had.
    fire.SetHasBlankets(state, states.back().BlanketedRows.Stored() > 0);
  }
  fire.StoreHeader();
  return OffersOf(states);
}

// Asks until an offered item is chosen. F1 leaves the choice as it is; F2, where it has a label, makes it none.
void AskOffered(Screen& screen, Field menu, std::span<const std::string_view> names, const Usage& usage,
                std::int16_t& choice, FieldNumber none_label) {
  std::vector<std::string> items;
  for (const std::string_view name : names) {
    // The item about to be added has the number of those already there plus one. An unavailable
    // item keeps its place, so the numbers still match the choices.
    items.emplace_back(usage.Offers(Length(items) + 1) ? name : "Not Available on this Policy");
  }
  screen.Tables.Row(menu).SetItems(items);
  std::int16_t item = 0;
  do {
    // Starts from the stored choice again, so a refused item is forgotten.
    item = choice;
    screen.ShowScreenTitle(ProgramTitle);
    screen.DriveScreen(menu, item, {.KeyLabel2 = none_label});
  } while (!Declined(screen) && !usage.Offers(item));
  choice = screen.Done() ? std::int16_t{0} : item;
}

void AskBlanketChoices(Screen& screen, const BlanketOffers& offers, BlanketChoices& choices) {
  const auto ask_procedure = [&] {
    // 0 is no item, so this gives the most used one, and 0 when no two states share a procedure.
    if (offers.Procedures.OrDefault(0) == 0) return;
    AskOffered(screen, Field::BlanketProcedure, BlanketProcedureNames, offers.Procedures, choices.BlanketProcedure,
               Field::IfNone);
  };
  const auto ask_type = [&] {
    if (!offers.AnyTimeElement) return;
    AskOffered(screen, Field::TimeElementBlanketType, TimeElementTypeNames, offers.Types,
               choices.TimeElementBlanketType, Field::IfNone);
  };
  const auto ask_method = [&] {
    // Without a type there is no method to ask for, and the index below would be -1.
    if (choices.TimeElementBlanketType == 0) return;
    const Usage& methods = At(offers.MethodsOfType, choices.TimeElementBlanketType - 1);
    // The type may just have changed. A method that fewer than two states use with it gives way to
    // the most used one.
    choices.TimeElementMethod = methods.OrDefault(choices.TimeElementMethod);
    AskOffered(screen, Field::TimeElementMethod, TimeElementMethodNames, methods, choices.TimeElementMethod, {});
  };
  RunSteps(screen, {ask_procedure, ask_type, ask_method});
}

}  // namespace

bool SelectBlanketMethods(Coordinator& coordinator) {
  const BlanketOffers offers = SurveyStates(coordinator);
  BlanketChoices& choices = coordinator.Fire.Header.Blankets;
  choices.BlanketProcedure = offers.Procedures.OrDefault(choices.BlanketProcedure);
  choices.TimeElementBlanketType = offers.Types.OrDefault(choices.TimeElementBlanketType);
  AskBlanketChoices(coordinator.Screen, offers, choices);
  coordinator.Fire.StoreHeader();
  return choices.Any();
}

// Reads the state's file anew at each call.
PropertyLine ReadStatePropertyLine(const Coordinator& coordinator, int state) {
  const std::string path = PropertyLinePath(coordinator.Installation.Drives.PolicyWork, StateAt(state).PostalCode,
                                            coordinator.HandOff.StorageId);
  return coordinator.Errors.WithRetry(Step::ReadPropertyLineFile,
                                      [&] { return ReadPropertyLine(coordinator.Machine.Files, path); });
}

}  // namespace qv::property
