/*
 * Checks the readers of the revision list and of the loss cost list against files whose bytes are
 * known. Both lists have an index that leads to the first record of a state or family, so the
 * tests cover the index, the records it leads to and what happens when either is of no use. A
 * missing or unsorted revision list must offer nothing rather than fail.
 */
#include "common/revision_records.h"

#include <gmock/gmock.h>

#include "common/layout.h"
#include "support/revision_fixtures.h"
#include "support/test_machine.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr int NewYork = 32;

std::string RecordBytes(std::string_view family, int row, std::string_view id) {
  std::string bytes = Blanks(256);
  PutText(bytes, 1, 2, family);
  PutInt16(bytes, 3, row);
  PutText(bytes, 5, 6, id);
  return bytes;
}

// The header is record 1, so the five after it are numbers 2 to 6. The header's words point to the
// first of each family: 3 for New York, 5 for "CW" and 2 for "++".
std::string ListBytes(int sorted_mark) {
  std::string header(256, '\0');
  PutText(header, 1, 2, "  ");
  PutInt16(header, 3, sorted_mark);
  PutInt16(header, 17 + 2 * NewYork, 3);
  PutInt16(header, 121, 5);
  PutInt16(header, 135, 2);
  std::string liability = RecordBytes("NY", 7, "s01-95");
  // Two dates of three bytes each, as month, day and year: 0x5F is 95 and 0x60 is 96.
  PutText(liability, 23, 6, "\1\2\x5F\3\4\x60");
  // Names are twelve bytes wide from position 47, so the fifth is at 47 + 4 * 12 = 95.
  PutText(liability, 95, 12, "FIFTH.DAT");
  std::string shell = RecordBytes("CW", 0, "QV");
  PutText(shell, 47, 12, "TALVEN31.EXE");
  return header + RecordBytes("++", 0, "") + RecordBytes("NY", 0, "s01-94") + liability + RecordBytes("CW", 0, "QV10") +
         shell;
}

TEST(RevisionFile, IsReadByItsPositions) {
  TestMachine machine;
  machine.WriteFile("C:QVREV", ListBytes(-1));

  EXPECT_THAT(ReadRevisionHeader(machine.Files, "C:").InstalledStates(), ElementsAre(MultiStateIndex, NewYork));
  // The record "QV10" comes first in the family and has no name in it, so the id must match as a
  // whole.
  EXPECT_EQ(FindShellProgramName(machine.Files, "C:"), "TALVEN31.EXE");
  const auto records = ReadRevisionFamily(machine.Files, "C:", "NY");
  ASSERT_THAT(records, ElementsAre(Field(&RevisionRecord::Number, 3), Field(&RevisionRecord::Number, 4)));
  EXPECT_EQ(records[1].DatesOfSlot(2).Current.Text(), "01/02/95");
  EXPECT_EQ(records[1].DatesOfSlot(2).Renewal.Text(), "03/04/96");
  EXPECT_EQ(records[1].DatesOfSlot(6).Current.Text(), "00/00/00");
  EXPECT_EQ(records[1].FileName(NameColumn::SimplifiedDataFile1), "FIFTH.DAT");
  // Number 1 is the header and 7 is past the end, so neither is a revision.
  for (const int number : {-1, 0, 1, 7}) EXPECT_FALSE(ReadRevisionRecord(machine.Files, "C:", number)) << number;
}

TEST(RevisionFile, OffersNothingWhenMissingOrUnsorted) {
  TestMachine machine;
  EXPECT_TRUE(ReadRevisionHeader(machine.Files, "C:").IsSorted());
  EXPECT_THAT(ReadRevisionHeader(machine.Files, "C:").InstalledStates(), IsEmpty());

  machine.WriteFile("C:QVREV", ListBytes(0));
  EXPECT_FALSE(ReadRevisionHeader(machine.Files, "C:").IsSorted());
  EXPECT_THAT(ReadRevisionHeader(machine.Files, "C:").InstalledStates(), IsEmpty());
  EXPECT_FALSE(FindShellProgramName(machine.Files, "C:"));
}

TEST(LossCostFile, FindsAStateThroughTheIndexThatIsSpreadOverFourRecords) {
  TestMachine machine;
  // Given out of order on purpose: Alabama's filing must come before both of New York's, which
  // then are records 7 and 8.
  WriteLossCostFile(machine.Files,
                    "C:", {Filing("NY", "010195", "A"), Filing("AL", "010195", "B"), Filing("NY", "070196", "C")});

  // New York's word is at index bytes 65 and 66: bytes 7 and 8 of record 4.
  const std::string bytes = machine.ReadFile("C:LOSSCOST\\LOSREV");
  EXPECT_EQ(Int16At(bytes, 3 * 32 + 7), 7);
  EXPECT_EQ(TextAt(bytes, 7 * 32 + 1, 20), "NY070196C        LO1");
  const auto records = ReadLossCostRecords(machine.Files, "C:", "NY").value();
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[1].Number, 8);
  EXPECT_EQ(records[1].DateText(), "07/01/96");
  EXPECT_THAT(ReadLossCostRecords(machine.Files, "C:", "TX").value(), IsEmpty());
  // An unknown state gives no list at all, while a known one without filings gives an empty list.
  EXPECT_FALSE(ReadLossCostRecords(machine.Files, "C:", "ZZ"));

  // Record 6, Alabama's only one, ends at byte 6 * 32 = 192, so this cuts off its last byte.
  machine.WriteFile("C:LOSSCOST\\LOSREV", bytes.substr(0, 191));
  EXPECT_FALSE(ReadLossCostRecords(machine.Files, "C:", "AL"));
}

}  // namespace
}  // namespace qv
