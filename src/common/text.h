// Small operations on texts of code page 437. None fails: what lies outside a text is simply not there.
#pragma once

#include <string>
#include <string_view>

namespace qv {

std::string Blanks(int count);
std::string Repeat(char character, int count);

std::string Left(std::string_view text, int count);
std::string Right(std::string_view text, int count);
std::string Mid(std::string_view text, int position);  // Positions count from 1.
std::string Mid(std::string_view text, int position, int count);
char CharAt(std::string_view text, int position);  // A blank outside the text.

std::string PadRight(std::string_view text, int width);  // Blank-padded, or cut, on the right.
std::string PadLeft(std::string_view text, int width);   // Blank-padded, or cut, on the left.
std::string TrimRight(std::string_view text);            // Blanks only.
std::string Trim(std::string_view text);
std::string TrimPadding(std::string_view text);  // Trailing blanks and zero bytes.
std::string FirstWord(std::string_view text);    // Up to the first blank.
std::string ToUpper(std::string_view text);      // The letters a to z only.

bool IsBlank(std::string_view text);  // Nothing but blanks and zero bytes.
bool Contains(std::string_view text, std::string_view part);

}  // namespace qv
