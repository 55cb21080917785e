// Every text of the suite is in code page 437; the terminal and the printer take UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Appends what a screen cell holding `code` shows. The control codes have pictures too.
void AppendGlyph(std::string& utf8, char code);

// Control codes pass as they are.
std::string ToUtf8(std::string_view text);

// Nothing when the text is malformed or holds a character outside the code page.
std::optional<std::string> FromUtf8(std::string_view utf8);

}  // namespace qv
