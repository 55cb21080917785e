// What the three states' rating programs differ in.
#pragma once

#include <optional>
#include <string_view>

#include "glrating/library/session.h"

namespace qv::gl {

// The miscellaneous coverage line that a surcharge takes up.
inline constexpr int SurchargeLine = 0;

// A guaranty association's surcharge on the premium.
struct Surcharge {
  float Rate = 0;
  bool InCents = false;
  std::string_view Name;
  std::string_view NameWhenWaived;
};

struct RatingBuild {
  bool HasTerritoryClasses = false;
  bool ConvertsPremiumBase = false;
  bool RoundsAdjustedRate = true;
  bool SecondRateIsFirst = false;  // even an override of the second chain's rate gives way to the first chain's
  bool TrimsContinuation = false;  // of a long description
  std::string_view MissingMultiplierText = Session::MissingMultiplierText;
  std::optional<gl::Surcharge> Surcharge;

  constexpr bool PrintsCents() const { return Surcharge && Surcharge->InCents; }
};

inline constexpr RatingBuild NewYork{.HasTerritoryClasses = true, .ConvertsPremiumBase = true};

inline constexpr RatingBuild Hawaii{.Surcharge =
                                        Surcharge{.Rate = 0.02F,
                                                  .InCents = true,
                                                  .Name = "Hawaii Ins. Guar. Assoc. Surcharge - 2%",
                                                  .NameWhenWaived = "Hawaii Ins. Guar. Assoc. Surcharge - N/A"}};

inline constexpr RatingBuild NewJersey{.RoundsAdjustedRate = false,
                                       .SecondRateIsFirst = true,
                                       .TrimsContinuation = true,
                                       .MissingMultiplierText = "LOSS COST MULTIPLIER RECORD NOT FOUND FOR TERRITORY",
                                       .Surcharge = Surcharge{.Rate = 0.0033F,
                                                              .Name = "N.J. Guar. Assoc. Surcharge - 1/3 of 1%",
                                                              .NameWhenWaived = "N.J. Guar. Assoc. Surcharge - N/A"}};

}  // namespace qv::gl
