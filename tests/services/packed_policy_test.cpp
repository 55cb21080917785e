/*
 * Tests packing a policy's loose files into its one RGN file, unpacking them again and copying a
 * policy under another ID. Small builders make the record files and raw members, so expected files
 * can be compared byte for byte. The fixture keeps the policy on C: and copies to W:. Most checks
 * compare the whole content of C:, which also catches stray work files. Fault runs and a watch on
 * file operations show that a policy survives an interruption at any step tried.
 */
#include "services/packed_policy.h"

#include <gmock/gmock.h>

#include <set>

#include "services/policy_files.h"
#include "support/faults.h"
#include "support/raw_bytes.h"
#include "support/test_machine.h"

namespace qv {
namespace {

std::string Record(int type, std::size_t length, char fill) { return RawBytes(length, fill, {{1, Word(type)}}); }

// Two records of 128 bytes. Offset 85 holds a quote and the policy number, and the byte at offset
// 124 tells the forms apart: 2 in a loose policy file, 1 in a packed one.
std::string PolicyFile(char mark, const std::string& id = "12345") {
  return FirstRecord(18000, "RGN" + id, 128, 2).replace(85, 6, '"' + id).replace(124, 1, 1, mark) +
         Record(18100, 128, 'p');
}

std::string LineFile(const std::string& id = "12345") {
  return FirstRecord(7000, "GNY" + id, 640, 2) + Record(7100, 640, 'g');
}

// A raw member carries a file as it is. Its header holds the type, an 11-character name without
// the dot, the content's size and the header's own size, which ends at byte 19. The header is
// stretched until header and content fill whole 128-byte records: 100 bytes take a header of 28,
// 109 take 19, and 110 take 146, as 129 bytes would spill into a second record.
std::string RawMember(const std::string& name, int header_size, const std::string& contents) {
  return RawBytes(
             static_cast<std::size_t>(header_size), 0,
             {{1, Word(31000)}, {3, name}, {14, Long(static_cast<int>(contents.size()))}, {18, Word(header_size)}}) +
         contents;
}

class PackedPolicyTest : public testing::Test {
 protected:
  void Store(const FileContents& contents) {
    for (const auto& [name, bytes] : contents) machine_.WriteFile("C:" + name, bytes);
  }
  FileContents Stored() const { return ContentsOf(files_, "C:*.*"); }
  PackResult Copy(std::string_view target = "RGN00007.") {
    return CopyPolicyFiles(files_, "12345", target, "C:", "W:");
  }
  PackResult Unpack() { return UnpackPolicyFiles(files_, "12345", "C:"); }

