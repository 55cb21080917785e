// What the worksheet shows, and how it words it.
#include <gmock/gmock.h>

#include "common/text.h"
#include "glrating/development_table.h"
#include "glrating/line_print.h"

namespace qv::gl {
namespace {

using testing::ElementsAre;

TEST(Worksheet, ShowsASubtotalOnlyWhereSomethingWorksOnIt) {
  using enum ItemKind;
  // The kinds go by position, one to each ChainItem in the order of the enum, so an item added or
  // moved there changes which kind the others get here.
  const ByChainItem<ItemKind> kinds{{AlwaysOperand, Subtotal, UnlessOne, Subtotal, UnlessZero, UnlessZero}};
  const Chain chain{.RateDeduction = -1, .IncreasedLimits = 5};
  EXPECT_THAT(BuildChainItemList(kinds, chain, ChainItem::Deductible),
              ElementsAre(ChainItem::Rate, ChainItem::BasisFactor, ChainItem::IncreasedLimits));
}

TEST(Worksheet, PrintsARateToThePlacesItsSizeLeaves) {
  // Every result is nine characters wide. The places shrink as the rate grows: three at 0.2, two
  // at 5.2, one at 12.34 and none at 250.
  EXPECT_EQ(PrintRate(0.2F), "    0.200");
  EXPECT_EQ(PrintRate(5.2F), "     5.20");
  EXPECT_EQ(PrintRate(12.34F), "     12.3");
  EXPECT_EQ(PrintRate(250), "      250");
}

TEST(Worksheet, BreaksADescriptionAtBlanks) {
  const std::string full = Repeat('a', 70);
  EXPECT_THAT(DescriptionLines(full), ElementsAre(full));
  EXPECT_THAT(DescriptionLines(full + "b"), ElementsAre(full, "b"));
  // The blank where the line breaks stays at the end of the first line.
  EXPECT_THAT(DescriptionLines("One " + full), ElementsAre("One ", full));
  // The text after the long run of blanks is dropped, and no blank lines stand in for it.
  EXPECT_THAT(DescriptionLines(PadRight("One", 200) + "lost"), ElementsAre(PadRight("One", 70)));
}

TEST(Worksheet, FillsUpDecimalsAndNeverCutsThem) {
  EXPECT_EQ(DevelopmentNumber(0.125F, 2), "    0.125");
  EXPECT_EQ(DevelopmentNumber(48, 2), "    48.00");
  EXPECT_EQ(DevelopmentNumber(12345.678F, 3), "        0");
}

}  // namespace
}  // namespace qv::gl
