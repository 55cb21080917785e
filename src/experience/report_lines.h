// What the sections of the worksheet have in common.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "policystore/report_pager.h"

namespace qv::experience {

struct NumberPictures {
  static constexpr std::string_view Formula = "#####.###";
  static constexpr std::string_view Whole = "#########";
  static constexpr std::string_view Money = "$########";
  static constexpr std::string_view Ratio = "##.###";
  static constexpr std::string_view Factor = "###.###";
};

// A text, and where on the line it begins.
struct Column {
  int Start;
  std::string Text;
};

// One line.
void PrintColumns(ReportPager& report, const std::vector<Column>& columns);
void PrintEmphasized(ReportPager& report, const std::vector<Column>& columns);

// Two lines.
void PrintSectionTitle(ReportPager& report, std::string_view title);

}  // namespace qv::experience
