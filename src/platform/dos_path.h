// The grammar of names: "X:\DIRECTORY\NAME.EXT", case-blind, eight and three characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// One name as it is stored: upper case, cut to 8 + 3, without padding (blanks or zero bytes) or a trailing dot.
// Nothing when it is empty or holds a character that no name may.
std::optional<std::string> CanonicalName(std::string_view name);

// Whether the base or the extension of a name may hold this character. The dot only divides the two.
bool IsNameCharacter(char character);

// Whether a stored name fits a pattern. "?" stands for any one character, or for none at the end of the name or the
// extension; "*" for the rest of either. So ".*" and ".???" also match no extension, and "NAME." only that.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// `directory` + `name`, with a "\" between them unless the directory, less its padding, is empty or ends in ":" or "\".
std::string JoinPath(std::string_view directory, std::string_view name);

// A path cut after its last "\" or ":".
std::string_view DirectoryPart(std::string_view path);
std::string_view NamePart(std::string_view path);

}  // namespace qv
