/*
 * Checks that one Layout method serves to decode a record, to encode it and to find where a field
 * lies. Small records made up here stand for the real ones and leave gaps on purpose, so that
 * undescribed bytes can be followed. The last test reads comma-separated text through TextInput.
 */
#include "common/layout.h"

#include <gmock/gmock.h>

#include <array>

#include "common/text_input.h"
#include "support/run_errors.h"

namespace qv {
namespace {

using namespace std::string_literals;

struct Pair {
  int First = 0;
  int Second = 0;

  void Layout(auto& record) {
    record.Byte(1, First);
    record.Byte(2, Second);
  }
};

// Bytes 13 and 16 belong to no field. The pairs start at 14 and 17, and the second ends at 18,
// which is the Size.
struct Sample {
  static constexpr int Size = 18;
  int Count = 0;
  std::string Name;
  float Rate = 0;
  FlagWord Marks;
  std::array<Pair, 2> Pairs;

  void Layout(auto& record) {
    record.Int16(1, Count);
    record.Text(3, 4, Name);
    record.Single(7, Rate);
    record.Flags(11, Marks);
    record.Parts(14, 3, Pairs);
  }
};

// Other is left out of Layout, so looking for its place must fail.
struct PartlyDescribed {
  int Described = 0;
  int Other = 0;

  void Layout(auto& record) { record.Int16(1, Described); }
};

TEST(Layout, ReadsAndWritesFromOneDescriptionAndKeepsUnknownBytes) {
  const std::string stored =
      "\xFE\xFF"
      "Ab  "
      "\0\0\xC0\x3F"
      "\x01\x80"
      "?"
      "\x01\x02?\x03\xFF"s;
  auto sample = Decode<Sample>(stored);
  EXPECT_EQ(sample.Count, -2);
  EXPECT_EQ(sample.Name, "Ab  ");
  EXPECT_EQ(sample.Rate, 1.5F);
  EXPECT_EQ(sample.Marks, (FlagWord{0, 15}));
  EXPECT_EQ(sample.Pairs[1].Second, 255);

  sample.Name = "Longer";
  // The name is cut to its four bytes. Both question marks survive because the encoding starts
  // from the stored bytes.
  EXPECT_EQ(EncodeOver(stored, sample), std::string(stored).replace(2, 4, "Long"));
}

TEST(Layout, RefusesWhatDoesNotFit) {
  // One byte less than Size.
  EXPECT_EQ(ErrorOf([] { Decode<Sample>(std::string(17, ' ')); }), 9);
  EXPECT_EQ(ErrorOf([] { Encode(Sample{.Count = 32768}); }), 6);
  EXPECT_EQ(ErrorOf([] { Encode(Sample{.Rate = std::numeric_limits<float>::infinity()}); }), 6);
}

TEST(Layout, FindsWhereItsDescriptionPutsAField) {
  EXPECT_EQ(PlaceOf<Sample>([](auto& sample) -> auto& { return sample.Name; }), (FieldPlace{3, 4}));
  EXPECT_EQ(PlaceOf<Sample>([](auto& sample) -> auto& { return sample.Marks; }), (FieldPlace{11, 2}));
  // The second pair starts at 14 + 3, and its second byte follows its first.
  EXPECT_EQ(PlaceOf<Sample>([](auto& sample) -> auto& { return sample.Pairs[1].Second; }), (FieldPlace{18, 1}));
  EXPECT_EQ(ErrorOf([] { PlaceOf<PartlyDescribed>([](auto& record) -> auto& { return record.Other; }); }), 9);
}

TEST(TextInput, ReadsItemsAndEmptyLinesUpToTheEndOfFileCode) {
  // Quotes protect a comma, an empty line counts as an empty item, and nothing after the code 1A
  // is read.
  TextInput input("one, two \r\n\r\n\"a,b\" ,c\nwhole, line\r\n\x1a hidden");
  for (const char* item : {"one", "two", "", "a,b", "c"}) EXPECT_EQ(input.ReadItem(), item);
  EXPECT_EQ(input.ReadLine(), "whole, line");
  EXPECT_TRUE(input.AtEnd());
  EXPECT_EQ(ErrorOf([&] { input.ReadLine(); }), 62);
}

}  // namespace
}  // namespace qv
