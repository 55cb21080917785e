/*
 * Pins down the arithmetic and the number texts: rounding, overflow, printed and typed numbers,
 * pictures and dates. Most cases sit at an edge, where a plain C++ conversion would give another
 * digit or go on without an error. Failures are compared by their run error number, which ErrorOf
 * returns.
 */
#include <gmock/gmock.h>

#include <limits>

#include "common/checked.h"
#include "common/dates.h"
#include "common/number_text.h"
#include "common/picture.h"
#include "common/rounding.h"
#include "support/run_errors.h"

namespace qv {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

TEST(Rounding, TakesAHalfAwayFromZero) {
  // RoundWhole drops the sign, while RoundToWhole below keeps it.
  EXPECT_EQ(RoundWhole(-2.5F), 3);
  EXPECT_EQ(RoundWhole(0.4998F), 0);
  // Goes up although it is just under a half, whereas 0.4998 does not.
  EXPECT_EQ(RoundWhole(0.49995F), 1);
  EXPECT_EQ(RoundToWhole(-2.5F), -3);
  EXPECT_EQ(Round2(1.005F), 1.01F);  // Held as 1.00499999.
  EXPECT_EQ(Round3(-1.2345F), -1.235F);
  EXPECT_EQ(Round5(0.123455), 0.12346);
}

TEST(Arithmetic, FailsRatherThanGoQuietlyWrong) {
  // Here a half goes to the even neighbour, unlike in the rounding functions: 2.5 gives 2 and -3.5
  // gives -4.
  EXPECT_EQ(ToInt16(2.5F), 2);
  EXPECT_EQ(ToInt16(-3.5F), -4);
  // Rounds to 32768, one more than a 16-bit integer holds.
  EXPECT_EQ(ErrorOf([] { ToInt16(32767.5F); }), 6);
  EXPECT_EQ(ErrorOf([] { Divide(1, 0); }), 11);
  EXPECT_EQ(ErrorOf([] { Divide(1E30F, 1E-30F); }), 6);
  EXPECT_EQ(ErrorOf([] { Round3(Infinity); }), 6);
  EXPECT_EQ(ErrorOf([] { Picture("###", Infinity); }), 6);
  EXPECT_EQ(ErrorOf([] { At(std::string_view("abc"), -1); }), 9);
}

TEST(NumberTexts, HaveSevenDigitsAndNoLeadingZero) {
  // A number that is not negative has a blank in place of the sign. Seven digits are written out,
  // and from 1E7 on an exponent takes over.
  const std::pair<float, const char*> cases[] = {
      {0, " 0"},
      {-0.5F, "-.5"},
      {1500, " 1500"},
      {0.1F, " .1"},
      {1.0F / 3, " .3333333"},
      {9999999, " 9999999"},
      {1E7F, " 1E+07"},
      {123456789.0F, " 1.234568E+08"},
      {0.0001F, " .0001"},
      {1E-8F, " 1E-08"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(SignedText(value), text);
  EXPECT_EQ(PrintedNumber(-7), "-7 ");
  EXPECT_EQ(DecimalText(32E6F), "32000000");
  EXPECT_EQ(MoneyText(0), "$0");
  EXPECT_EQ(MoneyText(32E6F), "$32,000,000");
  // The width of 8 includes the dollar sign and the comma.
  EXPECT_EQ(MoneyField(1234, 8), "  $1,234");
}

TEST(NumberTexts, AreReadUpToTheFirstBadCharacter) {
  // Blanks are skipped even between digits, and an exponent without digits is dropped, so "2E" is
  // 2.
  const std::pair<const char*, double> cases[] = {
      {" 1 500 ", 1500}, {"-.5x", -0.5}, {"2E3", 2000}, {"2E", 2},  {"1.2.3", 1.2},
      {"04/01/97", 4},   {"|1", 0},      {"0x10", 0},   {"inf", 0}, {"", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(NumberValue(text), value) << text;
  EXPECT_EQ(ErrorOf([] { SingleValue("1E99"); }), 6);
}

TEST(Pictures, FormatNumbers) {
  // A number too wide for its field is printed in full after a percent sign. The zero before the
  // point gives way when the sign needs its place, as in "-.250", and a value that rounds to zero
  // loses its minus.
  const std::tuple<const char*, float, const char*> cases[] = {
      {"$$######.##", 1234.5F, "   $1234.50"},
      {"$$######.##", -12, "    -$12.00"},
      {"$$######.##", 0, "      $0.00"},
      {"$$######.##", 12345678, "%$12345678.00"},
      {"$$##,###,###", 1234567, "  $1,234,567"},
      {"$$######,", 1234, "   $1,234"},
      {"Selected:#######,", 30000, "Selected:  30,000"},
      {"$########", 12, "$      12"},
      {"#########", 2.5F, "        3"},
      {"#########", 16777215, " 16777215"},
      {"#######.##", 123456.75F, " 123456.75"},
      {"##.###", 0.25F, " 0.250"},
      {"#.###", -0.25F, "-.250"},
      {".##", 0.07F, ".07"},
      {"##.##", 2.675F, " 2.68"},
      {"##.##", 9.999F, "10.00"},
      {"##.##", -0.001F, " 0.00"},
      {"##", 0, " 0"},
      {"##", -10, "%-10"},
      {" V#.##", 2, " V2.00"},
  };
  for (const auto& [picture, value, text] : cases) EXPECT_EQ(Picture(picture, value), text) << picture << ' ' << value;
}

TEST(Pictures, FillTheirFieldsInTurn) {
  // The two backslashes count towards a field's width: the first field takes six characters and
  // the next two take two each, so "GLX" is cut to "GL".
  EXPECT_EQ(Picture(R"(\    \\\ Page \\-##)", "06-15-", "95", std::string("GLX"), 1), "06-15-95 Page GL- 1");
  // Starts the picture over while values are left. With too few values, as below, the text stops
  // at the first unfilled field.
  EXPECT_EQ(Picture("### ", 1, 2), "  1   2 ");
  EXPECT_EQ(Picture("## of ##", 1), " 1 of ");
  EXPECT_EQ(ErrorOf([] { Picture("##", "text"); }), 5);
}

TEST(Dates, CountDaysWithoutLeapYears) {
  // Every year counts 365 days and day 1 is 01/01/00. Years from 50 on belong to the 1900s, so the
  // earliest date is 1 - 18250 = -18249.
  EXPECT_EQ(DateNumber(EarliestDate), 1 - 50 * 365);
  EXPECT_EQ(DateNumber("01/01/00"), 1);
  EXPECT_EQ(DateNumber("12/31/49"), 50 * 365);
  EXPECT_EQ(DateNumber("02/29/92"), DateNumber("03/01/92"));
  // Ends at November because each step needs the first of the following month.
  for (int month = 1; month < 12; ++month) {
    EXPECT_EQ(DateNumber({month + 1, 1, 97}) - DateNumber({month, 1, 97}), DaysInMonth(month, 97)) << month;
  }
  EXPECT_TRUE(IsValidDate({2, 29, 0}));
  EXPECT_FALSE(IsValidDate({2, 29, 91}));
  EXPECT_FALSE(IsValidDate({13, 1, 91}));
}

}  // namespace
}  // namespace qv
