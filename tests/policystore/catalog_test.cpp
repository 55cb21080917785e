/*
 * Exercises the catalog file QVDF, its free list QVFREE and its index QVWISO00.NDX, first byte by
 * byte and then through whole searches. A new policy's entry takes a slot from the free list,
 * begins as a placeholder under its storage ID, gets its real columns in an update and gives the
 * slot back when it is removed. The index is optional: a search uses it when it is installed and
 * otherwise scans the entries, and apart from placeholders both ways must give the same list.
 */
#include "policystore/catalog.h"

#include <gmock/gmock.h>

#include <set>

#include "common/layout.h"
#include "common/number_text.h"
#include "common/text.h"
#include "support/faults.h"
#include "support/raw_bytes.h"
#include "support/test_machine.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The name is 33 characters long and an entry keeps 29 of them, so this also tests the cut.
const CatalogColumns Acme{"Acme Hardware and Garden Supplies", "GL-100", "INQ", "NY", "04/01/97", "Trans"};

class CatalogTest : public testing::Test {
 protected:
  void InstallIndex() { machine_.WriteFile("C:QVWISO00.NDX", EmptyIndex(PolicyKeyFields)); }

  std::int32_t Add(const std::string& id, const CatalogColumns& columns = Acme,
                   UsedSlot used = UsedSlot::TakeNextFree) {
    return Catalog(files_, "C:").Add(EntryMode::Copy, {id, 2}, columns, used);
  }

  void SetFreeList(std::initializer_list<int> numbers) {
    std::string bytes = Long(static_cast<int>(numbers.size()));
    for (const int number : numbers) bytes += Long(number);
    machine_.WriteFile("C:QVFREE", bytes);
  }

  // The storage IDs on all pages.
  std::vector<std::string> Search(const PolicyKeys& keys) const {
    std::vector<std::string> ids;
    for (RecordPage page{.Next = 1}; !page.AtEnd;) {
      page = SearchCatalog(files_, "C:", keys, page.Next, 10);
      for (const std::string& record : page.Records) ids.push_back(Mid(record, 78, 5));
    }
    return ids;
  }

  TestMachine machine_;
  FileSystem& files_ = machine_.Files;
};

// The mark tells an entry's state: -1 for a placeholder, here 1, the slot's number, once it has
// real columns, and 0 when it is free.
TEST_F(CatalogTest, BytesOfAnEntryThroughItsLife) {
  const auto entry = [](int mark, const std::string& number, int request) {
    return RawBytes(128, 0,
                    {{1, Word(mark)},
                     {3, "RGN00042.   Acme Hardware and Garden Supp " + number + " INQ NY  04/01/97 00042 Trans "},
                     {95, Word(2)},
                     {121, Long(1) + Word(request)}});
  };
  Catalog catalog(files_, "C:");
  PolicyPlace place{"00042", 2};
  place.Slot = catalog.Add(EntryMode::NewPolicy, place, Acme);
  EXPECT_EQ(machine_.ReadFile("C:QVDF"), entry(-1, "\"00042         ", 0));
  const std::string free_list = machine_.ReadFile("C:QVFREE");
  // A refill lists 256 slots after the count, highest first: 256, 255 and so on down to 1. Taking
  // slot 1 from the end lowers the count to 255 and leaves a 0 in its place.
  EXPECT_EQ(free_list.substr(0, 12), Long(255) + Long(256) + Long(255));
  EXPECT_EQ(free_list.substr(255 * 4), Long(2) + Long(0));

  catalog.SetRequest(1, 5, "Trans");
  catalog.WriteCatalogEntry(EntryMode::Update, place, Acme);
  EXPECT_EQ(machine_.ReadFile("C:QVDF"), entry(1, "GL-100         ", 5));

  CatalogColumns changed = Acme;
  // Acme's name is longer than the stored one and still counts as up to date, so the comparison
  // has to be on the name as cut.
  EXPECT_TRUE(catalog.IsUpToDate(place, changed));
  changed.StatusCode = "I";
  EXPECT_FALSE(catalog.IsUpToDate(place, changed));

  changed = Acme;
  changed.PolicyNumber = "\"00007";
  catalog.WriteCatalogEntry(EntryMode::Copy, place, changed);
  catalog.Remove(1);
  EXPECT_EQ(machine_.ReadFile("C:QVDF"), entry(0, "\"00042         ", 0));
  EXPECT_EQ(Add("00043"), 1);
  catalog.Remove(1, FreedSlot::Blanked);
  EXPECT_EQ(machine_.ReadFile("C:QVDF"), RawBytes(128, ' ', {{1, Word(0)}}));
}

