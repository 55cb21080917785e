// The one block of data that the entry program and the rating program share. The set-up program fills it, and it
// crosses every hand-over whole, together with the open line file and the open multiplier file.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "common/coverage.h"
#include "common/fixed_text.h"
#include "common/flag_word.h"
#include "common/hand_off.h"
#include "common/work_record.h"
#include "glrating/library/entry_tables.h"
#include "glrating/library/rating_tables.h"
#include "glrating/library/report_texts.h"
#include "policystore/coverage_table.h"
#include "policystore/gl_coverage.h"
#include "policystore/gl_line_records.h"
#include "policystore/policy_codes.h"
#include "screen/portable_tables.h"

namespace qv::gl {

inline constexpr int BatchRows = 6;

// The work copy of a batch row.
struct CurrentLine {
  LineIntegers CurrentIntegers;
  LineTexts CurrentTexts;
  LineSingles CurrentSingles;
  float Rate = 0;
  float MinimumRate = 0;
  float RateDeduction = 0;
  float RateAdjustment = 0;
  float SecondRate = 0;
};

enum class EntryScreen : std::int16_t { None = 0, Coverage = 1, Subline = 2, Line = 3, PastLine = 4 };

// What the two programs ask of each other.
struct ControlIntegers {
  EntryScreen StartScreen{};  // where the entry program takes up
  FlagWord ChangeMask;        // bit n - 1: field n of the entry screen that was left has changed
  bool RateAll = false;
  bool Output = false;           // offer or print the worksheet
  bool RateOverride = false;     // of the current line
  std::int16_t PresetField = 0;  // of the start screen, to open without showing the screen
  std::int16_t CurrentLineNumber = 0;
  std::int16_t SublineChoice = 0;  // the subline + 1; negative asks for the subline screen
  RecomputeWord GlobalRecompute;
  BySubline<RecomputeWord> SublineRecompute{};
  bool OmitSurchargeAdjustment = false;

  // The line file's policy-level records; 0 for one that it does not have.
  bool KeepExtraRecord = false;
  std::int16_t ExtraRecord = 0;
  std::int16_t MiscRecord = 0;
  std::int16_t MemoRecord = 0;
  gl::LineFileKind LineFileKind{};
};

struct HandOffTexts {
  FixedText<8> StorageId;
  FixedText<64> DelayedPrintFile;
  FixedText<32> OperatorId;
  FixedText<80> SavedTitle;
  FixedText<64> ReturnProgram;
};

enum class OutputChoice : std::int16_t { None = 0, Screen = 1, Printer = 2, Delayed = 3, Memo = 4, Miscellaneous = 5 };

struct HandOffIntegers {
  std::int16_t MainMenuChoice = 0;
  std::int16_t PolicyMenuChoice = 0;
  Coverage CoverageRow{};
  qv::RunMode RunMode{};
  qv::PrintDestination PrintDestination{};
  FlagWord PrintSections;  // bit 0 the detailed worksheet, 1 the condensed one, 2 the totals
  gl::OutputChoice OutputChoice{};
};

struct Paths {
  FixedText<64> Program;  // also the class table, the rate files and the ID file
  FixedText<64> RevisionList;
  FixedText<64> DelayedPrint;
};

struct ProgramNames {
  FixedText<16> Revision;  // ends in the month and year of the rates
  FixedText<12> EntryProgram;
  FixedText<12> RatingProgram;
  FixedText<12> OccurrenceRates;
  FixedText<12> ClaimsMadeRates;  // blank: the occurrence rates serve, and their multipliers
  FixedText<12> OwnersContractorsRates;
  FixedText<12> Bounds;
  FixedText<12> Values;
  FixedText<12> BoundsByKind;
  FixedText<12> ClassTable;

  std::string RevisionMonthYear() const;
  bool HasClaimsMadeRates() const;
};

// The policy type, by its place in the installation's list. Every type after the first is a kind of package.
enum class PolicyType : std::int16_t { Monoline = 1, Package = 2 };

struct PolicyDates {
  FixedText<8> PolicyDate;
  FixedText<8> EffectiveDate;  // of the transaction
  float ProRataFactor = 0;
};

struct GlSharedState : GlCoverage, RatingTables, EntryTables, ReportTexts {
  gl::ControlIntegers ControlIntegers;
  bool ForceRecompute = false;  // computed values replace the operator's overrides
  std::array<ClassLine, BatchRows> Batch{};
  CurrentLine Current;

  // The policy and its transaction.
  gl::HandOffTexts HandOffTexts;
  gl::HandOffIntegers HandOffIntegers;
  qv::CoverageTable CoverageTable;
  gl::PolicyDates PolicyDates;
  FixedText<2> StateCode;
  TransactionCode TransactionKind{};
  // Not 0 in a full term: every class is looked up again, and nothing is pro-rated. It is the set-up program's integer,
  // -1 for its true, and is read as it stands: 3 also skips the minimum-premium choice of a rated subline, and a new
  // line's status follows from the value.
  std::int8_t FreshRatesSwitch = 0;
  bool LossCostMultiplierSwitch = false;
  gl::PolicyType FixedOptionSwitch{};  // also the column of the basis factors
  FixedText<2> RatingModeText;         // see IsRestrictedMode
  float PriorSurcharge = 0;            // as it stood when the transaction began
  float SurchargeAdjustment = 0;

  // The installation.
  InstallOptions Options;
  gl::Paths Paths;
  gl::ProgramNames ProgramNames;
  FixedText<80> LineFileName;
  FixedText<80> PolicyFileName;

  // The screen, as it was at the last hand-over. While a program runs, its Screen has the last word.
  PortableTables ScreenTables;
  FixedText<80> ScreenTitle;
  FixedText<8> Answer;

  bool HasFreshRates() const { return FreshRatesSwitch != 0; }
  bool IsFullTermTransaction() const { return TransactionKind == TransactionCode::FullTerm; }
  bool IsCancellation() const { return TransactionKind == TransactionCode::Cancellation; }
  // A monoline policy has no rating option.
  bool IsMonoline() const { return FixedOptionSwitch == PolicyType::Monoline; }
  bool IsPackage() const { return FixedOptionSwitch > PolicyType::Monoline; }
  // Nothing can be printed on paper, and no minimum premium is treated specially unless the operator says so.
  bool IsRestrictedMode() const;
};

static_assert(std::is_trivially_copyable_v<GlSharedState>);

}  // namespace qv::gl
