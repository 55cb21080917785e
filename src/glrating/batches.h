// The lines are worked on in batches of six, and the two lines of a pair always in the same one.
#pragma once

#include <functional>
#include <span>

#include "glrating/rating_run.h"

namespace qv::gl {

using Batch = std::span<ClassLine>;

// Loads, batch after batch, the lines whose status is `wanted`, and hands each batch to `work`. A line that cannot be
// read is reported and left out.
void ForEachBatch(RatingRun& run, const std::function<bool(LineStatus)>& wanted,
                  const std::function<void(Batch)>& work);

// Into the first row of the batch.
ClassLine& LoadLine(RatingRun& run, int number);

// A line that this transaction rated is stamped with the revision of its rates.
void SaveLine(RatingRun& run, ClassLine& line);

// Whether the transaction has put these rates on a line or subline.
bool HasCurrentRates(LineStatus status);

}  // namespace qv::gl