TEST_F(CatalogTest, AnOldEntryIsNumberedByItsMark) {
  for (const char fill : {'\0', ' '}) {
    // With these fills the four slot bytes at 121 read as 0 or 0x20202020, neither a usable slot,
    // so the 9 must come from the mark.
    EXPECT_EQ(Decode<PolicyDirectoryRecord>(RawBytes(128, fill, {{1, Word(9)}})).Place().Slot, 9);
  }
}

TEST_F(CatalogTest, OnlyUsableSlotsAreHandedOut) {
  Add("00001");
  Add("00002");
  // Slots 1 and 2 are in use and the other two numbers are no slots, so all four are passed over.
  SetFreeList({2, 0, 0x20202020, 1});
  EXPECT_EQ(Add("00003"), 3);  // After the list has run dry and been refilled.

  SetFreeList({9, 1});
  // Slot 1 is in use. GoPastEnd answers that with the slot after the last entry, 4, and leaves 9
  // on the list for the next Add.
  EXPECT_EQ(Add("00004", Acme, UsedSlot::GoPastEnd), 4);
  EXPECT_EQ(Add("00005"), 9);

  // Truncate here lengthens the file to 32766 entries. The refill starts behind them at 32767, and
  // 32768 is passed over.
  files_.Open("C:QVDF", OpenMode::Update).Truncate(32766 * 128);
  EXPECT_EQ(Add("00006"), 32767);
  EXPECT_EQ(Add("00007"), 32769);
}

TEST_F(CatalogTest, APlaceholderIsFoundByItsIdButListedOnlyByTheIndex) {
  for (const bool indexed : {false, true}) {
    files_.RemoveMatching("C:*.*");
    EXPECT_FALSE(FindCatalogEntry(files_, "C:", "00042"));
    if (indexed) InstallIndex();
    Catalog catalog(files_, "C:");
    catalog.Add(EntryMode::NewPolicy, {"00042"}, {});
    EXPECT_TRUE(FindCatalogEntry(files_, "C:", "00042"));
    EXPECT_EQ(Search({}).size(), indexed ? 1 : 0);

    files_.Open("C:QVDF", OpenMode::Update).WriteAt(0, Word(0));  // Freed, and still in the index.
    EXPECT_FALSE(FindCatalogEntry(files_, "C:", "00042"));
  }
}

TEST_F(CatalogTest, AFailedSearchIsNeverAShorterList) {
  InstallIndex();
  Add("00042");
  ForEveryFault([&](Fault fault, int nth) {
    // The list is only checked if Search returns, so it may fail with an error but may not leave
    // the entry out.
    return RunWithFault(files_, fault, nth, [&] { EXPECT_THAT(Search({}), ElementsAre("00042")); });
  });
  machine_.WriteFile("C:QVWISO00.NDX", "not an index");
  EXPECT_THAT(Search({.InsuredName = "Acme"}), ElementsAre("00042"));
}

