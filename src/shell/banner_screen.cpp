/*
 * Draws the opening screen from the banner lines, the firm's name and the version, then waits at
 * the Continue prompt.
 */
#include "shell/banner_screen.h"

#include "common/banner.h"
#include "common/checked.h"
#include "common/text.h"
#include "shell/screens.h"

namespace qv::shell {

void ShowBanner(Screen& screen, std::string_view firm_name, std::string_view program_name) {
  Console& console = screen.Console();
  screen.Select(Color::Highlight);
  console.Clear();
  for (int row = 3; const std::string& line : BannerLines()) console.PrintAt(row++, 11, line);
  console.PrintAt(15, 1, "  K O R V E L   I N C.");

  // Two blanks end the name; without them the search gives npos and the whole text is kept.
  const std::string_view firm = firm_name.substr(0, firm_name.find("  "));
  screen.Select(Color::Emphasis);
  // Centres on column 40: a name of 12 characters starts at 34.
  console.PrintAt(17, ToInt16(40 - static_cast<float>(firm.size()) / 2), firm);

  screen.Select(Color::Highlight);
  console.PrintAt(19, 32, "Q U O R V A N T A");
  console.PrintAt(20, 35, std::string("Version ") + CharAt(program_name, 7) + '.' + CharAt(program_name, 8));
  console.Locate(25, 28);
  AskHere(screen, Field::Continue);
}

}  // namespace qv::shell
