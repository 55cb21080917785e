// The hand-off file, the work file, the installation record and the operator record, against bytes laid out by hand.
#include <gtest/gtest.h>

#include "common/hand_off.h"
#include "common/installation.h"
#include "common/layout.h"
#include "common/operator_record.h"
#include "common/text.h"
#include "support/test_machine.h"

namespace qv {
namespace {

using namespace std::string_literals;

// Whole numbers stand in these files with a blank on either side, one to a line.
std::string ZeroLines(int count) {
  std::string lines;
  while (count-- > 0) lines += " 0 \r\n";
  return lines;
}

// Positions count from 1, as in the record layouts. The bytes replace as many others, so the
// record keeps its length as long as they fit inside it.
void Place(std::string& record, std::size_t position, const std::string& bytes) {
  record.replace(position - 1, bytes.size(), bytes);
}

TEST(HandOffFile, EveryItemHasItsLine) {
  TestMachine machine;
  // Each integer holds its own number, but for the three that are yes or no.
  std::string text = "00042\r\nQV.PRT\r\nPAT\r\nEndorse\r\n\r\nTALVEN31.EXE\r\nSECTIONS.MIN\r\nDEVIATES.DAT\r\n";
  // After the eight texts come 31 integers, numbered 0 to 30. As each holds its own number, a line
  // read into the wrong field shows at once. The three lines added below are mode flags.
  for (int n = 0; n <= 30; ++n) text += ' ' + std::to_string(n == 12 || n == 16 || n == 22 ? 1 : n) + " \r\n";
  text += " 4 \r\n 36 \r\n 60 \r\n";
  machine.WriteFile("W:QVP", text);

  const HandOff read = ReadParameterFile(machine.Files, "W:");
  EXPECT_EQ(read.OperatorId, "PAT");
  EXPECT_EQ(read.ReturnProgram, "TALVEN31.EXE");
  EXPECT_EQ(read.CoverageRow, 3);
  EXPECT_EQ(read.ActionCode, ActionCode::KorvelUtility);
  EXPECT_EQ(read.RunMode, RunMode::TotalsOnly);
  EXPECT_EQ(read.RightsMask.Stored(), 13);
  EXPECT_EQ(read.StorageArea, 23);
  // Integer 24 is the high part and integer 15 the low: 786432 + 15 = 786447.
  EXPECT_EQ(read.CatalogSlot(), 24 * 32768 + 15);
  EXPECT_EQ(read.PrintCaptureMark, 28);
  EXPECT_TRUE(read.RatingChanged && read.RepickRevisions && read.SaveRequested && read.Flags.Has(Mode::Endorse));

  WriteParameterFile(machine.Files, "C:", read);
  EXPECT_EQ(machine.ReadFile("C:QVP"), text);

  // Only the print file and the return program survive. The exit file differs by one more zero
  // line at the end.
  const std::string fresh = "\r\nQV.PRT\r\n\r\n\r\n\r\nTALVEN31.EXE\r\n\r\n\r\n" + ZeroLines(31);
  WriteFreshParameterFile(machine.Files, "C:", read);
  EXPECT_EQ(machine.ReadFile("C:QVP"), fresh);
  WriteExitParameterFile(machine.Files, "C:", read);
  EXPECT_EQ(machine.ReadFile("C:QVP"), fresh + ZeroLines(1));
}

TEST(HandOffFile, NoTextShiftsTheLinesAfterIt) {
  TestMachine machine;
  // Holds a quote, a line break, an end-of-file code and a comma, each of which could end an item
  // early or push later ones out of place. The line break comes back as two blanks, and the title
  // stops at its comma.
  HandOff written{.OperatorId = "\"A\r\n-1\x1A", .SavedTitle = "Copy, then delete", .ReturnProgram = "TALVEN31.EXE"};
  written.RightsMask = FlagWord::All();
  written.SetCatalogSlot(40000);
  WriteParameterFile(machine.Files, "W:", written);

  const HandOff read = ReadParameterFile(machine.Files, "W:");
  EXPECT_EQ(read.OperatorId, "\"A  -1");
  EXPECT_EQ(read.SavedTitle, "Copy");
  EXPECT_EQ(read.ReturnProgram, "TALVEN31.EXE");
  // All sixteen bits set make -1 as a signed word.
  EXPECT_EQ(read.RightsMask.Stored(), -1);
  EXPECT_EQ(read.SlotLow, 7232);  // 40000 - 32768
  EXPECT_EQ(read.SlotHigh, 1);
}

TEST(HandOffFile, StrayFlagsAreIgnoredButMissingLinesAreNot) {
  TestMachine machine;
  const std::string texts = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
  // Of the 32 zeros, 31 fill the integers. The last one and the three numbers after it are read as
  // flags, and none of them sets a mode.
  machine.WriteFile("W:QVP", texts + ZeroLines(32) + " 61 \r\n-3 \r\n 99999 \r\n");
  EXPECT_EQ(ReadParameterFile(machine.Files, "W:").Flags, ModeFlags{});

  // One integer short, which is an error and not a default.
  machine.WriteFile("W:QVP", texts + ZeroLines(30));
  EXPECT_THROW(ReadParameterFile(machine.Files, "W:"), RunError);
}

// Builds a work file of 512 bytes, in which whatever is not placed stays zero. Option n is a
// two-byte word, low byte first, at position 1 + 2n, so option 4 is at 9 and holds 0x3C, or 60.
std::string WorkBytes() {
  std::string bytes(512, '\0');
  Place(bytes, 1, "\3\0"s);
  Place(bytes, 9, "\x3C\0\2\0\1\0\2\0\1\0"s);  // Options 4 to 8.
  Place(bytes, 41, "\1\0\7\0\x0F\0"s);         // Option 20, colours 0 and 1.
  Place(bytes, 55, "-|1234+=!5678#");
  // Nine length bytes come first, then the strings end to end. Here the first has 2 characters and
  // the last 3. Of the 110 bytes, 101 are left for the text.
  Place(bytes, 69,
        PadRight("\2\0\0\0\0\0\0\0\3"s + "\x1B"
                                         "E"
                                         "\x1B@!",
                 110));
  // The padded part is 139 bytes long, so "NY" falls at 318 and the text ends at 343, just before
  // the file names.
  Place(bytes, 179, PadRight("Acme Agency", 60 + 30 + 30 + 19) + "NY12207    001  FRONT     ");
  Place(bytes, 344, "QVINST      QVOPER      QVPROD                  ");
  // Six drives stand 14 bytes apart, from 392 up to 475. Only the first two bytes of each are
  // filled.
  for (std::size_t slot = 0; const char letter : "CPDWAL"s) Place(bytes, 392 + 14 * slot++, {letter, ':'});
  Place(bytes, 476, PadRight("\0\0\0\0\0\2ok"s, 25));
  Place(bytes, 503, "S:PS\0:"s);
  return bytes;
}

TEST(WorkFile, IsReadAndWrittenByPosition) {
  TestMachine machine;
  machine.WriteFile("C:QVWORK", WorkBytes());

  const WorkRecord work = ReadWorkFile(machine.Files, "C:");
  EXPECT_EQ(work.Options.LinesPerPage, 60);
  EXPECT_TRUE(work.Options.UsesLocks() && work.Options.DiscardsUnsavedPolicies() && work.Options.PacksPolicies());
  EXPECT_EQ(work.ScreenColors[1], 15);
  EXPECT_EQ(work.PrinterStrings[8], "\x1B@!");
  EXPECT_EQ(work.Firm.Workstation, "FRONT     ");
  const Drives& drives = work.Drives;
  // The eight drives give only seven letters, as the local policy drive is empty.
  EXPECT_EQ(drives.Program + drives.PolicyWork + drives.Data + drives.Work + drives.CopySource + drives.Lock +
                drives.System + drives.LocalPolicyWork,
            "C:P:D:W:A:L:S:");

  // The old file is full of x, so a byte that the writer left alone would show in the comparison.
  machine.WriteFile("W:QVWORK", std::string(512, 'x'));
  WriteWorkFile(machine.Files, work);
  EXPECT_EQ(machine.ReadFile("W:QVWORK"), WorkBytes());
}

TEST(WorkFile, KeepsOnlyDriveLettersAndWhatFitsOfThePrinterStrings) {
  TestMachine machine;
  WorkRecord work;
  work.Drives = {.Program = "C:", .PolicyWork = "P:\\POLICIES\\", .Work = "W:"};
  // The first string takes 100 of the 101 characters, which leaves one for the second and none for
  // the third.
  work.PrinterStrings = {Repeat('a', 100), "bcd", "ef"};
  work.Options = {.NetworkMode = 2, .LockMode = 1, .CaptureMode = 1};
  WriteWorkFile(machine.Files, work);

  const WorkRecord read = ReadWorkFile(machine.Files, "W:");
  EXPECT_EQ(read.Drives.PolicyWork, "P:");
  // No lock drive was set above, and the program drive comes back in its place.
  EXPECT_EQ(read.Drives.Lock, "C:");
  EXPECT_EQ(read.PrinterStrings[1] + '/' + read.PrinterStrings[2], "b/");  // 101 characters fit.
  EXPECT_FALSE(read.Options.UsesLocks() || read.Options.CapturesPrinter());
}

TEST(InstallationRecord, IsReadByPositionAndOverridesSevenOptions) {
  TestMachine machine;
  std::string bytes(768, '\0');
  // The words for options 9 and 17 hold 99, and the checks below find 0 in both fields. So only
  // the seven between them, 10 to 16, are taken from this record.
  Place(bytes, 19, "\x63\0\1\0\2\0\1\0\2\0\2\0\5\0\1\0\x63\0"s);  // Options 9 to 17.
  Place(bytes, 142, "Monoline  SMP       ");
  Place(bytes, 182,
        "\2\1\0\0"
        "\5\6\0\0"
        "\7\0\0\0"s);
  Place(bytes, 204, "Bound     ");
  Place(bytes, 227, "BND");
  Place(bytes, 242, "SC       ");
  Place(bytes, 287, "\1\0\1\0"s);
  // The counter is four bytes, low byte first, after the "2": 159 + 134 * 256 + 65536 = 99999.
  Place(bytes, 309, "2\x9F\x86\1\0"s);  // 99999
  Place(bytes, 384 + 61, "Specimen");
  Place(bytes, 384 + 362, "\3");
  machine.WriteFile("C:QVINST", bytes);

  const Installation read =
      ReadInstallationRecord(machine.Files, {.InstallationFile = "QVINST      ", .Drives = {.Data = "C:"}});
  const InstallationRecord& record = read.Record;
  EXPECT_TRUE(read.Options.ChecksRights() && !read.Options.LogsActivity() && read.Options.QueuesNewPolicies());
  EXPECT_EQ(read.Options.ExtraStatusCount, 1);
  EXPECT_EQ(read.Options.Spare9 + read.Options.CaptureSettings[0], 0);
  EXPECT_EQ(record.PolicyTypeName(2), "SMP/CPP   ");
  // Numbers outside the tables give empty names rather than an error.
  EXPECT_EQ(record.PolicyTypeName(0) + record.PolicyTypeName(5) + record.Company(6).Name, "");
  EXPECT_EQ(record.PlanCode(2, false), 5);
  EXPECT_EQ(record.PlanCode(2, true), 7);
  EXPECT_EQ(record.PlanCode(1, true), 2);  // Stored as 0.
  EXPECT_EQ(record.ExtraStatuses[1].Name + record.ExtraStatuses[1].Code, "Bound     BND");
  EXPECT_EQ(Left(record.Company(1).Name, 8) + record.Company(1).CodeText, "SpecimenSC       ");
  EXPECT_EQ(record.Company(1).DateSlot, 3);
  EXPECT_TRUE(record.AppliesMinimumPremiums() && record.UsesLookupDate() && record.CountsStorageIds());
  EXPECT_EQ(record.StorageIdCounter, 99999);
}

TEST(OperatorRecord, ScramblesThePaddedPasswordByPosition) {
  OperatorRecord record{.InUse = 1, .Id = "PAT", .Rights = {1, 8}};
  record.SetPassword("Abc");
  // 41^1 = 40, 62^2 = 60, 63^3 = 60, then the blank 20 with 4 to 8.
  EXPECT_EQ(Encode(record), "\1\0PAT                 @``$%&'(\2\1"s);
  EXPECT_EQ(record.Password(), "Abc");
  // Case does not count, nor does anything after the eighth character.
  EXPECT_TRUE(record.Accepts("aBC     ninth"));
  EXPECT_FALSE(record.Accepts("Ab"));
}

}  // namespace
}  // namespace qv
