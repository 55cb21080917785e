// Keys as a terminal sends them. They add up like texts: "12" + Return + F2.
#pragma once

#include <string>

namespace qv {

inline const std::string F1 = "\x1bOP", F2 = "\x1bOQ", F3 = "\x1bOR", F4 = "\x1bOS", F10 = "\x1b[21~";
inline const std::string Up = "\x1b[A", Down = "\x1b[B", RightArrow = "\x1b[C", LeftArrow = "\x1b[D";
inline const std::string Home = "\x1b[H", End = "\x1b[F", Insert = "\x1b[2~", Delete = "\x1b[3~";
inline const std::string Return = "\r", Backspace = "\x7f", Tab = "\t", Escape = "\x1b";
inline const std::string CtrlC = "\x03", CtrlQ = "\x11", ControlBreak = "\x1c";

}  // namespace qv
