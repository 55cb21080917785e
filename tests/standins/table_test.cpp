/*
 * Checks how table text becomes typed cells and how a bad row is reported. Both tests build a
 * TableFile from a literal string and take the first row of a section; one compares values, the
 * other the full message of the TableError.
 */
#include "standins/table.h"

#include <gmock/gmock.h>

#include <functional>

namespace qv::standins {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(TableTest, ReadsCellsByColumnWhateverTheEditorLeft) {
  // CRLF and bare LF lines, a tab and blanks around names, and an empty line must not disturb the
  // cells. The # that opens a line starts a comment, while the one inside "Café # 1" stays, and é
  // is read as the single byte 82 hex.
  const TableFile file("t.txt", "# Towns\r\n[towns]\r\n name\t| rates \r\n\r\nCafé # 1 | 1.5  2\r\n[none]\nname\n");
  const Row& row = file.Rows("towns").at(0);

  EXPECT_EQ(row.Text("name", 8), "Caf\x82 # 1");
  EXPECT_THAT(row.Numbers("rates", 2, 1, 2), ElementsAre(1.5F, 2.0F));
  EXPECT_TRUE(file.Rows("none").empty());
  EXPECT_TRUE(file.Rows("absent").empty());
}

TEST(TableTest, NamesTheFileLineAndReasonOfABadRow) {
  const auto integer = [](const Row& row) { row.Integer("a", 1, 9); };
  const auto number = [](const Row& row) { row.Number("a", 0.5F, 9); };
  const struct {
    std::string Cell;
    std::function<void(const Row&)> Read;
    std::string Reason;
  } cases[] = {
      {"10", integer, R"("a" must be a whole number from 1 to 9)"},
      {"1.5", integer, R"("a" must be a whole number from 1 to 9)"},
      {"1 2", integer, R"("a" must be a whole number from 1 to 9)"},
      {"nan", number, R"("a" must be a number from .5 to 9)"},
      {"02/30/96", [](const Row& row) { row.Date("a"); }, R"("a" must be a date such as 07/01/96)"},
      {"++", [](const Row& row) { row.State("a"); }, R"("a" must be a postal code)"},
      {"../X", [](const Row& row) { row.FileName("a"); }, R"("a" must be a file name such as RATES001.DAT)"},
      {"maybe", [](const Row& row) { row.YesOrNo("a"); }, R"("a" must be one of: yes, no)"},
      {"1", [](const Row& row) { row.Raw("b"); }, R"("b" is missing)"},
      {"1 | 2", integer, "the row must have as many cells as the section has columns: 1"},
      {"€", integer, "there is a character that the screen cannot show"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { bad.Read(TableFile("t.txt", "[s]\na\n" + bad.Cell).Rows("s").at(0)); },
                ThrowsMessage<TableError>(StrEq("t.txt, line 3: " + bad.Reason)));
  }
}

}  // namespace
}  // namespace qv::standins
