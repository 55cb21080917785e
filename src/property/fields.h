// The coordinator's numbered screens, messages and key labels. Their texts and kinds are in screens.cpp.
#pragma once

#include <cstdint>

namespace qv::property {

enum class Field : std::int16_t {
  // Key labels.
  Continue = 67,
  IfNone = 70,
  WhenDone = 71,
  ToPrint = 72,
  ToProcess = 73,
  Unlabelled = 74,  // Admits a function key without showing anything.
  NothingToPrint = 76,
  ReadyToPrint = 77,
  SelectingTypes = 78,
  DeletingTypes = 79,

  // Menus.
  SelectStates = 25,
  StateToRevise = 26,
  StateToDelete = 27,
  StatesToPrint = 28,
  LineMenu = 40,
  Revision = 44,
  PrintOption = 60,
  PrintoutType = 75,
  BlanketProcedure = 89,
  TimeElementBlanketType = 99,
  TimeElementMethod = 100,

  // Messages.
  ProgramNotFound = 52,
  AuditNotAvailable = 86,
  NotSimplified = 87,
  NoEligibleRevisions = 88,
  NoRevisionsLoaded = 90,
  UseChangeRevision = 93,
  MustChooseRevision = 94,
  NotRatedYet = 98,
  TooManyRevisions = 101,
};

}  // namespace qv::property
