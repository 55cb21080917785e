// The lines are worked on in batches of six, and the two lines of a pair always in the same one.
#pragma once

#include <functional>
#include <span>

#include "glrating/rating_run.h"

namespace qv::gl {

using Batch = std::span<ClassLine>;

// Whether the operator watches each line being read, as while all lines are rated.
enum class Progress : bool { Quiet, Shown };

// Loads, batch after batch, the lines whose status is `wanted`, and hands each batch to `work`. A line that cannot be
// read is reported and left out. Shown progress lists every line read, the first of a pair that is left for the next
// batch as well.
void ForEachBatch(RatingRun& run, const std::function<bool(LineStatus)>& wanted, Progress progress,
                  const std::function<void(Batch)>& work);

// Into the first row of the batch.
ClassLine& LoadLine(RatingRun& run, int number);

// A line that this transaction rated is stamped with the revision of its rates.
void SaveLine(RatingRun& run, ClassLine& line);

// Whether the transaction has put these rates on a line or subline.
bool HasCurrentRates(LineStatus status);

}  // namespace qv::gl
