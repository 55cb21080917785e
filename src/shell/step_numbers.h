#pragma once

namespace qv::shell {

// The numbers that the error box shows. Operators quote them over the telephone, so they never change.
enum class Step {
  // Run with ErrorBox::WithRetry: repeated when they find a disk not ready.
  ReadWorkFile = 200,
  ReadInstallationRecord = 300,
  OpenCatalog = 3005,
  OpenPolicyFile = 3010,
  WriteFreshHandOff = 3020,
  ReadRevisionHeader = 3210,
  LaunchProgram = 3640,
  AppendActivityLog = 10410,
  OpenReport = 15210,
  SearchOperatorFile = 21634,
  PrintDelayedPrintout = 22440,
  ListSavedPolicies = 26805,
  ReadPathFile = 27218,
  ListProducers = 31250,
  CheckRevisionList = 39610,

  // Run with AtStep.
  ReadHandOff = 400,
  StartUp = 500,
  PrintPolicyList = 8420,
  MainMenu = 20000,
  SavedPolicies = 26000,
  PolicyMenu = 30000,
};

}  // namespace qv::shell
