#include "services/operator_check.h"

#include "common/layout.h"
#include "common/text.h"

namespace qv {
namespace {

std::string Comparable(std::string_view id) { return ToUpper(PadRight(id, OperatorRecord::IdWidth)); }

std::optional<OperatorRecord> Search(const FileSystem& files, const Installation& installation, std::string_view id,
                                     std::optional<std::string_view> password) {
  const File file = files.Open(installation.OperatorPath(), OpenMode::Random);
  const int count = file.RecordCount(OperatorRecord::Size);
  for (int number = 1; number <= count; ++number) {
    auto record = ReadRecord<OperatorRecord>(file, number);
    if (record.InUse == 0 || Comparable(record.Id) != Comparable(id)) continue;
    if (!password || record.Accepts(*password)) return record;
  }
  return std::nullopt;
}

}  // namespace

std::optional<OperatorRecord> FindOperator(const FileSystem& files, const Installation& installation,
                                           std::string_view id) {
  return Search(files, installation, id, std::nullopt);
}

std::optional<OperatorRecord> FindOperator(const FileSystem& files, const Installation& installation,
                                           std::string_view id, std::string_view password) {
  return Search(files, installation, id, password);
}

std::string OperatorPassword(const FileSystem& files, const Installation& installation, std::string_view id) {
  if (!installation.Options.AsksPassword() || IsBlank(id)) return "";
  const std::optional<OperatorRecord> record = FindOperator(files, installation, id);
  return record ? record->Password() : "";
}

}  // namespace qv
