#include "common/text.h"

#include <algorithm>

namespace qv {
namespace {

constexpr std::string_view Padding(" \0", 2);

std::size_t Count(int count) { return static_cast<std::size_t>(std::max(count, 0)); }

std::string_view From(std::string_view text, std::size_t offset) { return text.substr(std::min(offset, text.size())); }

}  // namespace

std::string Blanks(int count) { return Repeat(' ', count); }

std::string Repeat(char character, int count) {
  std::string text(Count(count), character);
  return text;
}

std::string Left(std::string_view text, int count) { return std::string(text.substr(0, Count(count))); }

std::string Right(std::string_view text, int count) {
  return std::string(text.substr(text.size() - std::min(Count(count), text.size())));
}

std::string Mid(std::string_view text, int position) { return std::string(From(text, Count(position - 1))); }

std::string Mid(std::string_view text, int position, int count) { return Left(From(text, Count(position - 1)), count); }

char CharAt(std::string_view text, int position) {
  return position >= 1 && Count(position) <= text.size() ? text[Count(position - 1)] : ' ';
}

std::string PadRight(std::string_view text, int width) {
  std::string padded(text);
  padded.resize(Count(width), ' ');
  return padded;
}

std::string PadLeft(std::string_view text, int width) { return Right(Blanks(width).append(text), width); }

std::string TrimRight(std::string_view text) { return std::string(text.substr(0, text.find_last_not_of(' ') + 1)); }

std::string Trim(std::string_view text) { return TrimRight(From(text, text.find_first_not_of(' '))); }

std::string TrimPadding(std::string_view text) {
  return std::string(text.substr(0, text.find_last_not_of(Padding) + 1));
}

std::string FirstWord(std::string_view text) { return std::string(text.substr(0, text.find(' '))); }

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& character : upper) {
    if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
  }
  return upper;
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(Padding) == std::string_view::npos; }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace qv
