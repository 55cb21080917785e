/*
 * Checks how fixed-length records are paged out of a file and which of them a filter lets through.
 * The scanner tests read files on a TestMachine and feed each page's Next back in as the start of
 * the following one. The filter tests need no machine: they hand over record bytes and a record
 * number directly, and the last compares the filter with a plain search built from text helpers.
 */
#include "services/record_scanner.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "support/raw_bytes.h"
#include "support/test_machine.h"

namespace qv {
namespace {

TEST(RecordScanner, PagesThroughAFileOneBufferAtATime) {
  TestMachine machine;
  std::string contents;
  for (int number = 1; number <= 100; ++number) contents += RawBytes(192, ' ', {{1, Word(number)}});
  // The seven trailing bytes are too short for a record of 192, so they must neither appear in a
  // page nor keep the tenth page from reporting the end.
  machine.WriteFile("C:LIST", contents + "cut off");
  int reads = 0;
  machine.Files.Watch([&](FileOperation operation, auto) { reads += operation == FileOperation::Read; });

  RecordScanner scanner(machine.Files, "C:LIST", 192);
  std::string found;
  RecordPage page{.Next = 1};
  for (int number = 1; number <= 10; ++number) {
    page = scanner.ReadMatchingRecords(page.Next, 10);
    EXPECT_EQ(page.Next, number * 10 + 1);
    EXPECT_EQ(page.AtEnd, number == 10);
    for (const std::string& record : page.Records) found += record;
  }
  EXPECT_EQ(found, contents);
  EXPECT_LE(reads, 4);  // 42 records to a buffer, and a look past the end.
  EXPECT_EQ(scanner.ReadMatchingRecords(2, 1).Records.at(0).substr(0, 2), Word(2));
}

TEST(RecordScanner, AFailureIsThePagesError) {
  const TestMachine machine;
  const RecordPage page = RecordScanner(machine.Files, "C:MISSING", 128).ReadMatchingRecords(1, 10);
  EXPECT_EQ(page.Error, DosError::FileNotFound);
  EXPECT_TRUE(page.AtEnd);
}

TEST(RecordFilter, AsksForTheMark) {
  const RecordFilter own(RecordMarks::OwnNumber);
  EXPECT_TRUE(own.Passes(Word(7), 7));
  // The mark holds 16 bits: 32775 is 32768 + 7 and so shares the mark 7. By the same rule 32768
  // gives 0, but a zero mark is refused even then.
  EXPECT_TRUE(own.Passes(Word(7), 32775));
  EXPECT_FALSE(own.Passes(Word(7), 8));
  EXPECT_FALSE(own.Passes(Word(-1), 7));
  EXPECT_FALSE(own.Passes(Word(0), 32768));
  EXPECT_TRUE(RecordFilter(RecordMarks::NotZero).Passes(Word(-1), 7));
}

TEST(RecordFilter, FindsATextAnywhereInItsFieldAndNowhereElse) {
  // Characters that differ only in the case bit, so that near misses abound.
  const std::string alphabet = "aAbB@` 1\x11\xC1\xE1";
  Random random(1);
  const auto text = [&](int length) {
    std::string made;
    while (length-- > 0) made += CharAt(alphabet, 1 + random.Below(11));
    return made;
  };
  for (int trial = 0; trial < 5000; ++trial) {
    const std::string record = text(40);
    // Braced initialisers are evaluated left to right, so with the fixed seed a trial number names
    // the same case on every run.
    const FieldSearch search{1 + random.Below(10), random.Below(30), text(random.Below(4))};
    const bool expected = Contains(ToUpper(Mid(record, search.Position, search.Length)), ToUpper(search.Text));
    ASSERT_EQ(RecordFilter(RecordMarks::Any, {search}).Passes(record, 1), expected) << "trial " << trial;
  }
}

}  // namespace
}  // namespace qv
