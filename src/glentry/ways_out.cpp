/*
 * Ends the entry program's run, putting the coverage title back before either exit.
 */
#include "glentry/ways_out.h"

#include "glentry/asking.h"
#include "glrating/library/step_exit.h"

namespace qv::glentry {

void ChainToRating(Session& session) {
  SetCoverageTitle(session);
  session.HandOverTo(session.State.ProgramNames.RatingProgram);
}

void HandOverToRating(Session& session) {
  gl::ControlIntegers& control = session.State.ControlIntegers;
  // The flags are set first, because ChainToRating does not return; neither is lowered here.
  if (session.Screen.Other()) control.Output = true;
  if (control.ChangeMask.Any()) control.RateAll = true;
  ChainToRating(session);
}

void StepExit(Session& session) {
  SetCoverageTitle(session);
  gl::GlStepExit(session);
}

}  // namespace qv::glentry
