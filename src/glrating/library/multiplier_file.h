// The insurer's loss cost multipliers, which turn the bureau's loss costs into rates.
// See docs/formats/loss-cost-multiplier-file.md.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/coverage.h"
#include "glrating/library/shared_state.h"
#include "platform/file_system.h"

namespace qv::gl {

struct LossCostMultiplierRecord {
  static constexpr int Size = 384;
  static constexpr int FirstPosition = 16;

  Coverage Row{};
  std::string Territory;  // three digits; "000" stands for every territory
  std::array<float, 66> Multipliers{};

  // By record position, as the two functions below give it.
  float& AtPosition(int position);
  float AtPosition(int position) const;

  void Layout(auto& record) {
    record.Int16(1, Row);
    record.Text(3, 3, Territory);
    record.Singles(FirstPosition, Multipliers);
  }
};

// Where a record has the multiplier of a class's rate, and that of an increased limits factor.
int LcmColumnForClass(float class_code, Subline subline, RatingBasis basis, bool has_claims_made_rates);
int LcmColumnForLimitLevel(Subline subline, int limit_level);

class LossCostMultiplierFile {
 public:
  LossCostMultiplierFile() = default;  // Not open.
  explicit LossCostMultiplierFile(File file) : file_(std::move(file)) {}

  // Reads the header. False, with the file closed, when it has no multipliers for the coverage.
  bool SelectCoverage(Coverage coverage);

  const std::string& MultiplierEffectiveDate() const { return header_.MultiplierEffectiveDate; }
  // Whether the worksheet may show how a rate is made up of loss cost and multiplier.
  bool ShowsRateDevelopment() const { return header_.MultiplierHeaderCode != 2; }

  // The coverage's first record that serves the territory. Territory 0 takes the first of all.
  const std::optional<LossCostMultiplierRecord>& Find(int territory);

  File& Handle() { return file_; }

  static void Write(const FileSystem& files, std::string_view path, Coverage coverage, std::string_view effective_date,
                    const std::vector<LossCostMultiplierRecord>& records);

 private:
  // What the header says of one coverage.
  struct MultiplierHeader {
    static constexpr int Size = LossCostMultiplierRecord::Size;

    Coverage Row{};
    std::int16_t FirstMultiplierRecord = 0;
    std::string MultiplierEffectiveDate;
    std::int16_t MultiplierHeaderCode = 0;

    void Layout(auto& record) {
      record.Int16(13 + 2 * RowNumber(Row), FirstMultiplierRecord);
      record.Text(108 + 8 * RowNumber(Row), 8, MultiplierEffectiveDate);
      record.Int16(212, MultiplierHeaderCode);
    }
  };

  std::optional<LossCostMultiplierRecord> Search(int territory) const;

  File file_;
  MultiplierHeader header_;
  std::optional<int> last_territory_;
  std::optional<LossCostMultiplierRecord> last_found_;
};

}  // namespace qv::gl
