/*
 * Shows a form of numeric entries and asks them one after another, with the current one
 * emphasised. FactorForm draws the entries and turns each into a step; the values are reached
 * through the pointers in the entries.
 */
#include "glentry/factor_form.h"

#include <string>

#include "common/text.h"
#include "glentry/asking.h"
#include "screen/steps.h"

namespace qv::glentry {
namespace {

void Drive(Session& session, const FormEntry& entry) {
  session.Ask(entry.Field, *entry.Value, {.LowerLimit = entry.LowerLimit, .UpperLimit = entry.UpperLimit});
}

// Draws an entry without asking. The answer is put back so that the key that ended the last
// question still counts afterwards.
void Show(Session& session, const FormEntry& entry) {
  Screen& screen = session.Screen;
  const std::string answer = screen.Answer();
  FieldFlags& flags = screen.Tables.Row(entry.Field).Flags;
  flags.Set(FieldFlag::DisplayOnly);
  Drive(session, entry);
  flags.Clear(FieldFlag::DisplayOnly);
  screen.SetAnswer(answer);
}

void AskEmphasised(Session& session, const FormEntry& entry) {
  constexpr int FormWidth = 79;
  Screen& screen = session.Screen;
  std::string& prompt = screen.Tables.Prompt(entry.Field);
  // Overwrites the two-character colour code in the prompt, which must begin with one.
  prompt.replace(0, 2, R"(\1)");
  Drive(session, entry);
  prompt.replace(0, 2, R"(\0)");
  screen.Console().PrintAt(screen.State.AnswerRow, 1, Blanks(FormWidth));
  Show(session, entry);
}

}  // namespace

bool FactorForm(Session& session, Field heading, const std::vector<FormEntry>& entries) {
  StartQuestion(session, heading);
  session.Tell(heading);
  Steps steps;
  for (const FormEntry& entry : entries) {
    Show(session, entry);
    // Refers to the caller's entry, which lives until the steps have run.
    steps.emplace_back([&] { AskEmphasised(session, entry); });
  }
  return RunStepsFrom(session.Screen, 0, steps);
}

void NameLimitLevels(Session& session, Subline subline) {
  constexpr std::array Levels{Insert::FirstLevel, Insert::SecondLevel, Insert::ThirdLevel};
  // There is room for three names at most.
  for (int level = 0; const auto& name : session.State.LimitFactorNames[subline]) {
    session.Screen.Tables.MarkupText(Levels[level++]) = name;
  }
}

}  // namespace qv::glentry