TEST_F(CatalogTest, IndexAndScanAgree) {
  const std::vector<std::string> words = {"Acme", "Birch", "Cobalt", "Dunmore", "Elk", "Fjord", "Gypsum", "Hazel"};
  const std::vector<std::string> states = {"NY", "NJ", "HI", "++"};
  Random random(7);
  const auto any = [&](const auto& list) {
    return list[static_cast<std::size_t>(random.Below(static_cast<int>(list.size())))];
  };
  const auto invented = [&] {
    return CatalogColumns{any(words) + " " + any(words), "GL-" + ZeroPadded(random.Below(900), 3), "Q", any(states),
                          "0" + NumberText(1 + random.Below(9)) + "/15/97"};
  };

  InstallIndex();
  Catalog catalog(files_, "C:");
  std::vector<PolicyPlace> places;
  for (int count = 0; count < 3000; ++count) {
    // Halfway, the file is lengthened to 32000 slots and the free list emptied, so that later
    // entries get slots on both sides of 32768.
    if (count == 1500) {
      files_.Open("C:QVDF", OpenMode::Update).Truncate(32000 * 128);
      SetFreeList({});
    }
    PolicyPlace& place = places.emplace_back(PolicyPlace{ZeroPadded(count, 5)});
    place.Slot = catalog.Add(EntryMode::Update, place, invented());
    // Rewrites an entry under new columns, so its old key has to leave the index.
    if (count % 10 == 3) catalog.WriteCatalogEntry(EntryMode::Update, any(places), invented());
    if (count % 10 == 7) {
      std::swap(places[static_cast<std::size_t>(random.Below(static_cast<int>(places.size())))], places.back());
      catalog.Remove(places.back().Slot);
      places.pop_back();
    }
  }
  ASSERT_GT(catalog.SlotCount(), 33000);
  EXPECT_EQ(Search({}).size(), places.size());

  for (const PolicyKeys& keys : {PolicyKeys{},
                                 {.InsuredName = "cobalt"},
                                 {.InsuredName = "Fj", .State = "nj"},
                                 {.InsuredName = "Elk Hazel"},
                                 {.PolicyNumber = "GL-12"},
                                 {.State = "++", .InceptionDate = "03/15"},
                                 {.StorageId = places.back().StorageId}}) {
    const std::vector<std::string> indexed = Search(keys);
    // Without its index the same search has to scan, and must give the same IDs in the same order.
    files_.Rename("C:QVWISO00.NDX", "C:ASIDE");
    EXPECT_EQ(Search(keys), indexed) << IndexKey(keys);
    EXPECT_THAT(indexed, testing::Not(IsEmpty())) << IndexKey(keys);
    files_.Rename("C:ASIDE", "C:QVWISO00.NDX");
  }
}

TEST_F(CatalogTest, RacingProcessesShareNoSlotAndLoseNoKey) {
  constexpr int Racers = 4;
  constexpr int Each = 300;  // Together past a refill of the free list and into a second group of the index.
  InstallIndex();
  EXPECT_TRUE(RunInProcesses(Racers, [&](int racer) {
    Catalog catalog(files_, "C:");
    for (int count = 0; count < Each; ++count) {
      PolicyPlace place{ZeroPadded(racer * Each + count, 5)};
      // Puts used slots back on the list while the other processes are taking from it.
      if (count % 20 == 0) catalog.Remove(catalog.Add(EntryMode::NewPolicy, {"99999"}, {}));
      place.Slot = catalog.Add(EntryMode::NewPolicy, place, {});
      catalog.WriteCatalogEntry(EntryMode::Update, place, Acme);
    }
  }));
  const std::vector<std::string> found = Search({.InsuredName = "Acme Hardware", .PolicyNumber = "GL-100"});
  // A shared slot or a lost key makes the set of IDs smaller than 4 * 300 = 1200; a key left over
  // from a placeholder makes the second list longer.
  EXPECT_EQ(std::set(found.begin(), found.end()).size(), Racers * Each);
  EXPECT_EQ(Search({}).size(), Racers * Each);
}

TEST_F(CatalogTest, WhateverFailsARenamedPolicyIsStillListed) {
  InstallIndex();
  const PolicyPlace place{"00001", 2, Add("00001", {"A"})};
  const FileContents before = ContentsOf(files_, "C:*.*");
  ForEveryFault([&](Fault fault, int nth) {
    for (const auto& [name, bytes] : before) machine_.WriteFile("C:" + name, bytes);
    const bool struck = RunWithFault(files_, fault, nth,
                                     [&] { Catalog(files_, "C:").WriteCatalogEntry(EntryMode::Update, place, {"Z"}); });
    // The fault may come before or after the entry is rewritten, so the name to look for, A or Z,
    // is read from the entry itself.
    const std::string listed_name = TrimRight(Catalog(files_, "C:").ReadEntry(1).Columns.InsuredName);
    EXPECT_THAT(Search({.InsuredName = listed_name}), ElementsAre("00001"));
    return struck;
  });
}

}  // namespace
}  // namespace qv
