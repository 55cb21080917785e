// The coordinator's numbered screens, messages and key labels, and the markup inserts that it sets. Their texts and
// kinds are in screens.cpp.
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

enum class Insert : char {
  Line = 'Z',          // The line whose states a menu offers.
  Subject = 'Z',       // What a message is about: a state, a state's line, a kind of revision.
  RevisionKind = 'z',  // Whose revisions the revision menu offers.
  ProgramDisk = 'z',   // The disk on which a program that was not found is to be loaded.
  UnratedLine = 's',   // The line that cannot be printed before it is rated.
};

}  // namespace qv::property
