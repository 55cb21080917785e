// What a general liability coverage holds besides its lines: the part of the shared block that the line file's header
// and policy-level records keep between runs. Plain data throughout.
#pragma once

#include <array>
#include <cstdint>

#include "common/enum_array.h"
#include "common/fixed_text.h"
#include "common/flag_word.h"
#include "policystore/gl_line.h"

namespace qv::gl {

template <class T>
using BySubline = EnumArray<Subline, T, 3>;

// The line file has room for a fourth subline, which is carried and never used.
template <class T>
using ByStoredSubline = EnumArray<Subline, T, 4>;

template <class T>
using ByLimitLevel = Table<T, 3, 1>;

inline constexpr int FormCodeCount = 5;
inline constexpr int MaxLines = 205;

enum class LimitForm : std::int16_t { NotChosen = 0, Single = 1, Split = 2 };
enum class RatingBasis : std::int16_t { NotChosen = 0, Occurrence = 1, ClaimsMade = 2 };

// In thousands of dollars.
struct LimitPair {
  std::int16_t First = 0;
  std::int16_t Second = 0;

  bool operator==(const LimitPair&) const = default;
};

// A single limit uses the first group only; split limits are bodily injury, then property damage.
using SublineLimits = std::array<LimitPair, 2>;

struct PolicyIntegers {
  BySubline<LineStatus> SublineStatus{};
  std::int16_t ReportingCode = 0;  // see RepeatsPremisesLimits
  SublineLimits ReportedLimits{};
  std::int16_t RecordLength = 0;
  std::int16_t RecordCount = 0;  // the highest record number in use
  std::int16_t StateNumber = 0;
  LineStatus Status{};
  gl::LimitForm LimitForm{};
  SublineLimits PremisesLimits{};  // also those of owners and contractors
  SublineLimits ProductsLimits{};
  gl::RatingBasis RatingBasis{};
  std::int16_t MaturityYear = 0;  // 1 to 5, the year in the claims-made program
  FlagWord Exclusions;            // the optional items chosen
  std::int16_t CoverageCode = 0;
  std::int16_t LimitsId = 0;
  std::int16_t ModificationCode = 0;
  bool ShowsProRata = false;  // the worksheet lists the miscellaneous return/additional premiums
  YesNo HasCombinedMinimum{};
  std::int16_t Carried29 = 0;
  std::int16_t TransitionYear = 0;
  std::array<std::int16_t, 2> Carried31{};
  std::int16_t HighestLine = 0;
  std::int16_t Carried34 = 0;
  std::int16_t LastBatchRow = 0;
  std::array<std::int16_t, 4> Carried36{};
  YesNo SurchargeSwitch{};
  std::int16_t RatingOption = 0;  // the package status
  std::int16_t SubOption = 0;     // the package group
  std::int16_t OptionCode = 0;
  bool SkipRateRecords = false;  // not stored

