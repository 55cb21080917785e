/*
 * Runs one choice from the subline menu under Attempt. RunSublineField either picks a line to
 * edit, whose number it leaves in CurrentLineNumber, or lets ChangeField do the work and passes
 * its result to MarkFieldChanged. Deleting and reinstating take the same path: choose a line,
 * check its status in LineIndex, load it, change the status and save the records.
 */
#include "glentry/subline_screen.h"

#include <optional>
#include <string>

#include "common/number_text.h"
#include "glentry/asking.h"
#include "glentry/batch.h"
#include "glentry/changes.h"
#include "glentry/coverage_screen.h"
#include "glentry/deductibles.h"
#include "glentry/limits.h"
#include "glentry/line_choice.h"
#include "glentry/line_entry.h"
#include "glentry/statuses.h"

// Each field returns whether it changed anything.
namespace qv::glentry {
namespace {

// How the operator came here, as the shell's menus number it.
constexpr int NewPolicyChoice = 3;
constexpr int RequoteChoice = 5;
constexpr int RenewChoice = 8;
constexpr int EndorseChoice = 10;

// A coverage's last line stays: the shell deletes whole coverages.
bool DeleteLine(Session& session, Subline subline) {
  GlSharedState& state = session.State;
  // The count runs over all sublines, so a subline may lose its last line while another still has
  // one.
  if (CountLinesInForce(state) <= 1) return false;
  const std::optional<int> number = ChooseLine(session, subline, SublineField::DeleteLine);
  if (!number || !IsInForce(state.LineIndex[*number].Status)) return false;

  // Held by reference, because SaveLineRecords is given only the session and could not see changes
  // made to a copy.
  ClassLine& line = LoadOneLine(session, *number);
  SetInserts(session, NumberText(*number), NumberText(line.BatchSingles.ClassCode));
  const Question refusal{.KeyLabel1 = Field::RatedLineHint, .KeyLabel2 = Field::PressReturn};
  const Question confirmation{.KeyLabel2 = Field::AreYouSure, .KeyLabel3 = Field::ConfirmHint};
  session.AskAfresh(Field::DeleteLine, {}, IsLineRated(line.BatchIntegers.Status) ? refusal : confirmation);
  if (!session.Screen.Other()) return false;

  MarkLineDeleted(state, line);
  SaveLineRecords(session);
  return true;
}

bool ReinstateLine(Session& session, Subline subline) {
  const std::optional<int> number = ChooseLine(session, subline, SublineField::ReinstateLine);
  // Relies on the order of LineStatus: Deleted and whatever follows it count as deleted.
  if (!number || session.State.LineIndex[*number].Status < LineStatus::Deleted) return false;

  const ClassLine& line = LoadOneLine(session, *number);
  Tell(session, Field::LineReinstated);
  MarkLineReinstated(session.State, line);
  SaveLineRecords(session);
  return true;
}

std::string_view RefusalText(const gl::HandOffIntegers& way_in) {
  // The order decides when two tests fit: a PolicyMenuChoice of 8 with a MainMenuChoice of 3 gets
  // the text for renewals. In these raw strings \0 stays two characters; in a plain literal it
  // would be a null and end the text.
  if (way_in.PolicyMenuChoice == RenewChoice) return R"(\0Cannot \1Reinstate \0on \1Renewals \0)";
  if (way_in.PolicyMenuChoice == RequoteChoice) return R"(\0Cannot \1Reinstate \0on \1Requotes \0)";
  if (way_in.MainMenuChoice == NewPolicyChoice) return R"(\0Cannot \1Reinstate \0on \1New \0Policy)";
  return R"(\0Can only \1Reinstate \0on \1Endorsements \0)";
}

void ReinstatementRefusal(Session& session) {
  // A reference into the shared tables, so the text must be in place before Tell and would stay
  // there if it were not cleared.
  std::string& prompt = session.Screen.Tables.Prompt(Field::CannotReinstate);
  prompt = RefusalText(session.State.HandOffIntegers);
  Tell(session, Field::CannotReinstate);
  prompt.clear();
}

bool ChangeField(Session& session, Subline subline, SublineField field) {
  switch (field) {
    case SublineField::LimitFactors:
      return ChangeLimitFactors(session, subline);
    case SublineField::Deductible:
      return SublineSettingsDialogue(session, subline);
    case SublineField::DeductibleFactors:
      return ChangeDeductibleFactors(session, subline);
    case SublineField::EnterLines:
      // Any line entered or changed marks the field, not only a change in the number of lines, or it would go unrated.
      SetSublineTitle(session, subline);
      return EnterSublineLines(session, subline);
    case SublineField::DeleteLine:
      return DeleteLine(session, subline);
    case SublineField::ReinstateLine:
      if (session.State.HandOffIntegers.PolicyMenuChoice == EndorseChoice) return ReinstateLine(session, subline);
      ReinstatementRefusal(session);
      return false;
    case SublineField::Recalculate:
      return RequestRecalculation(session, session.State.ControlIntegers.SublineRecompute[subline]);
    case SublineField::ChangeLine:
      break;
  }
  return false;
}

}  // namespace

bool RunSublineField(Session& session, Subline subline, SublineField field) {
  std::optional<int> to_edit;
  // Step 300 plus the field gives the number for the error box: 305 for DeleteLine. If choosing a
  // line fails, `to_edit` stays empty and the line screen is not opened.
  session.Attempt(StepNumber(Step::SublineFields, field), [&] {
    if (field == SublineField::ChangeLine) {
      to_edit = ChooseLine(session, subline, field);
    } else {
      MarkFieldChanged(session.State, field, ChangeField(session, subline, field));
    }
  });
  if (to_edit) session.State.ControlIntegers.CurrentLineNumber = static_cast<std::int16_t>(*to_edit);
  return to_edit.has_value();
}

}  // namespace qv::glentry
