// The Selected Policies Listing, and the summary of the criteria with which it begins.
#pragma once

#include <optional>

#include "polselect/select_file.h"
#include "polselect/session.h"

namespace qv::polselect {

// What stands in front of a policy's line.
enum class Outcome : char {
  Listed = ' ',
  Copied = 'C',
  Deleted = 'D',
  Failed = 'F',
  Gone = '-',
  Changed = '*',
  Locked = 'L',
};

void PrintCriteriaSummary(const Screen& screen, TextOutput& output, const SelectHeaderRecord& header,
                          const StatusList& statuses);

// The selection; or nothing, when the operator has been told that there is none.
std::optional<Selection> OpenSelection(Session& session);

// Nothing after F1. Otherwise the screen says "Please Standby".
std::optional<PrintDestination> ChoosePrintDestination(Screen& screen);

// Its output is opened by its first line.
class Listing {
 public:
  enum class Pausing { EveryPage, FirstPageOnly };

  Listing(Session& session, const Selection& selection, PrintDestination destination, Pausing pausing);

  void PrintSelectedPolicies(Outcome outcome, const SelectRecord& policy);
  bool IsStopped() const { return stopped_; }  // By F2 at a pause, or by Stop.
  void Stop() { stopped_ = true; }
  void Finish();  // The footer, if anything was printed.

 private:
  bool OnScreen() const { return destination_ == PrintDestination::Screen; }
  void Open();
  void TurnPage();
  void PrintTitleLine();
  void PrintPageHeading();

  Session& session_;
  const Selection& selection_;
  const PrintDestination destination_;
  const Pausing pausing_;
  const int page_length_;
  TextOutput output_;
  std::string started_;
  int page_ = 1;
  int line_ = 1;  // The next to be printed.
  int printed_ = 0;
  bool stopped_ = false;
};

// Print the Selected Policies.
void PrintSelection(Session& session);

}  // namespace qv::polselect