  // Under these two reporting codes the header repeats the premises limits in ReportedLimits.
  bool RepeatsPremisesLimits() const { return ReportingCode == 4 || ReportingCode == 16; }
  SublineLimits& LimitsOf(Subline subline) { return subline == Subline::Products ? ProductsLimits : PremisesLimits; }
  const SublineLimits& LimitsOf(Subline subline) const {
    return subline == Subline::Products ? ProductsLimits : PremisesLimits;
  }
};

struct PolicyTexts {
  ByStoredSubline<FixedText<6>> SublineRevision{};  // month and year of the rates last used
  FixedText<8> RetroDate;
  FixedText<5> ClaimsMadeSince;  // month/year
  FixedText<10> ProgramRevision;
};

struct SublinePremium {
  float LinePremiums = 0;
  float Minimum = 0;  // the highest minimum premium among the lines
  float Premium = 0;  // one of the two above
  float ProRated = 0;
};

struct PremiumTotals {
  float Sublines = 0;
  float Other = 0;  // set outside the rating program
  float Miscellaneous = 0;
  float Total = 0;
};

struct PremiumSummary {
  BySubline<SublinePremium> Sublines{};
  SublinePremium SpareSubline;
  float Carried16 = 0;
  BySubline<float> MinimumBeforeChoice{};
  ByStoredSubline<float> TableListedMinimum{};
  float JudgmentModification = 0;  // takes the place of the RMF on a line without a published rate
  float MinimumModification = 0;   // and on minimum premiums
  float SurchargeAtStart = 0;      // of the transaction; the set-up program keeps it here
  float PackageFactor = 0;
  PremiumTotals ProRated;
  PremiumTotals Annual;
};

// The rating modification factors: the option's, eight of the policy's own, a further one and their product.
using RmfFactors = Table<float, 11>;
namespace rmf {
inline constexpr int Option = 0;
inline constexpr int FirstOwn = 1;
inline constexpr int Experience = 2;
inline constexpr int Schedule = 3;
inline constexpr int Target = 8;
inline constexpr int LastOwn = Target;
inline constexpr int Deviation = 9;
inline constexpr int Product = 10;
}  // namespace rmf

// In thousandths.
struct PolicyFactorIntegers {
  Table<std::int16_t, 13> Items{};  // by bit of PolicyIntegers::Exclusions
  std::int16_t PremisesFactor = 0;
  std::int16_t ProductsFactor = 0;
  std::int16_t Carried15 = 0;
};

enum class PremiumSource : std::int16_t { NotRated = 0, Lines = 1, Minimum = 2 };
enum class MinimumChoice : std::int16_t { Automatic = 0, Lines = 1, Minimum = 2, NoMinimum = 3, Combined = 4 };

struct SublineMinimum {
  std::int16_t LineCount = 0;
  PremiumSource Source{};
  MinimumChoice Choice{};  // the operator's; it holds for one rating
  std::array<std::int16_t, 3> Carried3{};
  std::int16_t TableListedLine = 0;  // the line with the highest special combined minimum
  std::int16_t CarryingLine = 0;     // the line that is charged the subline's minimum premium
  std::int16_t Carried8 = 0;
};

// How one amount of a limit group stands to the group's list of amounts.
struct LimitChoice {
  std::int16_t Mark = 0;      // 1 just chosen on a screen, 2 looked up by a rating
  std::int16_t Position = 0;  // from 1; one past the list for an amount that it lacks
  Lookup Listed{};
};

struct LimitGroup {
  std::int16_t ListTable = 0;  // the step table that lists the amounts on offer
  LimitChoice First;
  LimitChoice Second;
  std::int16_t Code = 0;  // the only element that is stored
};

enum class DeductibleKind : std::int16_t { NotChosen = 0, None = 1, BodilyInjury = 2, PropertyDamage = 3, Both = 4 };

inline constexpr std::int16_t NoDeductibleCode = 1;

// A deductible on this basis takes none of its table's factors.
inline constexpr std::int16_t BasisWithoutTable = 1;

struct Deductible {
  DeductibleKind Kind{};
  std::int16_t StepTable = 0;  // the step table of this kind; not stored
  std::int16_t Column = 0;     // from 1; not stored
  Lookup Listed{};             // not stored
  std::int16_t Basis = 0;
  std::int16_t AmountInTens = 0;
  std::int16_t Code = 0;
  LineStatus Status{};
  ByLimitLevel<float> Factors{};
};

// A bulk record that other editions of the entry program use. It is kept as it was found.
struct ExtraGroup {
  std::array<std::int16_t, 41> Integers{};
  std::array<LineStatus, 6> Statuses{};
  std::array<FixedText<6>, 6> Texts{};
  std::array<float, 6 * 2> Pairs{};
  std::array<float, 18 * 6> Values{};
};

inline constexpr int MiscCoverageCount = 10;

struct MiscAmounts {
  float Premium = 0;
  float ProRated = 0;
  float Coding = 0;
};

struct LineIndexRow {
  std::int16_t LineRecord = 0;  // 0: no such line
  gl::Subline Subline{};
  LineStatus Status{};
  std::int16_t Partner = 0;
  std::int16_t TextRecord = 0;

  bool operator==(const LineIndexRow&) const = default;
};

struct GlCoverage {
  gl::PolicyIntegers PolicyIntegers;
  gl::PolicyTexts PolicyTexts;
  gl::PremiumSummary PremiumSummary;
  gl::RmfFactors RmfFactors{};
  gl::PolicyFactorIntegers PolicyFactorIntegers;
  BySubline<SublineMinimum> SublineMinimumTable{};
  // For experience rating, in hundredths: the first-row factor of increased limits tables 1 to 6 at the policy's
  // limits.
  Table<std::int16_t, 9, 1> ExperienceLimitFactors{};
  ByStoredSubline<std::array<LimitGroup, 2>> LimitsTable{};
  ByStoredSubline<ByLimitLevel<float>> LimitFactorTable{};                              // single limit
  ByStoredSubline<ByLimitLevel<Table<float, FormCodeCount>>> LimitFactorTableByForm{};  // split limits
  ByStoredSubline<Deductible> LimitTables{};

  ExtraGroup Extra;
  Table<FixedText<40>, MiscCoverageCount> MiscTexts{};
  Table<gl::MiscAmounts, MiscCoverageCount> MiscAmounts{};
  LineStatus MiscStatus{};
  FixedText<240> MemoText;

  Table<LineIndexRow, MaxLines, 1> LineIndex{};  // by line number
};

}  // namespace qv::gl
