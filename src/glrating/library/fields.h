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

  // The entry program
};

inline constexpr int FieldCount = 156;

}  // namespace qv::gl
