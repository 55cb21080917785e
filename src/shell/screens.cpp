/*
 * Every question ends in DriveScreen: Ask is ClearShellWindow followed by AskHere, and Tell is an
 * Ask whose first key is labelled Continue.
 */
#include "shell/screens.h"

namespace qv::shell {

void AskHere(Screen& screen, Field field, const Variable& variable, const Question& question) {
  screen.DriveScreen(field, variable, question);
}

void ClearShellWindow(Screen& screen) { screen.ShowScreenTitle(); }

void Ask(Screen& screen, Field field, const Variable& variable, const Question& question) {
  ClearShellWindow(screen);
  AskHere(screen, field, variable, question);
}

void Tell(Screen& screen, Field message) { Ask(screen, message, {}, {.KeyLabel1 = Field::Continue}); }

void Tell(Screen& screen, std::string_view markup) {
  // The text replaces the Notice field's prompt in the screen's tables and stays there afterwards.
  screen.Tables.Prompt(Field::Notice) = markup;
  Tell(screen, Field::Notice);
}

void ShowStandby(Screen& screen) {
  ClearShellWindow(screen);
  screen.PrintMarkup(R"(\5\P\0)");
  screen.Console().PrintLine();
  screen.Console().Show();
}

}  // namespace qv::shell
