#include "shell/screens.h"

namespace qv::shell {

void RunShellScreen(Screen& screen, Field field, const Variable& variable, const Question& question) {
  screen.DriveScreen(field, variable, question);
}

void ClearShellWindow(Screen& screen) { screen.ShowScreenTitle(); }

void ShowShellMessage(Screen& screen, Field field, const Variable& variable, const Question& question) {
  ClearShellWindow(screen);
  RunShellScreen(screen, field, variable, question);
}

void Tell(Screen& screen, Field message) { ShowShellMessage(screen, message, {}, {.KeyLabel1 = Field::Continue}); }

void Tell(Screen& screen, std::string_view markup) {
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
