/*
 * Asks which printout types to print and where, and leaves the choice in the hand-off. The same
 * menu serves for marking and unmarking: AskOption draws it for the current mode, ApplyOption
 * carries out the chosen item, and AskWhatToPrint repeats both until a function key ends the loop.
 * Several types can be marked together, but only one destination is in force.
 */
#include "shell/print_options.h"

#include <string>

#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

// The menu lists the printout types and then the destinations.
constexpr int PrintoutTypeCount = 3;

bool OffersPrintOptions(const PolicyTexts& texts, const HandOff& hand_off) {
  const bool host_prints = texts.IsZozadureDuveza();
  return !host_prints && (hand_off.Flags.HasAny(Mode::PrintEntirePolicy, Mode::Cancel) ||
                          hand_off.CoverageScope == CoverageScope::AllCoverages);
}

// The chosen item, or 0 after a function key.
int AskOption(Screen& screen, const HandOff& hand_off, bool deleting) {
  const bool can_delete = !deleting && hand_off.PrintSections.Any();
  // F3's own, empty label takes two rows, which the markup gives back so that the menu stays where it is.
  screen.Tables.Prompt(Field::Notice) = std::string(deleting ? R"(  \5\Q)" : R"(  \1\S)") +
                                        R"( \0Type           To \1Print\0 \J \1F2)" +
                                        (can_delete ? R"(     \0To \1\Q \0\J \1F3\^\^)" : "");
  FlagWord marks = hand_off.PrintSections & FlagWord{0, 1, 2};
  // Item n is marked by bit n - 1. Destination 2 gives 3 + 2 - 1, so bit 4 marks item 5.
  marks.Set(PrintoutTypeCount + static_cast<int>(hand_off.PrintDestination) - 1);

  int item = 0;
  Ask(screen, Field::PrintoutType, item,
      {.KeyLabel2 = Field::Notice, .KeyLabel3 = can_delete ? Field::Unlabelled : Field::None, .FlaggedItems = marks});
  return item;
}

void ApplyOption(HandOff& hand_off, int item, bool deleting) {
  if (item <= PrintoutTypeCount) return hand_off.PrintSections.Set(item - 1, !deleting);
  const auto destination = static_cast<PrintDestination>(item - PrintoutTypeCount);
  if (!deleting) {
    hand_off.PrintDestination = destination;
  } else if (destination == hand_off.PrintDestination) {
    // One destination must stay in force, so unmarking the printer selects the screen, and
    // unmarking another current one selects the printer. Unmarking one that is not current changes
    // nothing.
    hand_off.PrintDestination =
        destination == PrintDestination::Printer ? PrintDestination::Screen : PrintDestination::Printer;
  }
}

}  // namespace

void AskWhatToPrint(Shell& shell) {
  if (!OffersPrintOptions(shell.Policy.Texts, shell.HandOff)) return;
  Screen& screen = shell.Screen;
  HandOff& hand_off = shell.HandOff;
  // Each visit starts again from the printer, while sections marked earlier stay marked.
  hand_off.PrintDestination = PrintDestination::Printer;
  for (bool deleting = false;;) {
    if (const int item = AskOption(screen, hand_off, deleting); item != 0) {
      ApplyOption(hand_off, item, deleting);
    } else if (deleting || screen.Other()) {
      // While unmarking, any function key, even F1, only returns to marking. It takes another key
      // to leave the menu.
      deleting = !deleting;
    } else {
      break;
    }
  }

  hand_off.CoverageScope = CoverageScope::AllCoverages;
  // With PrintCoverage set, leaving without a marked section counts as backing out. Otherwise an
  // empty choice is accepted.
  const bool nothing_to_print = shell.Has(Mode::PrintCoverage) && hand_off.PrintSections.None();
  screen.SetAnswer(screen.Back() || nothing_to_print ? KeyToken1 : "");
}

}  // namespace qv::shell
