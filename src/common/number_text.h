// Numbers as texts and texts as numbers. Writing an infinity or NaN is error 6.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// A blank or "-", then up to 7 significant digits: " 12", "-.5", " 1.234567E+08".
std::string SignedText(float value);
std::string SignedText(int value);

// SignedText without its first character: "12", ".5".
std::string NumberText(float value);
std::string NumberText(int value);

// SignedText and a blank, as a bare number stands in a report or a text file.
std::string PrintedNumber(float value);
std::string PrintedNumber(int value);

// Up to 7 significant digits and never an exponent, as an operator would type it: "12", "-.5", "32000000".
std::string DecimalText(float value);

// The last `width` digits of the magnitude: "05".
std::string ZeroPadded(int value, int width);

// A whole amount grouped by threes: "$1,234,567", "$-1,234".
std::string MoneyText(float amount);
std::string MoneyField(float amount, int width);  // Right-justified.

// The decimal number at the start of a text: blanks anywhere are ignored, it ends at the first character that cannot
// continue it, and a text without one is 0.
double NumberValue(std::string_view text);
float SingleValue(std::string_view text);  // Error 6 when too large.
int WholeValue(std::string_view text);     // A half goes to the even number; held within the range of an int.

}  // namespace qv
