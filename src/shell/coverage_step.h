// Which coverages run next, and how: all of the coverage step but its menu.
#pragma once

#include "common/coverage.h"
#include "common/hand_off.h"
#include "policystore/coverage_table.h"

namespace qv::shell {

struct Shell;

// Names the coverage whose program is to be started.
void SetCoverageRow(HandOff& hand_off, Coverage coverage);

// Makes the workers' compensation interface the program to be started.
void MarkFerrowindPending(CoverageTable& table, HandOff& hand_off);

// After the print options: the run mode of the action, and for a whole-policy pass the marks of every coverage.
void SetRatingMode(Shell& shell);
void FindFirstCoverage(Shell& shell);

// Hands a multi-state policy to its coordinator; for any other, lists the state's revisions.
void EnterCoverageStep(Shell& shell);

// Gives a new policy the rating plan of its state's revisions, and asks when there are both kinds.
void CheckRatingPlan(Shell& shell);
void AskRatingPlan(Shell& shell);

// Takes the coverages that their revisions cannot rate out of a whole-policy pass, and says so.
void ListUnratableLines(Shell& shell);

// Notes with each pending coverage that it is being started, and with which revision. When one has no revision, the
// launch is marked as failed and the answer becomes F1.
void PrepareMarkedCoverages(Shell& shell);

}  // namespace qv::shell
