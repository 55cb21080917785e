// Searching a catalog through its index.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/index_file.h"
#include "services/record_scanner.h"

namespace qv {

// The five things that a stored policy can be found by. An empty text asks for nothing.
struct PolicyKeys {
  std::string InsuredName;
  std::string PolicyNumber;
  std::string State;
  std::string InceptionDate;
  std::string StorageId;
};

// Where they lie, in that order, in a catalog record and in an index key alike.
inline constexpr std::array<KeyField, 5> PolicyKeyFields{{{15, 29}, {45, 15}, {65, 2}, {69, 8}, {78, 5}}};

// Asks for each key in its field.
std::vector<FieldSearch> KeySearches(const PolicyKeys& keys, const std::array<KeyField, 5>& fields);

std::string IndexKey(const PolicyKeys& keys);

// A page of the catalog records, from slot `first` on, that are in use and hold every key. The index offers only those
// in which a key begins a word. An index that fails ends the page with an Error; a catalog that fails throws.
RecordPage SearchPolicyIndex(const FileSystem& files, std::string_view catalog_path, std::string_view index_path,
                             const PolicyKeys& keys, std::int32_t first, int page_size);

}  // namespace qv
