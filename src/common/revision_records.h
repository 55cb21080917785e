// The revision list QVREV: the installed rate revisions and function programs. See docs/formats/revision-list.md.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/enum_array.h"
#include "common/states.h"
#include "platform/file_system.h"

namespace qv {

inline constexpr std::string_view RevisionFileName = "QVREV";

// The families that are not a state's.
inline constexpr std::string_view FunctionFamily = "CW";
inline constexpr std::string_view MultiStateFamily = "++";

// The IDs of the function records that more than one program looks for.
inline constexpr std::string_view ShellFunction = "QV    ";
inline constexpr std::string_view WorkersCompensationFunction = "QV10  ";
inline constexpr std::string_view ExperienceFunction = "EX-1  ";

// As constructed it heads a sorted list that holds nothing.
struct RevisionHeaderRecord {
  static constexpr int Size = 256;

  std::string SortedPrefix = "  ";
  std::int16_t SortedMark = -1;
  std::array<std::int16_t, StateCount> FirstOfState{};  // By state index; 0 where the state has no revisions.
  std::int16_t FirstFunction = 0;
  std::int16_t MultiStateRecord = 0;  // The property coordinator's; 0 where it is not installed.

  bool IsSorted() const { return SortedPrefix == "  " && SortedMark == -1; }

  // Whether the list has revisions of a state, or for "++" the coordinator. An unsorted list has nothing.
  bool HasState(std::string_view state_code) const;

  // The state indexes that a policy can be written in: the multi-state index first, then the states in their order.
  std::vector<int> InstalledStates() const;

  void Layout(auto& record) {
    record.Text(1, 2, SortedPrefix);
    record.Int16(3, SortedMark);
    record.Int16s(17, FirstOfState);
    record.Int16(121, FirstFunction);
    record.Int16(135, MultiStateRecord);
  }
};

struct RevisionDate {
  std::uint8_t Month = 0;
  std::uint8_t Day = 0;
  std::uint8_t Year = 0;

  std::string Text() const;  // "mm/dd/yy"

  void Layout(auto& record) {
    record.Byte(1, Month);
    record.Byte(2, Day);
    record.Byte(3, Year);
  }
};

// When a revision takes effect for the rating companies of one date slot.
struct RevisionDates {
  RevisionDate Current;
  RevisionDate Renewal;

  void Layout(auto& record) {
    record.Part(1, Current);
    record.Part(4, Renewal);
  }
};

// The six file names of a record. What the later ones stand for depends on the kind of record.
enum class NameColumn {
  Program = 0,
  // Function records and PMF/Deviations revisions.
  DataFile1 = 1,
  DataFile2 = 2,
  SimplifiedDataFile1 = 4,
  SimplifiedDataFile2 = 5,
  // Particular function records.
  QueueProduct = 1,
  ProductionReport = 2,
  PlanIndex = 1,
  PlanFile = 2,
  // The multi-state record.
  BlanketProgram = 1,
  CrimeProgram = 2,
  LiabilityProgram = 3,
};

// Texts are blank-padded, as stored.
struct RevisionRecord {
  static constexpr int Size = 256;
  static constexpr char Fill = ' ';
  static constexpr int NameWidth = 12;

  std::string Family;    // A state's postal code, or one of the two above.
  std::int16_t Row = 0;  // The coverage row; in a queue product's record, the product code.
  std::string Id;        // Of the revision or the function.
  std::array<RevisionDates, 6> Dates;
  EnumArray<NameColumn, std::string, 6> Names;

  std::int16_t Number = 0;  // Not stored: where in the file the record was read.

  // A name without its padding.
  std::string FileName(NameColumn column) const;

  // A slot that the record does not have gives a date of zeros.
  RevisionDates DatesOfSlot(int slot) const;

  void Layout(auto& record) {
    record.Text(1, 2, Family);
    record.Int16(3, Row);
    record.Text(5, 6, Id);
    record.Parts(11, 6, Dates);
    record.Texts(47, NameWidth, Names);
  }
};

// A missing or empty file reads as a sorted list that holds nothing.
RevisionHeaderRecord ReadRevisionHeader(const FileSystem& files, std::string_view program_drive);

// None when the file has no such record.
std::optional<RevisionRecord> ReadRevisionRecord(const FileSystem& files, std::string_view program_drive, int number);

// The records of a state or of `FunctionFamily`, in file order. An unsorted list gives none.
std::vector<RevisionRecord> ReadRevisionFamily(const FileSystem& files, std::string_view program_drive,
                                               std::string_view family);

// The first function record with this six-character ID.
std::optional<RevisionRecord> FindFunctionRecord(const FileSystem& files, std::string_view program_drive,
                                                 std::string_view function);

// The shell's own program file, as the list names it.
std::optional<std::string> FindShellProgramName(const FileSystem& files, std::string_view program_drive);

// For the installer: replaces the file with a sorted list. The multi-state record comes first, then the states, each by
// row, then the functions; records that sort alike keep their order.
void WriteRevisionFile(const FileSystem& files, std::string_view program_drive, std::vector<RevisionRecord> records);

}  // namespace qv
