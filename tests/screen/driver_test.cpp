/*
 * Types keys at single fields and compares the value stored, the state of the screen object and
 * the text on the test machine's screen. Each Desk owns a machine and a screen whose tables define
 * the field to ask, and Ask queues the keys before it drives that field. The TEST_P cases run once
 * for each of three editions, and a few expect a different result from one of them. The last two
 * tests go beyond one field, to walking through steps and to packing the tables.
 */
#include "screen/driver.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "screen/portable_tables.h"
#include "screen/steps.h"
#include "services/line_editor.h"
#include "support/test_machine.h"

namespace qv {
namespace {

using testing::HasSubstr;
using testing::Not;

// WhenDone has an empty prompt and serves only as the label that switches F2 on.
enum class Field { Asked = 1, WhenDone };

// The prompt's markup puts "Amount" at row 6, column 1, which is why the tests look for the field
// in row 6.
struct Desk {
  explicit Desk(Edition edition, FieldRow row = {}) : Screen(Machine, edition, ReadKeyLine) {
    Screen.Tables.Define({{Field::Asked, R"(\@0601Amount \.)", std::move(row)}, {Field::WhenDone, ""}});
  }

  // All keys must be used up, so a key that is accepted too early shows as a failure: the keys
  // after it stay unread.
  void Ask(const std::string& keys, const Variable& variable = {}, const Question& question = {}) {
    Machine.Type(keys);
    Screen.DriveScreen(Field::Asked, variable, question);
    EXPECT_TRUE(Machine.AllKeysRead());
  }

