/*
 * Checks file, drive and text-comparison calls, the disk prompt and the calls to resident programs
 * by their results and by what they leave behind. The file and disk tests prepare a TestMachine,
 * make the call, then look at files, paths, keys or screen text. The resident tests hand one fake
 * object to the calls, which records what it is sent, and compare those records with literal byte
 * layouts. Positions in RawBytes count from 1, while indexes into the recorded blocks count from
 * 0.
 */
#include "services/dos_calls.h"

#include <gmock/gmock.h>

#include "services/drive_test.h"
#include "services/resident_calls.h"
#include "support/faults.h"
#include "support/raw_bytes.h"
#include "support/test_machine.h"

namespace qv {
namespace {

using testing::HasSubstr;

// Setting attributes reports success for both names, but read-only stays only on QVINST; QVDF
// reads back as 0. The shareable bit is not reported for either. A second forced delete must say
// FileNotFound, so callers can tell a removed file from one that was not there.
TEST(DosCalls, ReadOnlyFilesCanBeDeletedAndTheCatalogNeverIsOne) {
  TestMachine machine;
  const FileSystem& files = machine.Files;
  for (const char* name : {"C:QVINST", "C:QVDF"}) {
    machine.WriteFile(name, "x");
    EXPECT_EQ(SetFileAttr(files, name, ReadOnlyAttribute | ShareableAttribute), DosError::None);
  }
  EXPECT_EQ(GetFileAttr(files, "C:QVINST"), ReadOnlyAttribute);
  EXPECT_EQ(GetFileAttr(files, "C:QVDF"), 0);

  EXPECT_EQ(DeleteFileForce(files, "C:QVINST"), DosError::None);
  EXPECT_EQ(DeleteFileForce(files, "C:QVINST"), DosError::FileNotFound);
  EXPECT_EQ(GetFileAttr(files, "C:QVINST"), NoAttributes);
}

// The name must be ended by a blank: LOSSCOST exists, yet without the blank the answer is
// NotTerminated. Text after the first blank is ignored. The full path at the end shows that the
// successful call really moved the current directory.
TEST(DosCalls, ADirectoryNameEndsAtItsBlank) {
  TestMachine machine;
  ASSERT_EQ(MakeDir(machine.Files, "LOSSCOST"), DosError::None);
  EXPECT_EQ(ChangeDirAsm(machine.Files, "LOSSCOST"), DirectoryChange::NotTerminated);
  EXPECT_EQ(ChangeDirAsm(machine.Files, "MISSING "), DirectoryChange::Refused);
  EXPECT_EQ(ChangeDirAsm(machine.Files, "LOSSCOST rest"), DirectoryChange::Done);
  EXPECT_EQ(machine.Files.FullPath("X"), R"(C:\LOSSCOST\X)");
}

TEST(DosCalls, ACopyIsWholeOrReported) {
  // 8192 bytes with a different last one, so a copy that loses or repeats its tail cannot compare
  // equal.
  const std::string contents = std::string(8191, 'a') + 'z';
  ForEveryFault([&](Fault fault, int nth) {
    TestMachine machine;
    machine.WriteFile("C:A", contents);
    // Starts as a failure, so a run that is cut short before the assignment does not count as a
    // finished copy.
    FileCopy result = FileCopy::WriteFailed;
    const bool struck =
        RunWithFault(machine.Files, fault, nth, [&] { result = CopyFileAsm(machine.Files, "C:A ", "W:B "); });
    // An I/O error must show in the result exactly when it struck. For other faults only the
    // weaker rule holds: a copy that reports Done has to be complete.
    if (fault == Fault::IoError) {
      EXPECT_EQ(result == FileCopy::Done, !struck);
    }
    if (result == FileCopy::Done) {
      EXPECT_EQ(machine.ReadFile("W:B"), contents);
    }
    return struck;
  });
}

TEST(DosCalls, Drives) {
  TestMachine machine;
  EXPECT_GT(GetFreeSpace(machine.Files, "w:"), 0);
  EXPECT_EQ(GetFreeSpace(machine.Files, "Q:"), 0);
  EXPECT_TRUE(IsNetworkDrive(machine, "W:"));  // Though on a local disk: other desks of the machine reach it.
}

// The result is -1, 0 or 1, and a text that is a prefix of the other sorts first. "Z" against "a"
// gives 1 only because case is folded; the raw codes, 90 and 97, would give -1. Byte 0x82 sorts
// below a blank, as it does when signed: -126 against 32.
TEST(DosCalls, CompareNoCase) {
  EXPECT_EQ(CompareNoCase("Acme", "aCME"), 0);
  EXPECT_EQ(CompareNoCase("ac", "ACME"), -1);
  EXPECT_EQ(CompareNoCase("Z", "a"), 1);
  EXPECT_EQ(CompareNoCase("\x82", " "), -1);
}

TEST(DriveTest, SaysWhatIsWrongAndWaitsForReturn) {
  TestMachine machine;
  const Screen screen(machine, Edition::Oldest);
  EXPECT_TRUE(CheckDiskReady(machine.Files, screen, "W:"));

  // Each failing check uses up one Return. The x and y before the first are read and dropped, so
  // other keys do not end the wait.
  machine.Type("xy" + Return + Return);
  EXPECT_FALSE(CheckDiskReady(machine.Files, screen, "A:"));
  EXPECT_FALSE(CheckDiskReady(machine.Files, screen, R"(W:\OLD\)"));
  EXPECT_TRUE(machine.AllKeysRead());
  EXPECT_THAT(machine.ScreenText(), HasSubstr("\nDisk drive A: is not ready.\n\nPress RETURN to continue\n"));
  EXPECT_THAT(machine.ScreenText(), HasSubstr(R"(Disk drive W:\OLD\ is invalid.  Error Code 76)"));
}

struct FakeResidents : KeyRecorder, FileDriver, PrintCapture {
  void Serve() override {}
  void Leave() override { Left = true; }
  void Serve(FileDriverRequest& request) override {
    // Copied before the reply is written into the same request, so tests can compare what was sent
    // apart from what was answered.
    Request = request;
    request.Texts[0][1] = '\0';
    request.Texts[1].replace(0, 5, "reply");
    request.Block[55] = 7;
  }
  void SetJobFlags(std::string_view flags) override { JobFlags = flags; }
  bool Capture(int operation) override { return operation == 0; }

