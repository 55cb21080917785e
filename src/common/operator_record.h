// The operator file: who may log in, and with which rights. See docs/formats/operator-file.md.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/flag_word.h"

namespace qv {

// The bits of a rights mask.
enum class AccessRight : std::int16_t {
  Everything = 0,  // Also the only right that may install.
  Policies = 1,
  CreateForms = 3,
  Communications = 5,
  FillInForms = 6,
  ProductionReport = 7,
  DeletePolicies = 8,
  QueueManager = 10,
  DravimaxDataEntry = 11,
  CustomerUtilities = 12,
  KorvelUtilities = 13,
};

bool HasRight(FlagWord rights_mask, AccessRight right);

struct OperatorRecord {
  static constexpr int Size = 32;
  static constexpr int IdWidth = 20;
  static constexpr int PasswordWidth = 8;

  std::int16_t InUse = 0;
  std::string Id;
  std::string ScrambledPassword;
  FlagWord Rights;

  // In the clear, without trailing blanks.
  std::string Password() const;
  void SetPassword(std::string_view password);

  // Only the first eight characters count, and not their case.
  bool Accepts(std::string_view typed_password) const;

  void Layout(auto& record) {
    record.Int16(1, InUse);
    record.Text(3, IdWidth, Id);
    record.Text(23, PasswordWidth, ScrambledPassword);
    record.Flags(31, Rights);
  }
};

}  // namespace qv
