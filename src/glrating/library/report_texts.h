// The wording and the pictures of the worksheet and the lists. The set-up program fills them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/checked.h"
#include "common/fixed_text.h"
#include "policystore/gl_coverage.h"

namespace qv::gl {

// The names of a code's values, each at its value.
template <std::size_t Count, std::size_t Width = 32>
using Names = std::array<FixedText<Width>, Count>;

// Empty for a value that has no name.
template <std::size_t Count, std::size_t Width>
std::string NameOf(const Names<Count, Width>& names, auto code) {
  return InTable(names, code) ? At(names, code).Text() : std::string();
}

struct PrintPictures {
  FixedText<16> Factor;
  FixedText<16> Whole;
  FixedText<16> Premium;
  FixedText<16> Surcharge;  // where it has cents
};

// When the premium development table shows an item.
enum class ItemKind : std::int16_t {
  Always = 0,
  AlwaysOperand = 1,
  UnlessOne = 2,
  UnlessZero = 3,
  Subtotal = 4,  // only when the next item shown works on it
  Never = 5,
};

template <class T>
using ByChainItem = EnumArray<ChainItem, T, ChainItemCount>;

template <class T>
using ByChain = EnumArray<ChainKind, T, 3>;

struct ReportTexts {
  Names<8> StatusNames;
  Names<FormCodeCount> FormNames;
  Names<3> RatingBasisNames;
  Names<6> MaturityNames;
  BySubline<Names<4>> LimitLevelNames{};
  Names<4> DeductibleBasisNames;
  Names<16> PremiumBaseNames;
  Names<16, 1> BasisSymbols;
  Names<16> PackageGroupNames;  // by sub-option
  Names<16> PackageGroupDescriptions;
  Names<8> PackageStatusNames;  // by rating option; none when the first is empty
  Names<11> RmfTexts;
  Names<13, 48> PolicyFactorTexts;
  BySubline<FixedText<48>> SublineTitles{};

  std::array<FixedText<32>, 2> ReportTitles;  // the worksheet's header uses the first word of each
  FixedText<48> ReportDescription;            // a package policy leaves out its first five characters
  FixedText<48> MiscSectionTitle;             // printed from its fifth character on
  FixedText<16> ProRataHeading;
  std::int16_t ScheduleKind = 0;  // 1 to 3: what the modification of a line with a fixed rate is called
  ByChain<ByChainItem<FixedText<9>>> ChainItemLabels{};
  ByChain<ByChainItem<ItemKind>> ChainItemKinds{};
  gl::PrintPictures PrintPictures;

  std::array<FixedText<32>, 9> PrinterStrings;  // the work file's
  FixedText<64> HeadingInsured;
  FixedText<32> HeadingPolicyNumber;
};

}  // namespace qv::gl
