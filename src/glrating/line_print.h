// A classification line on the worksheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "glrating/library/report.h"

namespace qv::gl {

enum class WorksheetForm { Detailed, Condensed };

void PrintClassLine(Report& report, const Session& session, const ClassLine& line, WorksheetForm form);

// What the rate override shows of a line: its code line, its description and its limits line.
void PrintLineIdentity(Report& report, const GlSharedState& state, const ClassLine& line);
void PrintChainHeader(Report& report, const Session& session, const ClassLine& line, ChainKind chain);

// Whether the second chain has, or had before this transaction, a premium.
bool ShowsSecondChain(const GlSharedState& state, const ClassLine& line);

// At most five lines of 70 characters, broken at blanks.
std::vector<std::string> DescriptionLines(std::string_view description);

// With at least this many decimals, in nine columns; a number too long for them shows as 0.
std::string DevelopmentNumber(float value, int decimals);

}  // namespace qv::gl
