// The rate files: by class code, the bureau's loss costs and transition bounds. See
// docs/formats/liability-rate-files.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glrating/library/shared_state.h"
#include "platform/file_system.h"

namespace qv::gl {

enum class RateType { Rate = 1, Bounds = 2, Value = 3, BoundsByKind = 4 };

struct ClassRateRecord {
  float ClassCode = 0;
  std::vector<float> Thousandths;

  float Column(int number) const;  // From 1, in whole units. Error 9 for a column that the record lacks.
  void Layout(auto& record) {
    record.Single(1, ClassCode);
    record.Singles(5, Thousandths);
  }
};

struct RateFile {
  std::string Name;
  int Table = 0;  // its row of RateColumnTable
};
RateFile RateFileName(RateType type, Subline subline, const ProgramNames& names, RatingBasis basis);

// A file that is not installed has no classes.
std::optional<ClassRateRecord> ReadClassRateRecord(const FileSystem& files, std::string_view path, RateTableShape shape,
                                                   float class_code);
std::optional<ClassRateRecord> ReadClassRateRecord(const FileSystem& files, const GlSharedState& state, RateType type,
                                                   Subline subline, float class_code);

// Sorts the records, which are all of one length. Returns what RateColumnTable is to say of the file.
RateTableShape WriteRateFile(const FileSystem& files, std::string_view path, std::vector<ClassRateRecord> records);

// The column that holds the line's rate: by territory for premises, by rating basis for owners and contractors.
int RateColumn(const GlSharedState& state, const LineIntegers& line);
float ClassRateFromRecord(const GlSharedState& state, const ClassRateRecord& record, const LineIntegers& line);

struct RateBounds {
  float Lower = 0;
  float Upper = 0;
};
// From a file of bounds by kind: the premises or the products pair of a transition year.
RateBounds LimitPairFromRecord(const ClassRateRecord& record, Subline subline, int transition_year);

// Takes what a search for the line's class gave: the look-up states go to `current` (the rate state to `line` too), a
// rate to `current.Rate` and bounds to `line`. A territory class then takes the rate of its city territory. Returns
// whether `current.Rate` is now a table's, and so has yet to be converted to the latest premium base.
bool UseRateRecord(const GlSharedState& state, RateType type, const std::optional<ClassRateRecord>& record,
                   ClassLine& line, CurrentLine& current);

}  // namespace qv::gl