  Residents All() { return {this, this, this}; }

  bool Left = false;
  FileDriverRequest Request;
  std::string JobFlags;
};

// Six characters are kept, so the seventh is dropped. A shorter command overwrites only its own
// length: "AB" over "00CW1 " leaves "ABCW1 ".
TEST(ResidentCalls, KeyRecorderTakesSixCharacters) {
  FakeResidents fake;
  SendKeyRecorderCommand(fake.All(), "00CW1  ");
  SendKeyRecorderCommand(fake.All(), "AB");
  EXPECT_EQ(std::string(fake.Command.data(), 6), "ABCW1 ");
  EXPECT_FALSE(fake.Left);
  SendKeyRecorderCommand(fake.All(), "GETOUT!");
  EXPECT_TRUE(fake.Left);
}

TEST(ResidentCalls, FileDriverIsKnownByItsSignature) {
  FakeResidents fake;
  EXPECT_TRUE(UnloadFileDriver(fake.All()));
  // The explicit length is needed because the text holds zero bytes; without it the string would
  // end after the first character.
  EXPECT_EQ(fake.Request.Texts[0], std::string("\x0C\0\0", 3));
  fake.FileDriver::Signature = "OTHER";
  EXPECT_FALSE(UnloadFileDriver(fake.All()));
  EXPECT_FALSE(UnloadFileDriver({}));
}

// Words go out low byte first, so 0x0102 becomes 02 01 at positions 22 and 23. The last word is
// sent as 9 at position 56, which is Block[55]; the fake puts 7 there, and the call must bring it
// back in Words[4]. The last two command characters are replaced in the request only, and the
// caller's "ab" survives.
TEST(ResidentCalls, FileDriverQueryIsAnsweredThroughTheReplyBuffer) {
  FakeResidents fake;
  FileDriverCall call{
      .Command = "\x03?????ab", .Subject = '\x05', .Characters = {'N'}, .Words = {0x0102, 6, 7, 8, 9}, .Bytes = {4, 5}};
  CallFileDriver(fake.All(), call);

  EXPECT_EQ(std::string(fake.Request.Block.data(), 60),
            RawBytes(60, 0, {{21, "\x05\x02\x01\x04\x05\x06"}, {40, "N"}, {42, Word(7) + Word(8)}, {56, Word(9)}}));
  EXPECT_EQ(fake.Request.Texts[0].substr(6), Word(0x1400));
  EXPECT_EQ(call.Command.substr(6), "ab");
  EXPECT_EQ(call.Reply, RawBytes(108, 0, {{1, "reply"}}));
  EXPECT_EQ(call.Words[4], 7);
}

// The job name sits at position 8, padded with blanks to twelve characters. The fake accepts only
// operation 0, which lets the test see both a true and a false answer.
TEST(ResidentCalls, PrintCaptureNamesItsJob) {
  FakeResidents fake;
  EXPECT_TRUE(NetworkPrintCapture(fake.All(), {0x102, 0, 3}, "00042", CaptureOperation::Start));
  EXPECT_EQ(fake.JobFlags, RawBytes(25, 0, {{2, "\xA0\x08\x02\x03"}, {8, "00042       "}, {25, "\x01"}}));
  EXPECT_FALSE(NetworkPrintCapture(fake.All(), {}, "", CaptureOperation::End));
}

}  // namespace
}  // namespace qv
