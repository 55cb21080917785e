#pragma once

namespace qv::property {

// The numbers that the error box shows. Operators quote them over the telephone, so they never change.
enum class Step {
  // Run with ErrorBox::WithRetry: repeated when they find a disk not ready.
  ReadWorkFile = 200,
  ReadHandOff = 400,
  OpenFireLineFile = 3000,
  OpenPolicyFile = 3010,
  WriteFreshHandOff = 3020,
  ReadRevisionHeader = 3210,
  WriteHandOffForStart = 3640,
  AppendActivityLog = 10410,
  ReadPropertyLineFile = 14100,
  OpenReport = 15210,
  WriteHandOffForShell = 16100,
  ReadStartBatchFile = 16200,

  // Run with AtStep.
  ReadInstallationRecord = 300,
  StartUp = 500,
  ReadProgramParameters = 600,
  Selection = 11000,
  MultiStateReturn = 12000,
  StateReturn = 13000,
};

}  // namespace qv::property
