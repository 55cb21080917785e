/*
 * Checks the search index down to its bytes, then its searches, refusals, failed writes and
 * locking between machines. The file is a 128-byte header followed by groups of 186 blocks. A
 * block has one bit for each of 1024 entries; block 0 marks the active ones and the rest stand for
 * slices of the key. Adding sets an entry's bit in the blocks its key selects, and a search looks
 * for entries whose bits are set in them. The fixture starts each test with one empty group.
 */
#include "services/index_file.h"

#include <gmock/gmock.h>

#include <future>

#include "services/index_search.h"
#include "support/faults.h"
#include "support/raw_bytes.h"
#include "support/test_machine.h"

namespace qv {
namespace {

using testing::HasSubstr;

constexpr std::size_t GroupSize = 186 * 128;
const std::string Index = "C:QVWISO00.NDX";

// The fourth word is the number of keys, 5. Each key then takes four words: where its field starts
// in the key text, the field's length, its first block and its number of slices. The last key has
// 37 slices from block 149, so it ends at block 185, the last of the group.
std::string Header(int groups) {
  std::string header = Word(groups);
  for (const int word : {185, 0, 5, 15, 29, 1, 37, 45, 15, 38, 37, 65, 2, 75, 37, 69, 8, 112, 37, 78, 5, 149, 37}) {
    header += Word(word);
  }
  return RawBytes(128, 0, {{1, header}});
}

// A group in which these blocks hold this first byte.
std::string Group(char bits, std::initializer_list<std::size_t> blocks) {
  std::string group(GroupSize, '\0');
  for (const std::size_t block : blocks) group[block * 128] = bits;
  return group;
}

class IndexFileTest : public testing::Test {
 protected:
  IndexFileTest() { machine_.WriteFile(Index, Header(1) + Group(0, {})); }

  IndexStatus Add(std::int32_t entry, const PolicyKeys& keys) { return IDXADD(files_, entry, Index, IndexKey(keys)); }
  Candidates Find(const PolicyKeys& keys, int group = 1) { return IDXFIND(files_, Index, IndexKey(keys), group); }

