// Asks a few questions through the screen driver and the line editor, so that tests can watch them on a real terminal.
#include <string>

#include "platform/machine.h"
#include "screen/driver.h"
#include "services/line_editor.h"

namespace qv {
namespace {

enum class Field { Menu = 1, Name, Done };
// After None the values follow the order of the menu's items.
enum class Choice { None, EditName, StartAgain };

void Probe(Machine& machine) {
  Screen screen(machine, Edition::Older, ReadKeyLine);
  screen.Tables.Define({
      {Field::Menu, "\\0Select \\1Something", {.Items = {"Edit the Name", "Start Again"}}},
      {Field::Name, "\\0Enter \\1Name", {.Kind = FieldKind::Text, .Count = -20}},
      {Field::Done, "\\0When \\1Done \\0press \\1F2", {.Kind = FieldKind::ShowOnly}},
  });
  // Each start adds a star: a program that finds "*" in STARTS shows "Probe **".
  const std::string starts = machine.Environment.Get("STARTS") + '*';
  std::string name = "Acme";
  for (;;) {
    screen.ShowScreenTitle("Probe " + starts);
    screen.Console().Locate(22, 1);
    // The brackets show where each argument begins and ends, so one that holds blanks can be told
    // from several.
    for (const std::string& argument : machine.Arguments) screen.Console().Print('[' + argument + ']');
    screen.Console().PrintAt(25, 1, "Name: " + name);
    screen.Console().Locate(6, 1);
    // Set afresh in each round, so that an earlier choice is not acted on twice.
    Choice choice = Choice::None;
    screen.DriveScreen(Field::Menu, choice, {.KeyLabel2 = Field::Done});
    if (screen.Done()) return;
    if (choice == Choice::StartAgain) {
      // Must come before StartProgram, so that the next program finds the longer value. The second
      // argument holds characters that a shell would expand or split at, which makes any change to
      // it visible.
      machine.Environment.Set("STARTS", starts);
      machine.StartProgram("C:PROBE.EXE", {.Arguments = {"again", "$HOME; two words"}});
    }
    if (choice == Choice::EditName) {
      screen.ShowScreenTitle();
      screen.DriveScreen(Field::Name, name);
      // Going back keeps the earlier name.
      if (!screen.Back()) name = screen.Answer();
    }
  }
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) { return qv::RunProgram(argc, argv, qv::Probe); }
