// How the lines of a coverage are read in batches and written back to the line file.
#include <gmock/gmock.h>

#include <vector>

#include "common/layout.h"
#include "common/text.h"
#include "glrating/batches.h"
#include "glrating/progress.h"
#include "support/test_machine.h"

namespace qv::gl {
namespace {

using testing::ElementsAre;

constexpr int HighestLine = 7;

// Seven lines of the premises subline, each in records 2n and 2n + 1, the last two of them a pair.
class Batches : public testing::Test {
 protected:
  static GlSharedState HandedOver(TestMachine& machine) {
    GlSharedState state;
    state.LineFileName = "W:GNY00001";
    state.PolicyIntegers.RecordCount = 1;
    state.PolicyIntegers.HighestLine = HighestLine;
    state.PolicyIntegers.LastBatchRow = BatchRows - 1;
    state.ScreenTables.Pack({});
    machine.WriteFile(state.LineFileName, BlankRecord());
    machine.Received = MakeHandOver(state, machine.Files.Open(state.LineFileName, OpenMode::Random), {});
    return state;
  }

  Batches() {
    run.Screen.Tables.MarkupText(LineAction::Loading) = "Loading";
    for (int number = 1; number <= HighestLine; ++number) {
      run.State.LineIndex[number].Status = LineStatus::FullTerm;
      ClassLine line{.BatchIntegers = {.LineNumber = static_cast<std::int16_t>(number)}};
      LineIntegers& integers = line.BatchIntegers;
      if (number == 6) {
        integers.PairingState = PairingState::Paired;
        integers.Partner = 7;
      }
      if (number == 7) {
        integers.Subline = Subline::Products;
        integers.Partner = 6;
      }
      line.BatchSingles.ClassCode = static_cast<float>(10000 + number);
      line.BatchTexts.Description = "Line " + std::to_string(number);
      run.Lines.WriteLine(line);
    }
  }

  std::string Record(int number) const {
    return machine.ReadFile(state.LineFileName)
        .substr(static_cast<std::size_t>(number - 1) * LineRecordSize, LineRecordSize);
  }

  TestMachine machine;
  const GlSharedState state = HandedOver(machine);
  RatingRun run{machine, NewYork};
};

TEST_F(Batches, KeepAPairTogetherAndListEveryLineRead) {
  std::vector<std::vector<int>> numbers;
  std::vector<std::string> rows;
  ForEachBatch(
      run, [](LineStatus) { return true; }, Progress::Shown,
      [&](Batch batch) {
        numbers.emplace_back();
        for (const ClassLine& line : batch) numbers.back().push_back(line.BatchIntegers.LineNumber);
        rows.push_back(machine.ScreenRow(10));
        rows.push_back(machine.ScreenRow(20));
      });

  // The first of the pair falls in the last row, and waits for the next batch; but it was read, and is listed. Under
  // the heading of rows 8 and 9, line n of a batch is listed on row 8 + 2n: the action, the line number from column
  // 10 and the class code from column 14, each with the blank of its sign, and the description from column 22.
  EXPECT_THAT(numbers, ElementsAre(ElementsAre(1, 2, 3, 4, 5), ElementsAre(6, 7)));
  EXPECT_THAT(rows, ElementsAre("Loading   1   10001  Line 1", "Loading   6   10006  Line 6",
                                "Loading   6   10006  Line 6", ""));
}

TEST_F(Batches, ADeletedLineIsBlankedAndItsPartnerLeftUnpaired) {
  // Each line took the next two record numbers, its line record first.
  EXPECT_EQ(run.State.PolicyIntegers.RecordCount, 1 + 2 * HighestLine);
  EXPECT_EQ(Int16At(Record(14), 3), 7);
  EXPECT_EQ(Int16At(Record(15), 3), 7);

  run.Lines.DeleteLine(7, {}, PairingState::Broken);

  // Code 0 in positions 1-2, and blanks after.
  const std::string free = std::string(2, '\0') + std::string(LineRecordSize - 2, ' ');
  EXPECT_EQ(Record(14), free);
  EXPECT_EQ(Record(15), free);
  EXPECT_EQ(run.State.LineIndex[7], LineIndexRow{});
  // The premises line at record 12: pairing state 2 at 59-60, no partner at 61-62.
  EXPECT_EQ(Int16At(Record(12), 59), 2);
  EXPECT_EQ(Int16At(Record(12), 61), 0);
}

}  // namespace
}  // namespace qv::gl
