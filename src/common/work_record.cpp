/*
 * Moves one workstation's settings between memory and the first record of the work file. One
 * layout serves both directions, so a position is stated once for reading and writing. Packed
 * texts and drives pass through helpers that convert to the stored form and back in the same call.
 * Reading then settles the values that depend on others, and callers get those instead of the raw
 * record.
 */
#include "common/work_record.h"

#include <algorithm>
#include <span>

#include "common/checked.h"
#include "common/layout.h"
#include "common/text.h"

namespace qv {
namespace {

constexpr std::string_view SetUpMark = "PS";
// The most that a single length byte can state.
constexpr int LongestPackedText = 255;

// A length byte for each text, then the texts back to back as far as the field reaches.
std::string PackTexts(std::span<const std::string> texts) {
  std::string lengths;
  std::string joined;
  for (const std::string& text : texts) {
    lengths += static_cast<char>(std::min(Length(text), LongestPackedText));
    joined += Left(text, LongestPackedText);
  }
  return lengths + joined;
}

void UnpackTexts(std::string_view field, std::span<std::string> texts) {
  int length_position = 1;
  // The texts begin behind the length bytes: with lengths 2, 0 and 1 in positions 1 to 3, they
  // start at 4, 6 and 6.
  int text_position = Length(texts) + 1;
  for (std::string& text : texts) {
    const int length = ByteAt(field, length_position++);
    text = Mid(field, text_position, length);
    text_position += length;
  }
}

void PackedTexts(auto& record, int position, int width, std::span<std::string> texts) {
  std::string field = PackTexts(texts);
  record.Text(position, width, field);
  // The texts are set again from the field as cut to its width. Nine printer strings in 110
  // positions leave 101 for characters, and what exceeds them is lost from the last texts.
  UnpackTexts(PadRight(field, width), texts);
}

void Drive(auto& record, int position, std::string& drive) {
  std::string field = {drive.empty() ? '\0' : drive.front(), ':'};
  record.Text(position, 2, field);
  const char letter = field.front();
  // A zero byte, a colon or a blank in the letter's place means no drive. An empty drive is stored
  // as a zero byte and a colon, and so comes back empty.
  drive = letter == '\0' || letter == ':' || letter == ' ' ? "" : std::string{letter, ':'};
}

struct StoredWorkRecord : WorkRecord {
  std::string SetUpState;

  void Layout(auto& record) {
    record.Part(1, Options);
    record.Int16s(43, ScreenColors);
    for (int position = 55; char& piece : BoxCharacters) record.Char(position++, piece);
    PackedTexts(record, 69, 110, PrinterStrings);
    record.Text(179, 60, Firm.Name);
    record.Text(239, 30, Firm.Address1);
    record.Text(269, 30, Firm.Address2);
    record.Text(299, 19, Firm.City);
    record.Text(318, 2, Firm.State);
    record.Text(320, 9, Firm.Zip);
    record.Text(329, 5, Firm.ZoneBranch);
    record.Text(334, 10, Firm.Workstation);
    record.Text(344, 12, InstallationFile);
    record.Text(356, 12, OperatorFile);
    record.Text(368, 12, ProducerFile);
    record.Text(380, 12, SpareFile);
    Drive(record, 392, Drives.Program);
    Drive(record, 406, Drives.PolicyWork);
    Drive(record, 420, Drives.Data);
    Drive(record, 434, Drives.Work);
    Drive(record, 448, Drives.CopySource);
    Drive(record, 462, Drives.Lock);
    PackedTexts(record, 476, 25, FurtherTexts);
    Drive(record, 503, Drives.System);
    record.Text(505, 2, SetUpState);
    Drive(record, 507, Drives.LocalPolicyWork);
  }
};

std::string PathOn(std::string_view work_drive) { return std::string(work_drive) += WorkFileName; }

}  // namespace

WorkRecord ReadWorkFile(const FileSystem& files, std::string_view work_drive) {
  const auto stored = ReadRecord<StoredWorkRecord>(files.Open(PathOn(work_drive), OpenMode::Read), 1);
  // The copy drops SetUpState, so the mark has to be taken from the stored record.
  WorkRecord work = stored;
  work.IsSetUp = stored.SetUpState == SetUpMark;
  // UsesLocks and CapturesPrinter look at their own mode alone, so the modes themselves are
  // cleared.
  if (!work.Options.IsNetworked()) {
    work.Options.LockMode = 0;
    work.Options.CaptureMode = 0;
  }
  if (work.Drives.Lock.empty()) work.Drives.Lock = work.Drives.Program;
  return work;
}

void WriteWorkFile(const FileSystem& files, const WorkRecord& work) {
  File file = files.Open(PathOn(work.Drives.Work), OpenMode::Random);
  WriteRecord(file, 1, StoredWorkRecord{work, std::string(SetUpMark)});
  file.Close();
}

}  // namespace qv
