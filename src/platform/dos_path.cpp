/*
 * Parses, normalises, matches and joins names of the eight-and-three form. CanonicalName and
 * MatchesPattern both start from Split, so they agree on padding and on the first dot as the
 * divider. JoinPath relies on NamePart to see whether a separator is needed.
 */
#include "platform/dos_path.h"

#include <algorithm>

namespace qv {
namespace {

constexpr std::size_t BaseWidth = 8;
constexpr std::size_t ExtensionWidth = 3;
// The length is given because the literal holds a zero byte, at which it would otherwise end.
constexpr std::string_view Padding(" \0", 2);

struct SplitName {
  std::string_view Base;
  std::string_view Extension;
};

// When all is padding, find_last_not_of gives npos, and npos + 1 wraps to 0: the result is empty.
std::string_view Unpadded(std::string_view text) { return text.substr(0, text.find_last_not_of(Padding) + 1); }

SplitName Split(std::string_view name) {
  name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return {Unpadded(name), {}};
  // A second dot stays in the extension, where CanonicalName refuses it: "A.B.C" is no name.
  return {Unpadded(name.substr(0, dot)), Unpadded(name.substr(dot + 1))};
}

char Upper(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

bool IsForbidden(char character) {
  constexpr std::string_view Forbidden = "\"*,./:;<=>?[\\]|\x7f";
  return static_cast<unsigned char>(character) < ' ' || Forbidden.find(character) != std::string_view::npos;
}

bool FieldMatches(std::string_view field, std::string_view pattern, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) {
    // Both sides count as filled with blanks up to the width, so "AB?" matches "AB" and "ABC" but
    // not "ABCD".
    const char wanted = i < pattern.size() ? Upper(pattern[i]) : ' ';
    if (wanted == '*') return true;
    if (wanted != '?' && wanted != (i < field.size() ? Upper(field[i]) : ' ')) return false;
  }
  return true;
}

}  // namespace

bool IsNameCharacter(char character) { return !IsForbidden(character); }

std::optional<std::string> CanonicalName(std::string_view name) {
  const auto [base, extension] = Split(name);
  // Checked before the cut, so a forbidden character refuses the name even beyond the eighth
  // place.
  if (base.empty() || std::ranges::any_of(base, IsForbidden) || std::ranges::any_of(extension, IsForbidden)) {
    return std::nullopt;
  }
  // The cut can expose a blank, hence the second trimming: "ABCDEFG HI" becomes "ABCDEFG".
  std::string canonical(Unpadded(base.substr(0, BaseWidth)));
  if (const auto cut = Unpadded(extension.substr(0, ExtensionWidth)); !cut.empty()) canonical.append(".").append(cut);
  std::ranges::transform(canonical, canonical.begin(), Upper);
  return canonical;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  const SplitName have = Split(name);
  const SplitName want = Split(pattern);
  return FieldMatches(have.Base, want.Base, BaseWidth) && FieldMatches(have.Extension, want.Extension, ExtensionWidth);
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string path(Unpadded(directory));
  if (!NamePart(path).empty()) path += '\\';
  return path.append(name);
}

// Without a separator npos + 1 wraps to 0, so the directory is empty and NamePart returns the
// whole path.
std::string_view DirectoryPart(std::string_view path) { return path.substr(0, path.find_last_of("\\/:") + 1); }

std::string_view NamePart(std::string_view path) { return path.substr(DirectoryPart(path).size()); }

}  // namespace qv
