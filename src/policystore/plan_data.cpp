/*
 * Turns the packed numbers of a rating plan into floats and back. Reading and writing both go
 * through the same range check and position sum, so an entry outside the table throws before any
 * byte is touched. The encoding then picks the width and the scale.
 */
#include "policystore/plan_data.h"

#include "common/checked.h"
#include "common/layout.h"

namespace qv::experience {
namespace {

// The array starts with 0 and 1, so 10 is at index 2.
constexpr float Ten = PowerOfTen[2];
constexpr float Hundred = PowerOfTen[3];
constexpr float Thousand = PowerOfTen[4];

int PositionOf(const PlanTable& table, int entry) {
  if (entry < table.First || entry > table.Last) throw RunError(ErrorNumber::OutOfRange);
  const bool single = table.Encoding == Encoding::Single || table.Encoding == Encoding::SingleTens;
  // Singles take four bytes, the other encodings two. Entry 99 of a Single table at 121 that
  // starts from 2 lies at 121 + 4 * 97 = 509.
  return table.Position + (single ? 4 : 2) * (entry - table.First);
}

}  // namespace

float PlanData::Value(const PlanTable& table, int entry) const {
  const int position = PositionOf(table, entry);
  const auto integer = [&] { return static_cast<float>(Int16At(Bytes, position)); };
  switch (table.Encoding) {
    case Encoding::Hundredths:
      return integer() / Hundred;
    case Encoding::Thousandths:
      return integer() / Thousand;
    case Encoding::Tens:
      return integer() * Ten;
    case Encoding::SingleTens:
      return SingleAt(Bytes, position) * Ten;
    case Encoding::Single:
      break;
  }
  return SingleAt(Bytes, position);
}

void PlanData::SetValue(const PlanTable& table, int entry, float value) {
  const int position = PositionOf(table, entry);
  switch (table.Encoding) {
    case Encoding::Hundredths:
      // Scaling mirrors Value: 1.25 is stored as 125 and read back as 125 / 100.
      return PutInt16(Bytes, position, ToInt16(value * Hundred));
    case Encoding::Thousandths:
      return PutInt16(Bytes, position, ToInt16(value * Thousand));
    case Encoding::Tens:
      return PutInt16(Bytes, position, ToInt16(value / Ten));
    case Encoding::SingleTens:
      return PutSingle(Bytes, position, value / Ten);
    case Encoding::Single:
      return PutSingle(Bytes, position, value);
  }
}

}  // namespace qv::experience