  TestMachine machine_;
  FileSystem& files_ = machine_.Files;
  const FileContents loose_{{"RGN12345", PolicyFile(2)}, {"GNY12345", LineFile()}, {"_AB12345.XYZ", "form"}};
};

TEST_F(PackedPolicyTest, BytesOfARenumberedCopy) {
  // Records of type 0 are dropped from the copy, and the policy's record count goes from 3 back to
  // 2. The empty file, the .TMP file and the file of policy 12346 must not appear in it.
  Store({{"RGN12345", PolicyFile(2).replace(15, 2, Word(3)).replace(121, 1, "1") + Record(0, 128, 's')},
         {"GNY12345", LineFile().insert(640, Record(0, 640, 'd'))},
         {"_AB12345.XYZ", std::string(100, 'a')},
         {"_CD12345", std::string(109, 'c')},
         {"_EF12345.X", std::string(110, 'e')},
         {"FGN12345", ""},
         {"FGN12345.TMP", "work"},
         {"GNY12346", LineFile("12346")}});
  const std::string expected =
      PolicyFile(1, "00007") + LineFile("00007") + RawMember("_AB00007XYZ", 28, std::string(100, 'a')) +
      RawMember("_CD00007   ", 19, std::string(109, 'c')) + RawMember("_EF00007X  ", 146, std::string(110, 'e'));
  ASSERT_EQ(Copy(), PackResult::Done);
  EXPECT_EQ(machine_.ReadFile("W:RGN00007"), expected);

  // Copied again in its packed form, as a work copy: the members get the ID and the policy number stays.
  ASSERT_EQ(CopyPolicyFiles(files_, "00007", "00008.TMP", "W:", "W:"), PackResult::Done);
  const std::string again = machine_.ReadFile("W:00008.TMP");
  EXPECT_EQ(again.size(), expected.size());
  EXPECT_EQ(again.substr(85, 6), "\"00007");
  // The first raw member follows 256 bytes of policy records and 1280 of line records; its name
  // comes after the two-byte type.
  EXPECT_EQ(again.substr(256 + 1280 + 2, 11), "_AB00008XYZ");
}

// Each added file breaks one trait of a plain record file, such as a header naming its own file,
// whole records or a matching record type. Rebuilding it from records could change it, so the
// round trip has to return every byte.
TEST_F(PackedPolicyTest, FilesThatAreNotPlainRecordFilesComeBackUnharmed) {
  FileContents contents = loose_;
  contents["GNY12345.BAK"] = LineFile().replace(700, 3, "old");
  contents["RGN12345.BAK"] = PolicyFile(2);
  contents["TXT12345"] = std::string(60, '\0') + "no first record";
  contents["ONY12345"] = LineFile();  // Its header names another file.
  contents["CUT12345"] = FirstRecord(5000, "CUT12345", 64, 2) + "half";
  contents["LOW12345"] = FirstRecord(5000, "LOW12345", 20, 2) + Record(5100, 20, 'x');
  contents["TWO12345"] = FirstRecord(5000, "TWO12345", 64, 2) + Record(6000, 64, 'x');
  Store(contents);

  ASSERT_EQ(PackPolicyInPlace(files_, "12345", "C:"), PackResult::Done);
  EXPECT_THAT(files_.ListFiles("C:"), testing::ElementsAre("RGN12345"));
  EXPECT_TRUE(IsPackedPolicy(files_, "12345", "C:"));
  ASSERT_EQ(Unpack(), PackResult::Done);
  EXPECT_EQ(Stored(), contents);
  EXPECT_FALSE(IsPackedPolicy(files_, "12345", "C:"));
}

TEST_F(PackedPolicyTest, APackedMemberTakesPrecedenceOverALooseFile) {
  Store({{"RGN12345", PolicyFile(1) + LineFile()}, {"GNY12345", "stale"}});
  ASSERT_EQ(Copy(), PackResult::Done);
  EXPECT_EQ(machine_.ReadFile("W:RGN00007"), PolicyFile(1, "00007") + LineFile("00007"));
}

// Each case spoils one thing in a packed file that is otherwise sound. Member names become file
// names when unpacked, so a path or drive in one must be refused. The raw header's limits are 19
// and 146: 147 would be a whole record more than needed. Comparing all of C: shows that nothing
// was unpacked before the damage was found.
TEST_F(PackedPolicyTest, ADamagedFileIsRefusedAndLeftAsItIs) {
  const std::string sound = PolicyFile(1) + LineFile();
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"no policy first", LineFile()},
      {"policy records of another length", FirstRecord(18000, "RGN12345", 256, 1)},
      {"cut inside a record", sound.substr(0, sound.size() - 1)},
      {"cut inside a first record", sound + Word(5000)},
      {"one stray byte", sound + "x"},
      {"record length 0", sound + FirstRecord(5000, "EGN12345", 64, 1).replace(13, 2, Word(0))},
      {"prefix leaves the directory", sound + FirstRecord(5000, "../12345", 64, 1)},
      {"prefix names a drive", sound + FirstRecord(5000, "W:A12345", 64, 1)},
      {"extension leaves the directory", sound + RawMember("_AB12345\\..", 19, "x")},
      {"second policy file", sound + RawMember("RGN12345", 19, "x")},
      {"raw header too long", sound + RawMember("_AB12345", 147, "x")},
      {"raw header too short", sound + RawMember("_AB12345", 19, "x").replace(17, 2, Word(18))},
      {"negative size", sound + RawMember("_AB12345", 19, "x").replace(13, 4, Long(-1))},
      {"raw member cut off", sound + RawMember("_AB12345", 19, "x").replace(13, 4, Long(0x7FFFFFFF))},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    Store({{"RGN12345", bytes}});
    EXPECT_EQ(Unpack(), PackResult::NotAPolicy);
    EXPECT_EQ(PackPolicyInPlace(files_, "12345", "C:"), PackResult::NotAPolicy);
    EXPECT_EQ(Stored(), (FileContents{{"RGN12345", bytes}}));
  }
}

