// What lasts for a whole run of the utility.
#pragma once

#include <string>
#include <string_view>

#include "common/hand_off.h"
#include "common/installation.h"
#include "polselect/criteria.h"
#include "screen/driver.h"

namespace qv::polselect {

inline constexpr std::string_view UtilityTitle = "Quorvanta Policy Selection Utility";

enum class Field {
  MainMenu = 1,
  InceptionDate = 2,
  CriteriaMenu = 3,
  Status = 4,
  Premium = 5,
  Producer = 6,
  RatingState = 7,
  ZipCode = 8,
  PolicyNumber = 9,
  PrintOption = 11,
  Abort = 12,
  Confirm = 13,
  Password = 27,
  WorkDrive = 30,
  InvalidDate = 31,
  Destination = 32,
  DiskFull = 33,
  OperatorId = 34,
  WhenDone = 45,
  AnyKey = 46,
  NextPage = 47,
  Sort = 48,
};

// The markup inserts that the utility sets.
enum class Insert : char {
  Operation = 'U',     // What the selected policies are about to undergo.
  DateBound = 'X',     // Which end of the inception dates is asked for.
  PremiumBound = 'Y',  // Which end of the premiums is asked for.
  Processing = 'a',
  Criteria = 'c',
  Date = 'd',
  Status = 's',
  ActionTitle = 'v',  // The title of the copy or move, before the source is added to it.
  WhenDone = 'w',
  To = 'z',
};

enum class Action { None, Select, Print, Copy, Move, Delete };
enum class YesNo { Yes = 1, No = 2 };

// What the error report gives as its line.
enum class Step {
  Search = 100,
  Sort = 200,
  Listing = 300,
  Pass = 400,
  OpenCatalog = 500,
  OpenDestinationCatalog = 600
};

struct Session {
  explicit Session(qv::Machine& machine);

  qv::Machine& Machine;
  qv::Screen Screen;
  qv::Random Random;
  qv::Installation Installation;
  qv::HandOff HandOff;
  StatusList Statuses;
  // From the first change to a storage system on, an error is reported on the screen, and waits to be read.
  bool ReportsErrors = false;

  const std::string& CatalogDirectory() const { return Installation.Drives.System; }
  // On the desk's own work drive rather than beside the catalog, so that a desk works only on what it selected.
  std::string SelectFile() const { return Installation.Drives.Work + "GALPER01.001"; }
  bool StartedByShell() const { return HandOff.RunMode > RunMode::None; }
};

void ReadScreenDefinitions(Screen& screen);

// A line under the title, an empty line, and a wait for any key.
void Notify(Screen& screen, std::string_view text);

bool AskYesOrNo(Screen& screen, Field question, YesNo preset);

}  // namespace qv::polselect
