/*
 * Feeds typed keys to the line editor and the date editor and compares the returned text. Each
 * case gets its own TestMachine, with the function keys set and the keys queued before the editor
 * starts. A result that begins with a bar names the key that ended the entry instead of a value.
 * Leftover keys fail a case, so the tables also fix where an entry ends.
 */
#include <gmock/gmock.h>

#include "services/date_entry.h"
#include "services/line_editor.h"
#include "support/test_machine.h"

namespace qv {
namespace {

// Typing replaces characters unless Insert is on, and inserting at the limit pushes the last one
// off: 1500 becomes 9150 with a limit of 4. At the limit the cursor stays on the last place, so
// abcde in three places gives abe.
TEST(LineEditor, EditsTheShownValueInPlace) {
  const struct {
    std::string Shown;
    int Limit;
    std::string Keys;
    std::string Result;
  } cases[] = {
      {"1500", 5, Insert + "9\r", "91500"},
      {"1500", 4, Insert + "9\r", "9150"},
      {"", 3, "abcde\r", "abe"},
      {"ACME  ", 9, End + " Co" + Down, "ACME Co"},
      {"ACME", 9, RightArrow + Delete + End + Backspace + Home + "a\r", "aM"},
      {"0123456789", 20, Tab + "x" + Tab + LeftArrow + "y\r", "01234567y9"},
      {"ACME", 9, End + CtrlQ + "x\r", "x"},
      {"ACME", 9, CtrlQ + CtrlQ + Return, "ACME"},
      {"ACME", 9, "x" + Up, "|1"},
      {"ACME", 9, F2 + "|x" + F4 + "a\r", "aCME"},
      {"ACME", 9, "x" + F3, "|3"},
  };
  for (const auto& test : cases) {
    TestMachine machine;
    SetFunctionKeys(machine.Console);
    machine.Type(test.Keys);
    EditRequest request{.Text = test.Shown, .Limit = test.Limit, .AcceptsF3 = true};
    EXPECT_EQ(ReadKeyLine(machine.Console, request), test.Result) << testing::PrintToString(test.Keys);
    EXPECT_TRUE(machine.AllKeysRead());
  }
}

// The sixth digit ends the entry without Return, and the calendar is not checked: 99/99/99 is
// accepted. Backspace only moves the cursor; in the second case the typed 1 stays.
TEST(DateEntry, OvertypesDigitsAndStepsOverSlashes) {
  const std::pair<std::string, std::string> cases[] = {
      {"022894", "02/28/94"},
      {"1x" + Backspace + Return, "11/15/94"},
      {"12" + LeftArrow + "0" + Down, "10/15/94"},
      {End + RightArrow + "9", "01/15/99"},
      {F2 + "999999", "99/99/99"},
      {"1" + F1, "|1"},
      {Up, "|1"},
      {"|S", "|S"},
  };
  for (const auto& [keys, result] : cases) {
    TestMachine machine;
    SetFunctionKeys(machine.Console);
    machine.Type(keys);
    EXPECT_EQ(ReadDateEntry(machine, 8, 1, "01/15/94"), result) << testing::PrintToString(keys);
    EXPECT_FALSE(machine.Console.KeyWaiting());
  }
}

TEST(Editors, EndTheProgramOnControlBreak) {
  TestMachine machine;
  machine.Type(ControlBreak + ControlBreak);
  EditRequest request;
  EXPECT_THROW(ReadKeyLine(machine.Console, request), ProgramEnd);
  EXPECT_THROW(ReadDateEntry(machine, 0, 1, ""), ProgramEnd);
}

}  // namespace
}  // namespace qv
