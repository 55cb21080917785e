// The open line file of a coverage. Records are found through LineIndex; a new one goes at the end, and one that is no
// longer wanted is blanked and keeps its place.
#pragma once

#include <span>

#include "glrating/library/shared_state.h"
#include "platform/file.h"

namespace qv::gl {

class LineRecordFile {
 public:
  LineRecordFile(File file, GlSharedState& state) : file_(std::move(file)), state_(state) {}

  // Reads the line of this number, which has a record. Its status is that of LineIndex. The rest of a long description
  // ends in one blank, or, with `trim_continuation`, has none at either end.
  void LoadLine(int number, ClassLine& line, bool trim_continuation = false) const;

  // Writes the line and its text record with the status of LineIndex, which takes the line's subline and partner.
  void WriteLine(ClassLine& line);

  // Blanks both records of a line, if it has any, and clears its row of LineIndex. Its partner is left unpaired, in
  // `batch` and in the file, whose record of it takes `partner_state`.
  void DeleteLine(int number, std::span<ClassLine> batch, PairingState partner_state);

  // Writes each policy-level record that has something to hold, and frees the others.
  void WritePolicyRecords();
  void WriteHeader();

  File& Handle() { return file_; }

 private:
  void Write(std::int16_t& number, const std::string& record);
  void Free(int number);
  void Unpair(int number, PairingState state);

  File file_;
  GlSharedState& state_;
};

bool IsAnyMiscAmount(const GlCoverage& coverage);

}  // namespace qv::gl
