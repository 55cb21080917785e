// The premium development table: a chain's items under their numbers and labels.
#pragma once

#include <string>
#include <vector>

#include "glrating/library/report.h"

namespace qv::gl {

using ChainItemList = std::vector<ChainItem>;

// The items up to `last` that are worth showing.
ChainItemList BuildChainItemList(const ByChainItem<ItemKind>& kinds, const Chain& chain, ChainItem last);

// A rate in nine columns, with as many decimals as rates of its size are rounded to.
std::string PrintRate(float rate);

// The label of an item as it reads for this line.
std::string ChainItemLabel(const GlSharedState& state, const ClassLine& line, ChainKind chain, ChainItem item);

// In blocks of eight items, with `gap` empty lines after each.
void PrintDevelopmentTable(Report& report, const GlSharedState& state, const ClassLine& line, ChainKind chain, int gap);

// In its place on the condensed worksheet: the main items, the premium and the minimum premium.
void PrintSummaryLine(Report& report, const GlSharedState& state, const ClassLine& line);

}  // namespace qv::gl
