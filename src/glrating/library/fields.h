// The numbered prompts, messages and key hints of the two general liability programs.
#pragma once

#include <cstdint>

namespace qv::gl {

enum class Field : std::int16_t {
  // Key hints
  PressReturn = 67,
  PauseHint = 68,
  NoneHint = 70,
  Done = 71,
  RunTimeHint = 72,  // these two are worded by whoever shows them
  SecondRunTimeHint = 73,

  // The rating program
  OutputMenu = 60,
  Memo = 61,
  MiscCoverageList = 62,
  MiscName = 63,
  MiscPremium = 64,
  MiscProRated = 65,
  MiscCoding = 66,
  PrintSections = 75,
  ProgramNotInstalled = 76,
  ChainItemChoice = 90,
  ChainItemValue = 91,
  ChainChoice = 101,
  OverrideView = 151,
  OverrideValue = 152,
  OverrideMultiplier = 153,

  // The entry program: its screens and key hints
  CoverageScreen = 80,
  SublineScreen = 96,
  LineScreen = 99,
  TakeCodeHint = 35,
  NoAmountHint = 81,
  ConfirmHint = 89,
  MenuKeys = 109,
  LongMenuKeys = 110,
  ValueKeys = 111,
  RateHint = 113,
  LeaveHint = 114,
  RatedLineHint = 115,
  ClassCodeHint = 116,
  OwnRateHint = 117,
  ListLinesHint = 140,
  NoCodeHint = 144,

  // The coverage
  NoClassTable = 58,
  SubOption = 74,
  FactorNumber = 77,
  FactorValue = 78,
  AreYouSure = 88,
  RatingModification = 92,
  TargetPremium = 93,
  TargetOutOfReach = 94,
  TargetTooSmall = 95,
  RatingOption = 105,
  CoverageForm = 125,
  RetroDate = 127,
  OptionalItems = 128,
  ItemFactor = 129,
  BoundedItemFactor = 130,
  ClaimsMadeSince = 139,
  PolicyForm = 150,

  // A subline
  SublineList = 0,
  LimitForm = 1,
  LimitList = 3,
  TypedLimit = 5,
  SplitFactorsHeading = 6,
  SingleFactorsHeading = 7,
  LimitFactor1 = 8,
  LimitFactor2 = 9,
  LimitFactor3 = 10,
  LimitsOutOfOrder = 15,
  CannotReinstate = 16,
  DeductibleKind = 18,
  DeductibleBasis = 19,
  DeductibleList = 20,
  DeductibleHeading = 21,
  DeductibleAmount = 22,
  DeductibleFactor1 = 23,
  DeductibleFactor2 = 24,
  DeductibleFactor3 = 25,
  DeductibleCode = 26,
  NotOfThisSubline = 34,
  DeleteLine = 86,
  LineNumber = 97,
  SublineIsRated = 133,
  SublineRestored = 134,
  LineReinstated = 136,
  NoLineToReinstate = 145,

  // A classification line
  Rate = 28,
  MinimumRate = 31,
  Description = 36,
  Location = 37,
  TerritoryList = 38,
  OwnRate = 39,
  OwnMinimumRate = 41,
  RateDeductionSwitch = 42,
  RateDeduction = 43,
  PremiumBaseKind = 46,
  Exposure = 48,
  BasisCode = 102,
  SecondRate = 107,
  SecondLossCost = 108,
  NoClassFound = 118,
  ClassChoice = 119,
  ClassCode = 120,
  PremisesLimitLevel = 121,
  ProductsLimitLevel = 122,
  BoundSwitch = 123,
  OldExposure = 124,
  AddProducts = 132,
  LowerBound = 141,
  UpperBound = 142,
  TaxLocationCode = 143,
  PremiumBasePeriod = 148,
  TerritoryNumber = 154,
  UnknownTerritory = 155,
};

inline constexpr int FieldCount = 156;

// The markup texts that the two programs fill in, or print. A letter serves two names where no screen shows both.
enum class Insert : char {
  FirstWord = 'W',  // the words that a prompt takes, in the order that SetInserts is given them
  SecondWord = 'X',
  ThirdWord = 'Y',
  FirstLevel = 'X',  // the names of a subline's limit levels, for its factor forms
  SecondLevel = 'Y',
  ThirdLevel = 'Z',
  ChainItemName = 'Z',     // of the item that an override is asked for
  ProgramCoverage = 'Z',   // of a program that is not installed
  ProgramDirectory = 'Y',  // where it is looked for

  // The set-up program's words.
  BothDeductibles = 'A',
  Aggregate = 'a',
  BodilyInjury = 'b',
  OccurrenceLimits = 'c',
  Deleting = 'd',  // what the rating does to a line
  Saving = 'e',
  Loading = 'f',
  WorksheetTitle = 'g',
  Development = 'h',
  EachOccurrence = 'o',
  PropertyDamage = 'p',
  SplitLimits = 's',
  CombinedSingle = 'w',
  Premium = 'x',
  MinimumPremium = 'y',

  // Every program's words.
  Code = 'C',
  Coverage = 'G',
  Number = 'N',
  StandBy = 'P',
};

}  // namespace qv::gl
