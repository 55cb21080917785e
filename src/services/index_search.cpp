#include "services/index_search.h"

#include "common/checked.h"
#include "common/layout.h"
#include "common/text.h"

namespace qv {
namespace {

constexpr int CatalogRecordSize = 128;

}  // namespace

std::vector<FieldSearch> KeySearches(const PolicyKeys& keys, const std::array<KeyField, 5>& fields) {
  std::vector<FieldSearch> searches;
  for (const std::string& text :
       {keys.InsuredName, keys.PolicyNumber, keys.State, keys.InceptionDate, keys.StorageId}) {
    const KeyField& field = fields.at(searches.size());
    searches.push_back({field.Position, field.Length, text});
  }
  return searches;
}

std::string IndexKey(const PolicyKeys& keys) {
  std::string key = Blanks(IndexKeySize);
  for (const FieldSearch& field : KeySearches(keys, PolicyKeyFields)) {
    PutText(key, field.Position, field.Length, field.Text);
  }
  return key;
}

RecordPage SearchPolicyIndex(const FileSystem& files, std::string_view catalog_path, std::string_view index_path,
                             const PolicyKeys& keys, std::int32_t first, int page_size) {
  const File catalog = files.Open(catalog_path, OpenMode::Random);
  const std::string key = IndexKey(keys);
  const RecordFilter filter(RecordMarks::NotZero, KeySearches(keys, PolicyKeyFields));

  RecordPage page{.Next = first};
  while (true) {
    const Candidates candidates = IDXFIND(files, index_path, key, (page.Next + EntriesPerGroup - 1) / EntriesPerGroup);
    if (candidates.Group == 0) {
      page.Next = 0;
      page.AtEnd = true;
      if (candidates.Status != IndexStatus::Done) page.Error = DosError::GeneralFailure;
      return page;
    }
    for (std::int32_t slot = candidates.From(page.Next); slot != 0; slot = candidates.From(page.Next)) {
      page.Next = slot + 1;
      std::string record = catalog.ReadRecord(slot, CatalogRecordSize);
      if (filter.Passes(record, slot)) page.Records.push_back(std::move(record));
      if (Length(page.Records) >= page_size) return page;
    }
    page.Next = candidates.Group * EntriesPerGroup + 1;
  }
}

}  // namespace qv
