// Looking operators up in the operator file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/installation.h"
#include "common/operator_record.h"

namespace qv {

// The first operator in use with this ID, whatever its case and padding. A missing file holds none.
std::optional<OperatorRecord> FindOperator(const FileSystem& files, const Installation& installation,
                                           std::string_view id);

// The first one with this ID that also accepts the password.
std::optional<OperatorRecord> FindOperator(const FileSystem& files, const Installation& installation,
                                           std::string_view id, std::string_view password);

// The logged-in operator's password, which the communications product needs in the clear. Empty when the installation
// asks for none, nobody is logged in or the record is gone.
std::string OperatorPassword(const FileSystem& files, const Installation& installation, std::string_view id);

}  // namespace qv
