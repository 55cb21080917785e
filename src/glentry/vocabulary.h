// What the entry program borrows from the library by name, and the fields of its three screens.
#pragma once

#include "glrating/library/fields.h"
#include "glrating/library/session.h"

namespace qv::glentry {

using gl::ClassLine;
using gl::Factor;
using gl::Field;
using gl::GlSharedState;
using gl::Insert;
using gl::LineStatus;
using gl::Lookup;
using gl::Session;
using gl::Subline;
using gl::YesNo;

enum class CoverageField {
  RatingOption = 1,
  ModificationFactors,
  PolicyForm,
  CoverageForm,
  OptionalItems,
  Sublines,
  Limits,
  Recalculate,
  RatingModification,
  TargetPremium,
  ListLines,
  Rate,
};

enum class SublineField {
  LimitFactors = 1,
  Deductible,
  DeductibleFactors,
  EnterLines,
  DeleteLine,
  ChangeLine,
  ReinstateLine,
  Recalculate,
};

enum class LineField {
  ClassCode = 1,
  Description,
  LimitLevel,
  Location,
  Territory,
  PremiumBaseKind,
  BasisCode,
  Exposure,
  Transition,
  Rate,
  MinimumRate,
  RateDeduction,
  RateOverride,
  Recalculate,
  TaxLocationCode,
  PremiumBasePeriod,
};

// What the error box shows after the error's number. A policy step or a field adds its own number.
enum class Step {
  Multipliers = 100,
  ClassTable = 101,
  ScreenLoop = 102,
  LoadLine = 103,
  SaveLine = 104,
  EnterLine = 105,
  PolicySteps = 110,
  CoverageFields = 200,
  SublineFields = 300,
  LineFields = 400,
};

constexpr int StepNumber(Step first, auto number) { return static_cast<int>(first) + static_cast<int>(number); }

}  // namespace qv::glentry