  TestMachine machine_;
  FileSystem& files_ = machine_.Files;
};

TEST_F(IndexFileTest, BytesOfEntriesAddedRekeyedAndDeleted) {
  EXPECT_EQ(EmptyIndex(PolicyKeyFields), machine_.ReadFile(Index));

  // "A" (65) begins a word: (30 * 65 - 1) % 37 + 1 = 26, and with 871 and 25260 in place of 30, 5 and 25. "B" (66) is
  // second: 19 and 25. "0" (55) begins a new word: 22, 27 and 24. The state's slices start at block 75.
  EXPECT_EQ(Add(2, {.InsuredName = "ab0"}), IndexStatus::Done);
  // Entry 1025 is the first of the second group, as 1024 fit in one. Adding it must append that
  // group and raise the header's count to 2. Bits run from the high end: 0x80 here, 0x40 for entry
  // 2.
  EXPECT_EQ(Add(1025, {.State = "AB"}), IndexStatus::Done);
  const std::string second_group = Group('\x80', {0, 74 + 5, 74 + 19, 74 + 25, 74 + 26});
  EXPECT_EQ(machine_.ReadFile(Index), Header(2) + Group('\x40', {0, 5, 19, 22, 24, 25, 26, 27}) + second_group);

  // Rekeying to "A" keeps blocks 5, 25 and 26 and clears 19, 22, 24 and 27, while the bit in block
  // 0 stays. Deleting clears that too, but the file keeps its two groups.
  EXPECT_EQ(KeepOnlyKey(files_, 2, Index, IndexKey({.InsuredName = "A"})), IndexStatus::Done);
  EXPECT_EQ(machine_.ReadFile(Index), Header(2) + Group('\x40', {0, 5, 25, 26}) + second_group);

  EXPECT_EQ(Idxdelete(files_, 2, Index), IndexStatus::Done);
  EXPECT_EQ(machine_.ReadFile(Index), Header(2) + Group(0, {}) + second_group);
}

// Entry 2060 is the twelfth of group 3 (2060 - 2048), so a search for it has to pass over group 2,
// which is empty. From takes a position or an entry number and returns the next candidate's entry
// number, or 0. An empty key matches every active entry.
TEST_F(IndexFileTest, FindsTheFirstGroupWithACandidate) {
  Add(7, {.InsuredName = "Zenith"});
  Add(2060, {.InsuredName = "Acme Hardware"});
  EXPECT_EQ(Find({}).From(1), 7);
  EXPECT_EQ(Find({.InsuredName = "hard"}).Group, 3);
  EXPECT_EQ(Find({.InsuredName = "hard"}).From(12), 2060);
  EXPECT_EQ(Find({.InsuredName = "hard"}).From(2061), 0);
  EXPECT_EQ(Find({}, 4).Group, 0);
}

TEST_F(IndexFileTest, SaysWhyAnEntryCannotBeTouched) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(Idxdelete(files_, 3, Index), IndexStatus::NotActive);
  EXPECT_EQ(Idxdelete(files_, 1025, Index), IndexStatus::NoSuchEntry);
  EXPECT_EQ(Add(0, {}), IndexStatus::NoSuchEntry);
  EXPECT_EQ(Idxdelete(files_, 1, "C:MISSING.NDX"), IndexStatus::OpenFailed);
  const std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_THAT(messages, HasSubstr("Storage ID Not Active - Idxdelete: "));
  EXPECT_THAT(messages, HasSubstr("Unable To Open Index File - Idxdel: "));
  EXPECT_FALSE(files_.Exists("C:MISSING.NDX"));
}

TEST_F(IndexFileTest, RefusesADamagedIndexAndLeavesIt) {
  // The position counts from 1, as in the header's layout, and two bytes are overwritten so that
  // the length stays the same.
  const auto with = [](std::size_t position, int word) {
    return Header(1).replace(position - 1, 2, Word(word)) + Group(0, {});
  };
  const std::pair<std::string, IndexStatus> cases[] = {
      {Header(1).substr(0, 40), IndexStatus::OpenFailed},
      {with(7, 0), IndexStatus::OpenFailed},     // No keys.
      {with(7, 11), IndexStatus::OpenFailed},    // Too many.
      {with(9, 101), IndexStatus::OpenFailed},   // A field that ends past the key.
      {with(13, 150), IndexStatus::OpenFailed},  // Slices that end past the group.
      {with(15, 0), IndexStatus::OpenFailed},    // No slices.
      {Header(1) + "cut off", IndexStatus::ReadFailed},
  };
  for (const auto& [bytes, status] : cases) {
    machine_.WriteFile(Index, bytes);
    EXPECT_EQ(Add(1, {.InsuredName = "A"}), status);
    EXPECT_EQ(Find({}).Status, status);
    EXPECT_EQ(machine_.ReadFile(Index), bytes);
  }
}

TEST_F(IndexFileTest, AFailedAddIsReportedAndHarmsNoOtherEntry) {
  Add(1, {.InsuredName = "A"});
  const std::string before = machine_.ReadFile(Index);
  // Moves the I/O error one operation further each round until a run ends without meeting it. Both
  // entries share the key "A", so their bits lie in the same bytes, and a failed add must not cost
  // entry 1 its own.
  for (int nth = 1;; ++nth) {
    machine_.WriteFile(Index, before);
    IndexStatus status = IndexStatus::Done;
    if (!RunWithFault(files_, Fault::IoError, nth, [&] { status = Add(2, {.InsuredName = "A"}); })) break;
    EXPECT_NE(status, IndexStatus::Done) << nth;
    EXPECT_EQ(Find({.InsuredName = "A"}).From(1), 1) << nth;
  }
}

TEST_F(IndexFileTest, ASearchWaitsForABlockThatAnotherMachineHolds) {
  Add(1, {.InsuredName = "A"});
  File other = files_.Open(Index, OpenMode::Update);
  // Block 5 is one of the three that "A" selects; it lies after the header and blocks 0 to 4.
  other.LockRegion(128 + 5 * 128, 128);
  // The async policy is required: a deferred search would not start by itself, and the wait below
  // would report deferred instead of timeout.
  auto search = std::async(std::launch::async, [&] { return Find({.InsuredName = "A"}); });
  EXPECT_EQ(search.wait_for(std::chrono::milliseconds(30)), std::future_status::timeout);
  other.Close();
  EXPECT_EQ(search.get().From(1), 1);
}

}  // namespace
}  // namespace qv
