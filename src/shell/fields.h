// The shell's numbered screens, messages and key labels. Their texts and kinds are in prompts.cpp.
#pragma once

#include <cstdint>

namespace qv::shell {

enum class Field : std::int16_t {
  None = 0,

  // Key labels.
  Continue = 67,
  PauseHint = 68,
  IfNone = 70,
  WhenDone = 71,
  Unlabelled = 72,  // Admits a function key without showing anything.
  NextPage = 117,

  // Whoever shows it sets its text first.
  Notice = 73,

  // Start, main menu and exit.
  MainMenu = 1,
  NoAccess = 2,
  OperatorId = 3,
  BackInDos = 13,
  Password = 46,
  NoSuchOperator = 47,
  WrongPassword = 48,
  NoStatesLoaded = 49,
  ProgramInaccessible = 81,
  RevisionListUnsorted = 96,
  LockDriveUnavailable = 131,
  MustConfigureDisks = 132,

  // Delayed printouts.
  DelayedPrintoutMenu = 4,
  NoDelayedPrintout = 53,
  Copies = 91,
  AreYouSure = 97,

  // Starting other programs.
  InsertDisk = 41,
  ProgramNotFound = 52,
  NotOnQuotes = 74,
  NoUtilities = 88,
  Utility = 89,
  OptionAvailableOnly = 114,
  DravimaxProduct = 119,
  DravimaxFunction = 120,
  QueueManager = 133,

  // Saved policies.
  SavedPolicyMenu = 5,
  SearchKey = 6,
  SearchName = 7,
  SearchPolicyNumber = 8,
  SearchState = 9,
  SearchDate = 10,
  SearchStorageId = 11,
  ValueWithdrawn = 50,
  PolicyList = 54,
  NoPoliciesFound = 55,
  Drive = 56,
  PolicyUnavailable = 82,

  // Policy menu and transactions.
  ReducedPolicyMenu = 14,
  PolicyMenu = 15,
  CancellationMethod = 32,
  PrintoutType = 34,
  Factor = 57,
  ReinstateFirst = 87,
  EndorsementStatus = 103,
  CancellationAmount = 130,

  // Policy information.
  InformationMenu = 16,
  RatingCompany = 26,
  PolicyType = 27,
  InvalidDate = 28,
  PolicyTerm = 29,
  PolicyStatus = 30,
  PolicyNumber = 31,
  QuoteType = 33,
  Date = 35,
  ProducerSearch = 36,
  ProducerList = 37,
  NoProducersFound = 38,
  ProducerSubcode = 39,
  TimeSpent = 45,
  RatingChangedWarning = 51,
  RatingPlan = 83,
  PrepareConversion = 100,
  ConversionWarning = 101,
  State = 135,

  // Names and addresses.
  NameAndAddress = 17,
  InsuredName = 18,
  InsuredStreet1 = 19,
  InsuredStreet2 = 20,
  InsuredCity = 21,
  InsuredCounty = 22,
  InsuredTownship = 23,
  InsuredState = 24,
  InsuredZip = 25,
  ProducerName = 121,
  ProducerStreet1 = 122,
  ProducerStreet2 = 123,
  ProducerCity = 124,
  ProducerState = 125,
  ProducerZip = 126,
  ProducerPhone = 127,
  ProducerFax = 128,

  // Coverages.
  CoverageToDelete = 42,
  NoEndorsementRating = 58,
  CallLineToDelete = 59,
  WrongRevisionKind = 85,
  UnratableLines = 86,
  NotRatedYet = 98,
  AuditNotAvailable = 112,
  CoverageList = 113,
  CoveragePageA = 115,
  CoveragePageB = 116,

  // Revisions.
  CoverageToRevise = 43,
  Revision = 44,
  NoRevisionsLoaded = 90,
  UseOptionToSelect = 92,
  UseChangeRevision = 93,
  MustChooseRevision = 94,
  NeedsEndorsementOption = 95,
  FacilityKind = 102,
  FacilityKindToRevise = 104,
  FacilityRevision = 111,

  // Printing after rating.
  PrintMenu = 60,
  Memo = 61,
  ManualLine = 62,
  ManualName = 63,
  ManualPremium = 64,
  ManualReturnPremium = 65,
  ManualSection = 66,
  CoveragePart = 99,
};

// The markup inserts that the shell sets before it shows the texts that carry them. A letter serves several names
// only where no screen shows two of them.
enum class Insert : char {
  Program = 'Y',          // The program that cannot be reached now.
  ProgramTrouble = 'Z',   // Why it cannot.
  PolicyTrouble = 'Y',    // What stands in the way of the policy, after "That Policy".
  WithoutRevision = 'Z',  // The state, coverage or kind that has no revision to rate with.
  WithdrawnValue = 'Z',   // What the stored policy names but the installation no longer has.
  RatedKind = 'a',        // How the coverage was rated,
  RevisionKind = 'b',     // and the kind of the revision that would rate it now.
  Coverage = 'c',
  FactorName = 'f',
  Party = 'i',            // "Insured's" or "Producer", before "Name and Address".
  CoverageProgram = 'l',  // The coverage whose program cannot rate endorsements.
  UnratedCoverage = 's',
  LineAbove = 't',  // Above a date or a factor: what it is asked for.
  DateName = 'v',
  ActionVerb = 'v',   // What is done with the saved policy, before "Drive to".
  ToSelect = 'y',     // Elsewhere "Policy", which is put back after.
  ProgramName = 'z',  // The program being started, which the missing disk messages name.
  OperatorId = 'z',
  RevisionOf = 'z',  // The coverage, or the kind, on a revision menu.
  Option = 'z',      // The menu option that the operator is sent to.
  Direction = 'z',   // Of the drive asked for: "From" or "To" a copy.
};

}  // namespace qv::shell
