/*
 * Checks the DOS view of files that is laid over host folders, one folder for each drive letter.
 * The first tests cover names, patterns, current directories, records, sharing and locks, mostly
 * through the error number that a call raises. The MadeFiles tests look at the host side instead:
 * modes, owners, and the drafts that are written beside a file and renamed over it. Some of those
 * act as two users of one office and need root. Test machines have a root folder of their own, so
 * files do not carry over between them.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/dos_path.h"
#include "platform/host_files.h"
#include "support/file_modes.h"
#include "support/office_users.h"
#include "support/run_errors.h"
#include "support/test_machine.h"

namespace qv {
namespace {

using testing::ElementsAre;
using namespace std::string_literals;

class Drives : public testing::Test {
 protected:
  TestMachine machine_;
  // Refers into machine_ and so must be declared after it, because members are initialized in the
  // order of their declaration.
  FileSystem& files_ = machine_.Files;
};

TEST_F(Drives, NamesAreCaseBlindAndIgnorePadding) {
  machine_.WriteFile("c:qvfree.", "list");
  // One file is reached by another case, a trailing dot, trailing blanks or NULs, and a path
  // through the current directory.
  for (const std::string& name : {"QVFREE"s, "C:\\QvFree.   "s, "C:QVFREE\0\0"s, "C:.\\QVFREE"s}) {
    EXPECT_EQ(files_.ReadAll(name), "list") << name;
  }
  // Names are cut to eight characters and extensions to three, so LONGERTHAN8.TEXT is stored as
  // LONGERTH.TEX.
  machine_.WriteFile("LONGERTHAN8.TEXT", "cut");
  EXPECT_EQ(files_.ReadAll("LONGERTH.TEX"), "cut");

  // This file is made on the host, past the code that writes names in capitals, and must still be
  // found and listed in capitals.
  std::ofstream(files_.Root() + "/W/Rates.dat") << "copied in by hand";
  EXPECT_EQ(files_.ReadAll("W:RATES.DAT"), "copied in by hand");
  EXPECT_THAT(files_.ListFiles("W:"), ElementsAre("RATES.DAT"));
}

TEST_F(Drives, NoNameLeavesItsDrive) {
  // Paths that climb out of a drive or start at the host's root give 76, names that cannot be a
  // DOS name give 64, and a drive that is not there gives 71.
  const std::pair<std::string, int> cases[] = {
      {"..\\W\\X", 76}, {"C:../../X", 76}, {"C:\\NONE\\..\\..\\X", 76},
      {"/tmp/X", 76},   {"A\0B"s, 64},     {"...", 64},
      {".:X", 64},      {"C:A:B", 64},     {"", 64},
      {"Q:X", 71},
  };
  for (const auto& [name, error] : cases) {
    EXPECT_EQ(ErrorOf([&, &path = name] { files_.Open(path, OpenMode::Create); }), error) << name;
  }
  EXPECT_EQ(files_.MakeDirectory("Q:\\"), DosError::AccessDenied);
  EXPECT_EQ(files_.RemoveDirectory("C:\\"), DosError::AccessDenied);
  // All the attempts above asked for a file to be created; counting every entry below the root
  // shows that none left anything, inside a drive or beside it.
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(files_.Root()), {}), 2);  // C and W.
}

TEST_F(Drives, EachDriveKeepsItsOwnDirectory) {
  ASSERT_EQ(files_.MakeDirectory("W:AREA"), DosError::None);
  EXPECT_EQ(files_.MakeDirectory("W:area"), DosError::AccessDenied);
  EXPECT_EQ(files_.MakeDirectory("W:NONE\\AREA"), DosError::PathNotFound);
  ASSERT_EQ(files_.ChangeDirectory("w:\\area\\"), DosError::None);
  EXPECT_EQ(files_.ChangeDirectory("W:NONE"), DosError::PathNotFound);

  // A second file system stands for the next program. Restoring the position must bring back the
  // directory of W: as well as the current drive, so X alone still means C:.
  FileSystem next_program(files_.Root());
  next_program.RestorePosition(files_.Position());
  EXPECT_EQ(next_program.FullPath("W:X"), "W:\\AREA\\X");
  EXPECT_EQ(next_program.FullPath("X"), "C:\\X");
}

TEST_F(Drives, PatternsMatchFilesWithAndWithoutExtension) {
  // The names differ in just one respect each: an extension, another prefix, another number, or a
  // short name.
  for (const char* name : {"RGN12345", "RGN12345.TMP", "GNY12345", "GNY12346", "QVP"}) machine_.WriteFile(name, "");
  ASSERT_EQ(files_.MakeDirectory("DIR12345"), DosError::None);

  EXPECT_THAT(files_.ListFiles("???12345.*"), ElementsAre("GNY12345", "RGN12345", "RGN12345.TMP"));
  EXPECT_THAT(files_.ListFiles("???12345.???"), ElementsAre("GNY12345", "RGN12345", "RGN12345.TMP"));
  // A pattern that ends in a dot asks for no extension, so RGN12345.TMP is left out.
  EXPECT_THAT(files_.ListFiles("r??12345."), ElementsAre("RGN12345"));
  EXPECT_THAT(files_.ListDirectories("*.*"), ElementsAre("DIR12345"));
  // DIR12345 fits the pattern too, but it is a directory and is neither removed nor counted.
  EXPECT_EQ(files_.RemoveMatching("???12345.*"), 3);
  EXPECT_THAT(files_.ListFiles(""), ElementsAre("GNY12346", "QVP"));
  EXPECT_EQ(ErrorOf([&] { files_.ListFiles("Q:"); }), 71);
  EXPECT_EQ(ErrorOf([&] { files_.ListFiles("NONE\\"); }), 76);
}

TEST_F(Drives, RecordsPastTheEndAreZerosUntilWritten) {
  File file = files_.Open("NEW", OpenMode::Random);
  EXPECT_EQ(file.ReadRecord(5, 2), "\0\0"s);
  // Records count from 1, so record 3 of two bytes starts at byte 4, and the gap before it is
  // filled with four zeros. Record 0 is therefore an error.
  file.WriteRecord(3, "ab");
  EXPECT_EQ(file.ReadAll(), "\0\0\0\0ab"s);
  EXPECT_EQ(ErrorOf([&] { file.ReadRecord(0, 2); }), 63);
  EXPECT_EQ(ErrorOf([&] { files_.Open("MISSING", OpenMode::Read); }), 53);
}

TEST_F(Drives, SharingModesConflictWhicheverCameFirst) {
  using enum OpenMode;
  using enum Sharing;
  // The first open stays in force while the second is tried. Rows come in both orders where it
  // matters: an exclusive open clashes with a plain one whether it came first or second.
  const struct {
    OpenMode FirstMode;
    Sharing FirstSharing;
    OpenMode SecondMode;
    Sharing SecondSharing;
    int Error;
  } cases[] = {
      {Random, DenyNone, Random, DenyNone, 0},   {Random, Exclusive, Read, DenyNone, 70},
      {Read, DenyNone, Random, Exclusive, 70},   {Random, DenyWrite, Read, DenyNone, 0},
      {Random, DenyWrite, Create, DenyNone, 70}, {Random, DenyNone, Read, DenyWrite, 70},
      {Read, DenyWrite, Read, DenyWrite, 0},
  };
  machine_.WriteFile("SHARED", "kept");
  for (const auto& test : cases) {
    const File first = files_.Open("SHARED", test.FirstMode, test.FirstSharing);
    EXPECT_EQ(ErrorOf([&] { files_.Open("SHARED", test.SecondMode, test.SecondSharing); }), test.Error)
        << &test - cases;
  }
  // The table includes a refused Create. The contents must survive it, so the conflict has to be
  // found before the file is emptied.
  EXPECT_EQ(files_.ReadAll("SHARED"), "kept");
}

TEST_F(Drives, ARegionIsHeldByOneOpenFileAtATime) {
  File first = files_.Open("INDEX", OpenMode::Random);
  // Both files are open in one process and must still exclude each other, so a lock has to belong
  // to the open file and not to the process. Neighbouring regions do not clash, and closing the
  // file frees its region.
  File second = files_.Open("INDEX", OpenMode::Random);
  first.LockRegion(128, 128);
  EXPECT_FALSE(second.TryLockRegion(128, 128));
  EXPECT_TRUE(second.TryLockRegion(256, 128));
  first.Close();
  EXPECT_TRUE(second.TryLockRegion(128, 128));
}

// What a program holds it by, and what it hands on to the program that it becomes; no other open file takes part.
TEST_F(Drives, ADirectoryIsHeldByOneOpenFileAtATime) {
  File held;
  File other;
  EXPECT_EQ(files_.HoldDirectory("W:\\", held), DirectoryHold::Taken);
  // Asking again through the same file is told apart from a refusal, so a program can recognize
  // its own hold.
  EXPECT_EQ(files_.HoldDirectory("W:\\", held), DirectoryHold::HeldHere);
  EXPECT_EQ(files_.HoldDirectory("W:\\", other), DirectoryHold::Refused);
  EXPECT_FALSE(other.IsOpen());
  EXPECT_EQ(files_.HoldDirectory("C:\\", held), DirectoryHold::Taken);  // That one goes, with its hold.
  // W: is free again because held has moved on to C:; one file keeps one hold at a time.
  EXPECT_EQ(files_.HoldDirectory("W:\\", other), DirectoryHold::Taken);
  EXPECT_EQ(fcntl(other.Descriptor(), F_GETFD), FD_CLOEXEC);  // Only a start that bequeaths it passes it on.
}

TEST_F(Drives, AReadOnlyFileOpensButDoesNotChange) {
  machine_.WriteFile("PLANS", "fixed");
  files_.SetAttributes("PLANS", ReadOnlyAttribute | ShareableAttribute);
  // Opening for reading and writing must succeed on a read-only file, since programs open it this
  // way just to read; the error comes with the first write.
  File file = files_.Open("PLANS", OpenMode::Random);
  EXPECT_EQ(ErrorOf([&] { file.WriteAt(0, "x"); }), 75);
  EXPECT_EQ(ErrorOf([&] { files_.Open("PLANS", OpenMode::Create); }), 75);
  EXPECT_EQ(ErrorOf([&] { files_.Replace("PLANS", "x"); }), 75);
  EXPECT_EQ(ErrorOf([&] { files_.Remove("PLANS"); }), 75);
  EXPECT_EQ(file.ReadAll(), "fixed");

  files_.SetAttributes("PLANS", 0);
  EXPECT_TRUE(files_.RemoveIfPresent("PLANS"));
}

TEST_F(Drives, OnlyRenameOverReplaces) {
  machine_.WriteFile("A", "a");
  machine_.WriteFile("B", "b");
  EXPECT_EQ(ErrorOf([&] { files_.Rename("A", "B"); }), 58);
  files_.RenameOver("A", "B");
  EXPECT_EQ(files_.ReadAll("B"), "a");
  EXPECT_FALSE(files_.Exists("A"));
}

TEST_F(Drives, AReplacedFileIsWholeWhicheverOperationFails) {
  // Round n makes the nth file operation fail. The loop ends with the first round that has fewer
  // operations than n, so every step of a replacement gets its turn to fail.
  for (int failing = 1, error = -1; error != 0; ++failing) {
    machine_.WriteFile("QVP", "old contents");
    // The counter goes on below zero after the failure, so later operations, such as clearing up
    // the draft, run normally.
    files_.Watch([left = failing](FileOperation, std::string_view) mutable {
      if (--left == 0) throw RunError(ErrorNumber::DiskFull);
    });
    error = ErrorOf([&] { files_.Replace("QVP", "new"); });
    // The watch is taken off before the checks, which use the same file system and would otherwise
    // be counted too.
    files_.Watch({});
    // A failed replacement may leave the old contents or the new, but never a mixture; one that
    // reports success must leave the new.
    EXPECT_THAT(files_.ReadAll("QVP"), testing::AnyOf("new", error == 0 ? "new" : "old contents")) << failing;
    EXPECT_THAT(files_.ListFiles("*.*"), ElementsAre("QVP"));
  }
}

TEST_F(Drives, FreeSpaceStaysTrueAtBothEndsOfTheScale) {
  const auto real = std::filesystem::space(files_.Root());
  const DiskSpace space = files_.Space('c').value();
  // The cluster counts are compared as a share of the disk, because the numbers themselves may be
  // scaled to fit DOS limits.
  EXPECT_NEAR(1.0 * space.FreeClusters / space.TotalClusters,
              static_cast<double>(real.available) / static_cast<double>(real.capacity), 0.01);
  // Sizes are reported in whole clusters, and this rounding must not lift 49,999 to 50,000 or drop
  // 60,000 below it.
  files_.LimitFreeSpace(49'999);
  EXPECT_LT(files_.Space('C')->FreeBytes(), 50'000);
  files_.LimitFreeSpace(60'000);
  EXPECT_GE(files_.Space('C')->FreeBytes(), 50'000);
  EXPECT_FALSE(files_.Space('Q'));
}

// The office shares its files through a group, and nobody else on the machine reads them; the umask still has its say.
// The hand-off file, which may carry a password, is its writer's alone.
TEST(MadeFiles, AreTheOfficesAndNobodyElses) {
  const struct {
    mode_t Umask;
    std::string File, OwnersFile, Folder;
  } cases[] = {{0, "660", "600", "770"}, {027, "640", "600", "750"}};
  // The umask clears bits from the mode asked for: 027 turns 660 into 640 and 770 into 750, while
  // 600 has none of those bits to lose.
  for (const auto& test : cases) {
    // Set before the machine is built, because the machine makes folders that are checked below.
    const Umask umask(test.Umask);
    TestMachine machine;
    const FileSystem& files = machine.Files;
    files.Open("OPENED", OpenMode::Random).Close();
    files.Open("LOG", OpenMode::Append).Close();
    files.Replace("REPLACED", "new");
    files.Replace("W:QVP", "new", Readers::Owner);
    ASSERT_EQ(files.MakeDirectory("W:LOCK.LOK"), DosError::None);
    MakeHostFolder(files.Root() + "/S/AREA");
    WriteHostFolder(files.Root() + "/tables", {{"liability/NY.txt", "rates"}});
    machine.OpenOutput(PrinterDevice).Close();

    const auto mode_of = [&](const char* name) { return ModeOf(files.Root() + '/' + name); };
    for (const char* file : {"C/OPENED", "C/LOG", "C/REPLACED", "tables/liability/NY.txt", "printer.txt"}) {
      EXPECT_EQ(mode_of(file), test.File) << file << " under " << std::oct << test.Umask;
    }
    EXPECT_EQ(mode_of("W/QVP"), test.OwnersFile) << std::oct << test.Umask;
    for (const char* folder : {"W/LOCK.LOK", "S", "S/AREA", "tables", "tables/liability"}) {
      EXPECT_EQ(mode_of(folder), test.Folder) << folder << " under " << std::oct << test.Umask;
    }
  }
}

// A file written beside the old one and renamed over it comes out as a new one would, even where a killed run left a
// draft of another mode. A printer file that is already there, and a file made writable again, give nobody more.
TEST(MadeFiles, KeepTheirModesWhenReplaced) {
  // With nothing masked, the modes seen below are exactly those that the code asks for.
  const Umask umask(0);
  TestMachine machine;
  const FileSystem& files = machine.Files;
  const auto mode_of = [&](const char* name) { return ModeOf(files.Root() + '/' + name); };
  files.Replace("CATALOG", "old");
  files.Replace("CATALOG", "new");
  EXPECT_EQ(mode_of("C/CATALOG"), "660");
  files.Replace("W:QVP", "full", Readers::Owner);
  files.Replace("W:QVP", "full again", Readers::Owner);
  EXPECT_EQ(mode_of("W/QVP"), "600");
  // This draft is left readable by everyone; had it been reused as it stands, the owner's file
  // would come out with its mode.
  std::ofstream(files.Root() + "/W/.QVP.new") << "from a fresh form";
  files.Replace("W:QVP", "full once more", Readers::Owner);
  EXPECT_EQ(mode_of("W/QVP"), "600");
  std::ofstream(files.Root() + "/W/.QVP.new") << "from a full form";
  // The opposite case: a draft closed to the group must not make the office's file unreadable to
  // colleagues.
  std::filesystem::permissions(files.Root() + "/W/.QVP.new", std::filesystem::perms(0600));
  files.Replace("W:QVP", "fresh", Readers::Office);
  EXPECT_EQ(mode_of("W/QVP"), "660");

  files.SetAttributes("CATALOG", ReadOnlyAttribute);
  EXPECT_EQ(mode_of("C/CATALOG"), "440");
  files.SetAttributes("CATALOG", 0);
  EXPECT_EQ(mode_of("C/CATALOG"), "660");

  std::ofstream(files.Root() + "/printer.txt") << "the user's own";
  // The printer file is opened and appended to, not made, so its own mode has to stay.
  std::filesystem::permissions(files.Root() + "/printer.txt", std::filesystem::perms(0644));
  machine.OpenOutput(PrinterDevice).PrintLine("x");
  EXPECT_EQ(mode_of("printer.txt"), "644");
}

// The mark is a file's mode, which only its owner may change; another user of the office gets a copy of their own in
// its place.
TEST(MadeFiles, AnotherUserOfTheOfficeMovesTheReadOnlyMarkToo) {
  if (!CanActAsOthers()) GTEST_SKIP() << "Only root can act as two users.";
  const Umask umask(007);
  TestMachine machine;
  const FileSystem& files = machine.Files;
  const std::string counter = files.HostPath("W:COUNTER");
  machine.WriteFile("W:COUNTER", "41");
  files.SetAttributes("W:COUNTER", ReadOnlyAttribute);
  ShareWithOffice(files.HostPath("W:"));
  // The file belongs to the first clerk, so the second cannot change its mode and can get past the
  // mark only by replacing the file.
  ASSERT_EQ(chown(counter.c_str(), FirstClerk.Id, OfficeGroup), 0);

  EXPECT_TRUE(RunAs(SecondClerk, [&] {
    files.SetAttributes("W:COUNTER", 0);
    files.Open("W:COUNTER", OpenMode::Update).WriteAt(0, "42");
    files.SetAttributes("W:COUNTER", ReadOnlyAttribute);
  }));
  EXPECT_EQ(machine.ReadFile("W:COUNTER"), "42");
  struct stat made = {};
  ASSERT_EQ(stat(counter.c_str(), &made), 0);
  // The new owner shows that a copy took the file's place, and the group must stay the office's or
  // the first clerk would be shut out.
  EXPECT_EQ(made.st_uid, SecondClerk.Id);
  EXPECT_EQ(made.st_gid, OfficeGroup);
  EXPECT_EQ(ModeOf(counter), "440");
}

// A write of the hand-off file for its writer's eyes only is killed before its rename. Neither another user's write
// nor the same user's next one finds the draft in its way, and the next takes the mode that it asks for.
TEST(MadeFiles, ADraftThatAKilledWriteLeftStandsInNobodysWay) {
  if (!CanActAsOthers()) GTEST_SKIP() << "Only root can act as two users.";
  const Umask umask(007);
  TestMachine machine;
  FileSystem& files = machine.Files;
  ShareWithOffice(files.HostPath("W:"));
  const auto drafts = [&] { return std::filesystem::directory_iterator(files.HostPath("W:")); };

  ASSERT_TRUE(RunAs(FirstClerk, [&] {
    files.Watch([](FileOperation operation, std::string_view) {
      // The watch is called before the operation takes place, so ending here leaves a finished
      // draft and no W:QVP. The exit ends just the process that acts for the clerk.
      if (operation == FileOperation::Rename) _exit(0);
    });
    files.Replace("W:QVP", "full form with a password", Readers::Owner);
  }));
  ASSERT_EQ(std::distance(drafts(), {}), 1);
  // Even the abandoned draft must be closed to others, since it already holds the password.
  EXPECT_EQ(ModeOf(drafts()->path()), "600");

  EXPECT_TRUE(RunAs(SecondClerk, [&] { files.Replace("W:QVP", "fresh form"); }));
  EXPECT_EQ(machine.ReadFile("W:QVP"), "fresh form");
  EXPECT_TRUE(RunAs(FirstClerk, [&] { files.Replace("W:QVP", "exit form"); }));
  EXPECT_EQ(machine.ReadFile("W:QVP"), "exit form");
  // The last write did not ask for the owner alone, so the file is open to the office again,
  // whatever the draft's mode was.
  EXPECT_EQ(ModeOf(files.HostPath("W:QVP")), "660");
}

TEST(MadeFiles, DraftsThatKilledWritesLeftAreRemovedOnRequest) {
  TestMachine machine;
  const FileSystem& files = machine.Files;
  machine.WriteFile("W:QVP", "whole");
  // Drafts come with and without a middle part in the name, and both forms must be recognized.
  for (const char* draft : {"/W/.QVP.new", "/W/.QVP.0a1b2c3d.new"}) std::ofstream(files.Root() + draft) << "cut off";
  EXPECT_EQ(files.RemoveDrafts("W:"), 2);
  EXPECT_THAT(files.ListFiles("W:"), ElementsAre("QVP"));
  // Counted on the host, where names with a leading dot are seen as well.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.HostPath("W:")), {}), 1);
  EXPECT_EQ(files.RemoveDrafts("W:"), 0);
}

TEST(Paths, AreJoinedWithOneSeparator) {
  EXPECT_EQ(JoinPath("D:\\OLD  ", "QVDF"), "D:\\OLD\\QVDF");
  EXPECT_EQ(JoinPath("D:\\", "QVDF"), "D:\\QVDF");
  // A bare drive gets no backslash: D:QVDF means the current directory of D:, whereas D:\QVDF
  // would mean its root.
  EXPECT_EQ(JoinPath("D:", "QVDF"), "D:QVDF");
}

}  // namespace
}  // namespace qv
