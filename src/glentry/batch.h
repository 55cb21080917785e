// The rows of the batch: between the line file and the work copy that the dialogues edit.
#pragma once

#include "glentry/vocabulary.h"

namespace qv::glentry {

// Spares the second chain, the loss costs, the flag words and the tax location code.
void ClearBatchLines(GlSharedState& state);
void ClearCurrentLine(GlSharedState& state);

// Reads every row whose line number names a stored line.
void LoadLineRecords(Session& session);
// Makes this line the whole batch, in the first row.
ClassLine& LoadOneLine(Session& session, int number);
// Writes every row that has a line number, or deletes its line when that has no status.
void SaveLineRecords(Session& session);

// For a row without a line, the work copy keeps what the line before left there, and offers it again.
void CopyLineIn(GlSharedState& state, ClassLine& row);
void CopyLineOut(GlSharedState& state, ClassLine& row);

// A row of the batch while it is in the work copy, which holds most of it; the row itself holds the rest.
struct OpenLine {
  OpenLine(gl::Session& session, int batch_row);

  // The row as it would be if the work copy were put back now.
  ClassLine Whole() const;
  // Undoes everything since `line` was the Whole.
  void Restore(const ClassLine& line) const;

  // Both the class and its rate are in the installed tables.
  bool HasPublishedRate() const;

  gl::Session& Session;
  GlSharedState& State;
  int BatchRow;
  ClassLine& Row;
  gl::CurrentLine& Work;
  gl::LineIntegers& Integers;
  gl::LineTexts& Texts;
  gl::LineSingles& Singles;
};

}  // namespace qv::glentry
