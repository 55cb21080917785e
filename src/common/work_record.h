// The work file QVWORK: one workstation's options, looks and drives. See docs/formats/work-file.md.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace qv {

// The 21 option integers, in their stored order. Ask the predicates, not the numbers.
struct InstallOptions {
  std::int16_t NetworkMode = 0;
  std::array<std::int16_t, 3> Spare1To3{};
  std::int16_t LinesPerPage = 0;
  std::int16_t ClosingPageMode = 0;
  std::int16_t LockMode = 0;
  std::int16_t UnsavedPolicyMode = 0;
  std::int16_t PackMode = 0;
  std::int16_t Spare9 = 0;
  // The installation record has the last word on these seven.
  std::int16_t LoginMode = 0;
  std::int16_t LogMode = 0;
  std::int16_t TransferMode = 0;
  std::int16_t RatingCompanyCount = 0;
  std::int16_t PolicyTypeCount = 0;
  std::int16_t StateCount = 0;  // The shell recounts it from the revision list.
  std::int16_t ExtraStatusCount = 0;

  std::array<std::int16_t, 3> CaptureSettings{};
  std::int16_t CaptureMode = 0;

  bool IsNetworked() const { return NetworkMode == 3; }
  // Programs lie on disks that the operator changes by hand.
  bool SwapsProgramDisks() const { return NetworkMode == 1; }
  bool PrintsClosingPage() const { return ClosingPageMode != 2; }
  bool UsesLocks() const { return LockMode == 1 || LockMode == 3; }
  // Lock mode 1: a file server with shareable marks and print capture.
  bool HasFileServer() const { return LockMode == 1; }
  // Lock mode 3: shared files are marked read-only.
  bool MarksReadOnly() const { return LockMode == 3; }
  bool DiscardsUnsavedPolicies() const { return UnsavedPolicyMode == 2; }
  bool PacksPolicies() const { return PackMode == 1; }
  bool ChecksRights() const { return LoginMode == 1; }
  bool AsksPassword() const { return LoginMode != 2; }
  bool LogsActivity() const { return LogMode != 2; }
  bool QueuesNewPolicies() const { return TransferMode == 1; }
  bool CapturesPrinter() const { return CaptureMode == 1; }

  // Both the work record and the installation record begin with the options.
  void Layout(auto& record) {
    record.Int16(1, NetworkMode);
    record.Int16s(3, Spare1To3);
    record.Int16(9, LinesPerPage);
    record.Int16(11, ClosingPageMode);
    record.Int16(13, LockMode);
    record.Int16(15, UnsavedPolicyMode);
    record.Int16(17, PackMode);
    record.Int16(19, Spare9);
    record.Int16(21, LoginMode);
    record.Int16(23, LogMode);
    record.Int16(25, TransferMode);
    record.Int16(27, RatingCompanyCount);
    record.Int16(29, PolicyTypeCount);
    record.Int16(31, StateCount);
    record.Int16(33, ExtraStatusCount);
    record.Int16s(35, CaptureSettings);
    record.Int16(41, CaptureMode);
  }
};

// Each is a letter and a colon, or empty where none is installed. Only the letter is ever stored.
struct Drives {
  std::string Program;
  std::string PolicyWork;  // Where the open policy's files lie.
  std::string Data;
  std::string Work;
  std::string CopySource;  // Proposed as the source of Copy All.
  std::string Lock;
  std::string System;  // The catalog's drive.
  std::string LocalPolicyWork;
};

struct Firm {
  std::string Name;
  std::string Address1;
  std::string Address2;
  std::string City;
  std::string State;
  std::string Zip;
  std::string ZoneBranch;
  std::string Workstation;
};

inline constexpr std::string_view WorkFileName = "QVWORK";

struct WorkRecord {
  static constexpr int Size = 512;

  InstallOptions Options;
  std::array<int, 6> ScreenColors{};
  std::array<char, 14> BoxCharacters{};
  std::array<std::string, 9> PrinterStrings;
  qv::Firm Firm;  // Blank-padded, as stored.
  std::string InstallationFile;
  std::string OperatorFile;
  std::string ProducerFile;
  std::string SpareFile;
  qv::Drives Drives;
  std::array<std::string, 6> FurtherTexts;
  bool IsSetUp = false;  // Disk configuration has been completed.
};

// The file must exist. Off the network, locking and print capture read as switched off.
// An empty lock drive reads as the program drive.
WorkRecord ReadWorkFile(const FileSystem& files, std::string_view work_drive);

// Writes the record to its own work drive, from memory alone, marked as set up.
void WriteWorkFile(const FileSystem& files, const WorkRecord& work);

}  // namespace qv