TEST_F(PackedPolicyTest, EveryFailureOfACopyOrAnUnpackIsReported) {
  for (const bool copying : {true, false}) {
    for (int nth = 1;; ++nth) {
      // An unpack changes C:, so each round starts from a fresh packed policy.
      files_.RemoveMatching("C:*.*");
      Store({{"RGN12345", PolicyFile(1) + LineFile()}, {"_AB12345.XYZ", "form"}});
      // Starts as Done, so a failure that goes unreported fails the check below.
      PackResult result = PackResult::Done;
      if (!RunWithFault(files_, Fault::IoError, nth, [&] { result = copying ? Copy() : Unpack(); })) break;
      EXPECT_NE(result, PackResult::Done) << (copying ? "copy " : "unpack ") << nth;
    }
  }
  RunWithFault(files_, Fault::DiskFull, 4, [&] { EXPECT_NE(Copy(), PackResult::Done); });
}

// A fault may leave the policy loose, packed or partway between. One more unpack, now without a
// fault, must finish with Done from each of these states and restore the same files, which also
// means that unpacking a loose policy is no error.
TEST_F(PackedPolicyTest, WhateverFailsThePolicyStaysWhole) {
  ForEveryFault([&](Fault fault, int nth) {
    files_.RemoveMatching("C:*.*");
    Store(loose_);
    const bool struck = RunWithFault(files_, fault, nth, [&] {
      PackPolicyInPlace(files_, "12345", "C:");
      static_cast<void>(Unpack());
    });
    EXPECT_EQ(Unpack(), PackResult::Done);
    EXPECT_EQ(Stored(), loose_);
    return struck;
  });
}

TEST_F(PackedPolicyTest, AReplacementIsOnDiskBeforeItTakesOver) {
  Store(loose_);
  // Names written but not yet synced. A rename or removal while one is listed could, after a power
  // loss, leave neither the old data nor the new. The files are stored before the watch begins, so
  // their own writes do not count.
  std::set<std::string> unsynced;
  files_.Watch([&](FileOperation operation, std::string_view name) {
    if (operation == FileOperation::Write) unsynced.emplace(name);
    if (operation == FileOperation::Sync) unsynced.erase(std::string(name));
    if (operation == FileOperation::Rename || operation == FileOperation::Remove) {
      EXPECT_THAT(unsynced, testing::IsEmpty());
    }
  });
  EXPECT_EQ(PackPolicyInPlace(files_, "12345", "C:"), PackResult::Done);
  EXPECT_EQ(Unpack(), PackResult::Done);
}

// With an empty or blank ID, a three-letter prefix alone would be a file name, and QVP and RGN are
// there to be hit by it. The IDs with ? and * would match RGN12345 as patterns. Both calls must
// refuse all four and leave the files alone.
TEST_F(PackedPolicyTest, OnlyAStorageIdNamesFiles) {
  const FileContents others{{"QVP", "hand-off"}, {"RGN", PolicyFile(2)}, {"RGN12345", PolicyFile(2)}};
  Store(others);
  for (const char* id : {"", "     ", "1234?", "*"}) {
    EXPECT_NE(DeletePolicyFiles(files_, "C:", id), DosError::None);
    EXPECT_NE(PackPolicyInPlace(files_, id, "C:"), PackResult::Done);
  }
  EXPECT_EQ(Stored(), others);
}

}  // namespace
}  // namespace qv
