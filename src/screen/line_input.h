// The two ways of reading an answer: plain input, and the contract of a line editor.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace qv {

// What F1, F2, F3, F4 and F10 type, each followed by Return; and what an operator types to reach the system's shell.
inline constexpr char TokenBar = '|';
inline constexpr std::string_view KeyToken1 = "|1";
inline constexpr std::string_view KeyToken2 = "|2";
inline constexpr std::string_view KeyToken3 = "|3";
inline constexpr std::string_view EscapeToken = "|4";
inline constexpr std::string_view RecorderToken = "|0";
inline constexpr std::string_view ShellToken = "|S";

inline constexpr int LongestAnswer = 254;

// Makes F1, F2 and F3 type their tokens.
void SetFunctionKeys(Console& console);

// One key, not echoed; or the whole token when it is a function key.
std::string ReadKeyOrToken(Console& console);

// A line typed at the cursor, over whatever is shown there. Backspace takes back a character and Esc all of them.
std::string ReadPlainLine(Console& console);

// The same with no echo. A function key gives its token alone, whatever was typed before it.
std::string ReadSecretLine(Console& console);

struct EditRequest {
  std::string Text;  // The value shown; edited in place.
  int Row = 1;
  int Column = 1;  // Of the text's first character.
  int Limit = LongestAnswer;
  bool OneKey = false;
  bool AcceptsF2 = false;
  bool AcceptsF3 = false;
};

// Returns the edited text without its trailing blanks, or a token.
using LineEditor = std::function<std::string(Console&, EditRequest&)>;

}  // namespace qv
