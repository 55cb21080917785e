// Questions and messages, each on a screen of its own under the current title.
#pragma once

#include <string_view>

#include "glentry/vocabulary.h"

namespace qv::glentry {

// The title, and on the bottom row the keys that answer a field like this one.
void StartQuestion(Session& session, Field field);

// Both return false for F1. The second has the current line's code header under the title.
bool Ask(Session& session, Field field, const Variable& variable, const Question& question = {});
bool AskAboutLine(Session& session, Field field, const Variable& variable, const Question& question = {});

// Waits for a key.
void Tell(Session& session, Field message);

// Gives the prompts their \W, \X and \Y.
void SetInserts(Session& session, std::string_view w, std::string_view x = {}, std::string_view y = {});

void SetTitle(Session& session, std::string_view title);
void SetCoverageTitle(Session& session);
void SetSublineTitle(Session& session, Subline subline);

}  // namespace qv::glentry
