/*
 * Builds the path of a state's property line file and reads that file into one structure: the
 * header from record 1, then the blanket records found by scanning the rest.
 */
#include "policystore/property_line_file.h"

#include "common/layout.h"

namespace qv {

std::string PropertyLinePath(std::string_view policy_drive, std::string_view state_code, std::string_view storage_id) {
  return std::string(policy_drive) + 'P' + std::string(state_code) + std::string(storage_id);
}

PropertyLine ReadPropertyLine(const FileSystem& files, std::string_view path) {
  if (!files.Exists(path)) return {};
  const File file = files.Open(path, OpenMode::Read);
  PropertyLine line{.Header = ReadRecord<PropertyHeaderRecord>(file, 1)};
  // Both records refer to the same table, so decoding one fills its own rows and leaves the
  // other's as they were.
  PropertyBlanketsRecord blankets{line.Blankets};
  ValueReportingRecord value_reporting{line.Blankets};
  for (int number = 2, last = file.RecordCount(PropertyRecordSize); number <= last; ++number) {
    const std::string bytes = file.ReadRecord(number, PropertyRecordSize);
    const PropertyRecordType type{Int16At(bytes, 1)};
    if (type == PropertyRecordType::Blankets) DecodeInto(bytes, blankets);
    if (type == PropertyRecordType::ValueReporting) DecodeInto(bytes, value_reporting);
  }
  return line;
}

}  // namespace qv
