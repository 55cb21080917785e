#pragma once

namespace qv::experience {

// The number by which an error report says what the program was doing.
enum class StatementLine {
  ReadWorkFile = 150,
  ReadHandOff = 400,
  LoadPolicy = 600,
  FindRevisionEntry = 800,
  ReadPlanIndexHeader = 900,
  LoadExperienceFile = 8000,
  RunScreen = 13000,
  ShowTitle = 13800,
  EndReport = 15400,
  StartReport = 15600,
  ReturnToShell = 17000,
  MainMenu = 20000,
  ChangeRevision = 20250,
  EnterLineMenu = 20400,
  BuildStateList = 21700,
  ReadPlanDetails = 30200,
  RateByPlan = 39000,
  ComputeExperienceMod = 39400,
  ShowModifications = 39600,
  PrintWorksheets = 50000,
};

}  // namespace qv::experience
