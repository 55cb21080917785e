// The printed account of one state's rating.
#pragma once

#include "common/flag_word.h"
#include "experience/experience_line.h"
#include "experience/state_rating.h"
#include "policystore/report_pager.h"

namespace qv::experience {

// The bits of the hand-off's PrintSections. Every printout has the summary.
namespace printout {
inline constexpr int Detailed = 0;
inline constexpr int Condensed = 1;
}  // namespace printout

void PrintWorksheet(ReportPager& report, const ExperienceLine& line, const StateRating& rating,
                    RatingProcedure procedure, FlagWord print_sections);

// Its longer sections.
void PrintLossHistory(ReportPager& report, const ExperienceLine& line, const StateRating& rating);
void PrintLossDevelopment(ReportPager& report, const ExperienceLine& line, const StateRating& rating);
void PrintModDevelopment(ReportPager& report, const StateRating& rating);

}  // namespace qv::experience
