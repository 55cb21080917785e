/*
 * Prints the modification factors as columns of names over values, in one block or two.
 * ListedFactors picks the factor numbers and PrintBlock builds the lines from them; the numbered
 * listing adds a line of numbers on top.
 */
#include "glrating/library/rmf_section.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "common/picture.h"
#include "common/text.h"

namespace qv::gl {
namespace {

std::vector<int> ListedFactors(const GlSharedState& state, RmfListing listing) {
  std::vector<int> listed;
  for (int factor = rmf::FirstOwn; factor < rmf::Product; ++factor) {
    // A factor of -1 also differs from 1 and is listed, though PrintBlock shows it without its
    // sign.
    if (listing == RmfListing::Numbered || state.RmfFactors[factor] != 1) listed.push_back(factor);
  }
  listed.push_back(rmf::Product);
  if (state.IsPackage()) listed.push_back(rmf::Option);
  return listed;
}

void PrintBlock(Report& report, const GlSharedState& state, std::span<const int> factors, RmfListing listing) {
  std::string numbers;
  std::string names;
  std::string values;
  for (const int factor : factors) {
    numbers += PadLeft(std::to_string(factor), ColumnWidth);
    names += PadLeft(NameOf(state.RmfTexts, factor), ColumnWidth);
    values += Picture(state.PrintPictures.Factor, std::abs(state.RmfFactors[factor]));
  }
  if (listing == RmfListing::Numbered) {
    report.Select(Color::Emphasis);
    report.PrintLine(numbers);
    report.Select(Color::Normal);
  }
  report.PrintLine(names);
  report.PrintLine(values);
  report.PrintLine();
}

}  // namespace

void PrintRmfSection(Report& report, const GlSharedState& state, RmfListing listing) {
  const std::vector<int> listed = ListedFactors(state, listing);
  // Up to 5 or 8 columns go in the first block, and the rest in the second.
  const std::size_t first_block = std::min<std::size_t>(listed.size(), listing == RmfListing::Numbered ? 5 : 8);

  // In the applied listing the heading, names, values and a blank line make 4; the second block
  // has no heading.
  report.PrintReportLine(4);
  report.PrintHeading("RMF");
  PrintBlock(report, state, std::span(listed).first(first_block), listing);
  if (first_block == listed.size()) return;
  report.PrintReportLine(3);
  PrintBlock(report, state, std::span(listed).subspan(first_block), listing);
}

void PrintRmfSection(Session& session) {
  Report report(session);
  PrintRmfSection(report, session.State, RmfListing::Numbered);
}

}  // namespace qv::gl
