#pragma once

#include <array>

#include "screen/tables.h"

namespace qv {

// ScreenTables as plain data, for a block that crosses a program start.
class PortableTables {
 public:
  void Pack(const ScreenTables& tables);  // Error 9 when they do not fit.
  ScreenTables Unpack() const;

 private:
  std::array<char, 32 * 1024> bytes_{};
};

}  // namespace qv