  // Machine has to stay above Screen: members are built in this order, and Screen's constructor
  // takes Machine.
  TestMachine Machine;
  qv::Screen Screen;
};

TEST(Markup, MovesColoursAndInserts) {
  Desk desk(Edition::Newest);
  desk.Screen.Tables.MarkupText('J') = "Press";
  desk.Screen.Tables.MarkupText('z') = R"(C:\1)";
  // The text starts at row 3, column 5. `\J` inserts "Press", and `\1` and `\0` switch the colour
  // around "F2". The backslash with a blank goes to column 5 of the next row. Inserted text is not
  // read as markup, so the `\1` inside `\z` is printed. `\9` prints 9 and a doubled backslash
  // prints one. `\^` returns to the start, where "up" overwrites "Pr", and the lone backslash at
  // the end prints nothing.
  desk.Screen.PrintMarkup(R"(\@0305\J \1F2\0\ \z \9\\\^up\)");
  EXPECT_EQ(desk.Machine.ScreenRow(3), "    upess F2");
  EXPECT_EQ(desk.Machine.ScreenRow(4), R"(    C:\1 9\)");
  EXPECT_EQ(desk.Machine.Console.CellAt(3, 11).Foreground, desk.Screen.Tables.ColorOf(Color::Emphasis));
}

TEST(Title, IsCentredInItsBoxAndCutToFit) {
  Desk desk(Edition::Newest);
  desk.Screen.ShowScreenTitle("Eleven long");  // 34 - 5.5 goes to 28, and 40 - 5.5 to 34.
  EXPECT_EQ(desk.Machine.ScreenRow(2), Blanks(27) + "║     Eleven long     ║");
  // Borders and blanks take 12 characters, so a title cut to 66 gives a box of 78 that starts in
  // column 1.
  desk.Screen.ShowScreenTitle(Repeat('x', 90));
  EXPECT_EQ(desk.Machine.ScreenRow(2), "║     " + Repeat('x', 66) + "     ║");
}

TEST(Menu, IsLaidOutByItsSizeOrItsPositions) {
  Desk desk(Edition::Older,
            {.Kind = FieldKind::ZeroBased, .Flags = {FieldFlag::FlagMarks}, .Items = {"One", "Two\rmore", "Three"}});
  desk.Screen.Tables.Prompt(Field::Asked) = R"(\@0601Choose)";
  int choice = 2;
  // Values and flagged items count from 0 here while the menu shows numbers from 1. Key 1
  // therefore stores 0, and flag 1 marks the item shown as 2. The earlier value 2 is the third
  // item, which is the highlighted one in row 13.
  desk.Ask("1", choice, {.FlaggedItems = {1}});
  EXPECT_EQ(choice, 0);
  EXPECT_THAT(desk.Machine.ScreenText(), HasSubstr("Choose\n\n   1 - One\n\n*  2 - Two\n     more\n\n   3 - Three\n"));
  EXPECT_EQ(desk.Machine.Console.CellAt(13, 8).Foreground, desk.Screen.Tables.ColorOf(Color::Highlight));

  // From row 8 there is room for 15 lines, so 20 items and the answer take two columns of 11.
  FieldRow& row = desk.Screen.Tables.Row(Field::Asked) = {};
  row.SetItems(std::vector<std::string>(20, "Item"));
  desk.Machine.Console.Clear();
  // With 20 items the number needs Return, unlike the menu of three. Items 1 to 11 fill rows 8 to
  // 18, item 12 starts the second column, and the answer takes that column's last row.
  desk.Ask("20" + Return, choice);
  EXPECT_EQ(desk.Machine.ScreenRow(8), PadRight(" 1 - Item", 39) + "12 - Item");
  EXPECT_EQ(desk.Machine.ScreenRow(18), PadRight("11 - Item", 39) + "? 20");

  // One position for each item, then one for the answer. An empty position puts the item below the
  // one before it, so B goes to row 11, column 26. The numbers are two wide, hence the extra blank
  // in front.
  row = {.Count = 3, .Items = {"A", "B", "C"}, .Positions = {{10, 26}, {}, {20, 3}, {23, 50}}};
  desk.Machine.Console.Clear();
  desk.Ask("2", choice);
  EXPECT_EQ(desk.Machine.ScreenRow(11), Blanks(25) + " 2 - B");
  EXPECT_EQ(desk.Machine.ScreenRow(20), "   3 - C");
  EXPECT_EQ(desk.Screen.State.AnswerRow, 23);
}

// Each TEST_P below runs with the three editions in turn, and GetParam gives the current one.
class EveryEdition : public testing::TestWithParam<Edition> {};
INSTANTIATE_TEST_SUITE_P(Driver, EveryEdition, testing::Values(Edition::Newest, Edition::Older, Edition::Oldest));

TEST_P(EveryEdition, ChecksAndStoresNumbers) {
  const FieldRow single{.Kind = FieldKind::Single};
  const FieldRow ranged{.Flags = {FieldFlag::RangeCheck}};
  // Refused entries are followed by one that is accepted. With Count 5, "064" is refused at 0 and
  // at 6 and stores 4. A negative Count also allows values below 1, so -5 takes 0 and -2 takes
  // .65, while 2 refuses both 3 and .65.
  const struct {
    FieldRow Row;
    float Before;
    std::string Keys;
    float After;
  } cases[] = {
      {single, 1500, "\r", 1500},
      {single, 1234.5678F, "\r", 1234.5678F},  // Shown to seven digits, and still unchanged.
      {single, 1500, "2\r", 2500},             // Typing overlays what is shown.
      {single, 0, "$1,500\r", 1500},
      {single, 0, "1E99\r7\r", 7},
      {{.Kind = FieldKind::Single, .Count = 2}, 0, "3\r.65\r1.65\r", 1.65F},
      {{.Kind = FieldKind::Single, .Count = -2}, 0, ".65\r", 0.65F},
      {{.Count = 5}, 3, "064", 4},
      {{.Count = -5}, 3, "0", 0},
      {{.Count = 5}, 3, "\r", 3},
      {{.Count = 5}, 3, "\x1b[6~2", 2},  // Page Down is no Return.
      {{.Count = 5}, -1, "\r2", 2},      // Read unsigned, so beyond the items and no value to keep.
      {{.Count = 50}, 0, "40000\r12.5\r", 12},
      {ranged, -5, "00\r", 0},
      {ranged, 0, "26\r-25\r", -25},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Keys);
    Desk desk(GetParam(), test.Row);
    float value = test.Before;
    // Every case gets these limits, but only the rows with RangeCheck apply them: 1500 passes in a
    // plain field. The limits themselves are allowed, so 26 is refused and -25 is stored.
    desk.Ask(test.Keys, value, {.LowerLimit = -25, .UpperLimit = 25});
    EXPECT_EQ(value, test.After);
    EXPECT_EQ(desk.Screen.Changed(), test.After != test.Before);
  }
}

TEST_P(EveryEdition, ShapesTextsByTheirLengthRule) {
  // Rule 0 drops blanks at the end, so "xy" typed over "ACME  " gives "xyME". Rule -5 pads "abc"
  // to five characters. Rule 3 wants exactly three, so "ab" is refused first.
  const std::tuple<int, const char*, const char*, const char*> cases[] = {
      {0, "ACME  ", "xy\r", "xyME"}, {-5, "", "abc\r", "abc  "}, {3, "", "ab\rabc\r", "abc"}};
  for (const auto& [rule, shown, keys, answer] : cases) {
    Desk desk(GetParam(), {.Kind = FieldKind::Text, .Count = rule});
    desk.Ask(keys, shown);
    EXPECT_EQ(desk.Screen.Answer(), answer);
  }
  Desk desk(GetParam(), {.Kind = FieldKind::Text});
  desk.Ask(Return, "ACME");
  // The Older edition reports a text as changed even when Return leaves it as it was.
  EXPECT_EQ(desk.Screen.Changed(), GetParam() == Edition::Older);
}

TEST_P(EveryEdition, TakesF2OnlyWithItsLabel) {
  for (const FieldRow& row : {FieldRow{.Count = 5}, FieldRow{.Count = 50}, FieldRow{.Kind = FieldKind::AnyKey}}) {
    Desk desk(GetParam(), row);
    int value = 3;
    // Without the label, F2 and F3 are passed over even where any key will do, and F1 is what ends
    // the question.
    desk.Ask(F2 + F3 + F1, value);
    EXPECT_TRUE(desk.Screen.Back());
    desk.Ask(F3 + F2, value, {.KeyLabel2 = Field::WhenDone});
    EXPECT_TRUE(desk.Screen.Done());
    EXPECT_FALSE(desk.Screen.Changed());
    EXPECT_EQ(value, 3);
  }
}

TEST_P(EveryEdition, KeepsTheValueThroughRecorderShellAndRefusedKeys) {
  struct CountingRecorder : KeyRecorder {
    void Serve() override { ++Calls; }
    void Leave() override {}
    int Calls = 0;
  } recorder;
  // The recorder is declared before the desk, so it outlives the machine that points to it.
  Desk desk(GetParam(), {.Kind = FieldKind::Text});
  desk.Machine.Residents.KeyRecorder = &recorder;
  desk.Ask(F10 + "|S" + Return + F2 + Return, "ACME");
  EXPECT_EQ(desk.Screen.Answer(), "ACME");
  EXPECT_EQ(desk.Machine.ScreenRow(6), "Amount ? ACME");
  EXPECT_EQ(desk.Machine.InterpreterRuns, 1);

  recorder.Version = 2;
  desk.Ask(F10 + Return, "ACME");
  // The count runs over both questions, so Serve was called for only one of the two recorder
  // versions.
  EXPECT_EQ(recorder.Calls, 1);
}

TEST_P(EveryEdition, GivesTheWholeScreenBackAfterTheShell) {
  Desk desk(GetParam(), {.Kind = FieldKind::Text});
  desk.Screen.ShowScreenTitle("Framed");
  desk.Screen.Console().PrintAt(20, 3, "A table painted around the field");
  desk.Ask("|S" + Return + "AB" + Return, "ACME");
  EXPECT_EQ(desk.Machine.InterpreterRuns, 1);
  // The shell command leaves no trace in the field: "AB" is typed over "ACME" again, which gives
  // "ABME".
  EXPECT_EQ(desk.Screen.Answer(), "ABME");
  EXPECT_THAT(desk.Machine.ScreenRow(2), HasSubstr("Framed"));
  EXPECT_EQ(desk.Machine.ScreenRow(20), "  A table painted around the field");
}

TEST_P(EveryEdition, NeverShowsASecret) {
  Desk desk(GetParam(), {.Kind = FieldKind::Text, .Count = -8});
  // A secret starts empty instead of overlaying the old value, which would have left "UE" at the
  // end. The blanks come from the length rule -8.
  desk.Ask("sesamx" + Backspace + "e" + Return, "OLDVALUE", {.Secret = true});
  EXPECT_EQ(desk.Screen.Answer(), "sesame  ");
  EXPECT_THAT(desk.Machine.Seen(), Not(testing::ContainsRegex("ses|OLD")));
  desk.Ask("ses" + F1, {}, {.Secret = true});
  EXPECT_TRUE(desk.Screen.Back());
}

TEST_P(EveryEdition, StoresAHiddenZeroOnlyInTheNewest) {
  Desk desk(GetParam(), {.Count = -9, .Flags = {FieldFlag::HideValue}});
  int value = 4;
  desk.Ask("0", value);
  // The other two editions keep the 4 when 0 is typed.
  EXPECT_EQ(value, GetParam() == Edition::Newest ? 0 : 4);
}

TEST_P(EveryEdition, OnlyShowsADisplayOnlyValue) {
  Desk desk(GetParam(), {.Kind = FieldKind::Single, .Flags = {FieldFlag::DisplayOnly}});
  float value = -0.5F;
  // No key is typed, because a field that is only displayed does not wait. Blanks stand where the
  // question mark would be.
  desk.Ask("", value);
  EXPECT_EQ(desk.Machine.ScreenRow(6), "Amount   -.5");
  EXPECT_FALSE(desk.Screen.Changed());
}

TEST(EscapeMenu, OpensOnlyForDebugging) {
  Desk desk(Edition::Newest, {.Count = 5});
  desk.Ask(F4 + "2");
  EXPECT_THAT(desk.Machine.Seen(), Not(HasSubstr("Shell to DOS")));

  desk.Machine.Environment.Set("DEBUGQV", "1");
  desk.Screen.Console().PrintAt(20, 1, "Beside the field");
  // The first F4 opens the menu and 1 runs the shell. The second F4 opens it again, x closes it
  // without a choice, and 2 answers the field.
  desk.Ask(F4 + "1" + F4 + "x" + "2");
  EXPECT_EQ(desk.Machine.InterpreterRuns, 1);
  EXPECT_EQ(desk.Machine.ScreenRow(20), "Beside the field");
  EXPECT_THAT(desk.Machine.ScreenText(), Not(HasSubstr("Shell to DOS")));
  EXPECT_THROW(desk.Ask(F4 + Escape), ProgramEnd);
}

TEST(Steps, WalkBackOnF1AndThroughSilentSteps) {
  Desk desk(Edition::Newest, {.Kind = FieldKind::AnyKey});
  std::string walk;
  const auto ask = [&](char name) {
    // `name` is captured by value because the parameter is gone once `ask` returns.
    return [&, name] {
      walk += name;
      desk.Screen.DriveScreen(Field::Asked);
    };
  };
  const Steps steps = {ask('a'), [&] { walk += '-'; }, ask('b')};
  // x answers a and F1 at b goes back. The silent step runs again without stopping the walk, and
  // F1 at a leaves the first step, so RunSteps returns false. By then the walk is "a-b-a".
  desk.Machine.Type("x" + F1 + F1);
  EXPECT_FALSE(RunSteps(desk.Screen, steps));
  desk.Machine.Type("x");
  EXPECT_TRUE(RunSteps(desk.Screen, steps));  // Entered with F1, so at the last step.
  EXPECT_EQ(walk, "a-b-ab");
}

TEST(PortableTables, HoldEverything) {
  ScreenTables tables;
  tables.ScreenColors[5] = 3;
  tables.MarkupText('z') = "last";
  // The empty last item and the empty last position have to come back too, so neither list may
  // lose its tail in packing.
  tables.Define(
      {{FieldNumber(255), "Prompt", {FieldKind::Single, -2, {FieldFlag::FlagMarks}, {"A", ""}, {{8, 26}, {}}}}});
  PortableTables portable;
  portable.Pack(tables);
  const ScreenTables back = portable.Unpack();
  EXPECT_EQ(back.ScreenColors, tables.ScreenColors);
  EXPECT_EQ(back.MarkupTexts, tables.MarkupTexts);
  EXPECT_EQ(back.PromptTexts, tables.PromptTexts);
  EXPECT_THAT(back.Row(FieldNumber(255)),
              testing::FieldsAre(FieldKind::Single, -2, FieldFlags{FieldFlag::FlagMarks}, testing::ElementsAre("A", ""),
                                 testing::ElementsAre(ScreenPosition{8, 26}, ScreenPosition{})));
  // The tables that cross between programs hold a place as one number.
  EXPECT_EQ(ScreenPosition::FromPacked(826), (ScreenPosition{8, 26}));
  // A packed place is the row times 100 plus the column: 23 * 100 + 50 = 2350.
  EXPECT_EQ((ScreenPosition{23, 50}).Packed(), 2350);
}

}  // namespace
}  // namespace qv
