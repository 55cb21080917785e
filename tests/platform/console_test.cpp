/*
 * Checks the text screen from both ends: what the console keeps in its 25 rows of 80, and what
 * bytes the painter sends to a terminal to show them. Key tests feed raw terminal bytes through
 * the machine and compare the decoded keys. The output tests send one report to screen, printer
 * and file and compare the results. A test builds its own machine or painter, since cursor, typed
 * keys and the last painted frame carry over from call to call.
 */
#include "platform/console.h"

#include <gmock/gmock.h>

#include "platform/painter.h"
#include "support/run_errors.h"
#include "support/test_machine.h"

namespace qv {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Console, WrapsOnlyWhenACharacterFollowsTheLastColumn) {
  TestMachine machine;
  machine.Console.PrintLine(std::string(80, 'a'));
  // The row of 80 a's fills row 1 without wrapping, so the line end moves to row 2. Had the 80th
  // character wrapped at once, the b's would begin on row 3.
  machine.Console.Print(std::string(81, 'b'));
  EXPECT_EQ(machine.ScreenRow(2), std::string(80, 'b'));
  EXPECT_EQ(machine.ScreenRow(3), "b");
}

TEST(Console, ScrollsAllButTheLastRow) {
  TestMachine machine;
  machine.Console.PrintAt(25, 60, "MORE...");
  // The line end on row 24 scrolls the rows above 25, moving "last" up to 23, while row 25 stays
  // put.
  machine.Console.PrintAt(24, 1, "last\rnext");
  EXPECT_EQ(machine.ScreenRow(23), "last");
  EXPECT_EQ(machine.ScreenRow(24), "next");
  EXPECT_THAT(machine.ScreenRow(25), HasSubstr("MORE..."));
}

TEST(Keyboard, TakesEveryCommonFormOfAKey) {
  // An escape that starts no known sequence counts as a key of its own, and a broken UTF-8
  // character is dropped without taking the z after it. The literal before the 5 is split because
  // a hex escape would swallow that digit.
  const std::pair<std::string, std::vector<Key>> cases[] = {
      {"\x1bOP\x1b[11~\x1b[[A", {FunctionKey(1), FunctionKey(1), FunctionKey(1)}},
      {"\x1b[H\x1b[1~\x1bOH", {EditKeys::Home, EditKeys::Home, EditKeys::Home}},
      {"\x1b"
       "5\x1b\x1b[A",
       {EditKeys::Escape, {'5'}, EditKeys::Escape, EditKeys::Up}},
      {"\x1b[1;5Dx", {{'x'}}},        // Ctrl-Left means nothing here, and leaves nothing behind.
      {"é€ñ", {{'\x82'}, {'\xA4'}}},  // The code page has no euro.
      {"\xC3z\x7f", {{'z'}, EditKeys::Backspace}},
  };
  for (const auto& [bytes, keys] : cases) {
    TestMachine machine;
    machine.TypeAhead(bytes);
    std::vector<Key> read;
    while (machine.Console.KeyWaiting()) read.push_back(machine.Console.ReadKey());
    EXPECT_EQ(read, keys) << testing::PrintToString(bytes);
  }
}

TEST(Painter, SendsOnlyWhatChanged) {
  Painter painter;
  Frame frame;
  frame.Cells[0][0] = {'A'};
  EXPECT_THAT(painter.Paint(frame, {}), HasSubstr("A"));
  frame.Cells[2][4] = {'\xC9', 14, 1};  // Yellow on blue.
  // Cells count from 0 and the terminal from 1, so row 2, column 4 is addressed as 3;5. The A from
  // the first frame has not changed and must not be sent again.
  const std::string bytes = painter.Paint(frame, {});
  EXPECT_THAT(bytes, HasSubstr("\x1b[3;5H\x1b[93;44m╔"));
  EXPECT_THAT(bytes, Not(HasSubstr("A")));
}

TEST(Painter, FitsTheWindowItHas) {
  Painter painter;
  Frame frame;
  frame.Cells[24][0] = {'Z'};
  EXPECT_THAT(painter.Paint(frame, {24, 80}), Not(HasSubstr("Z")));
  // With the cursor on row 25, a window of 24 rows shifts to show it, so that row lands on
  // terminal row 24.
  frame.Row = 25;
  EXPECT_THAT(painter.Paint(frame, {24, 80}), HasSubstr("\x1b[24;1H\x1b[37;40mZ"));
  EXPECT_THAT(painter.Paint(frame, {23, 80}), HasSubstr("80 x 24"));
  EXPECT_THAT(painter.Paint(frame, {30, 100}), HasSubstr("\x1b[25;1H\x1b[37;40mZ"));
}

TEST(TextOutput, LaysOutTheSameReportForEachDevice) {
  TestMachine machine;
  for (const char* device : {"scrn:", "LPT1:", "W:QV.PRT"}) {
    TextOutput output = machine.OpenOutput(device);
    output.Print("\xC4\xC4\xC4");
    // Three characters have already passed column 3, so the tab goes to that column on the next
    // line.
    output.Tab(3);
    output.PrintLine("a\rb");
    output.Close();
  }
  EXPECT_THAT(machine.ScreenText(), testing::StartsWith("───\n  a\nb\n"));
  EXPECT_EQ(machine.Printed(), "───\r\n  a\r\nb\r\n");
  EXPECT_EQ(machine.ReadFile("W:QV.PRT"), "\xC4\xC4\xC4\r\n  a\rb\r\n");
}

TEST(TextOutput, EveryPrinterFailureIsADeviceFault) {
  TestMachine machine;
  // The first device can be opened but refuses writes, and the second cannot be opened; callers
  // must see the same error for both.
  for (const char* device : {"/dev/full", "/no/such/printer"}) {
    machine.Environment.Set("QUORVANTA_PRINTER", device);
    EXPECT_EQ(ErrorOf([&] { machine.OpenOutput(PrinterDevice).PrintLine("x"); }), 25) << device;
  }
}

}  // namespace
}  // namespace qv
