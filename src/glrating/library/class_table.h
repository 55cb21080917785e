// The class table: every classification code with its description, premium base and loss costs.
// docs/formats/class-table.md has the layout.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/flag_word.h"
#include "platform/file_system.h"
#include "policystore/gl_line.h"

namespace qv::gl {

struct ClassTableEntry {
  float ClassCode = 0;
  std::int16_t PremiumBaseKind = 0;
  std::int16_t PremisesLimitLevel = 0;  // 0 keeps the class out of that subline's code list
  std::int16_t ProductsLimitLevel = 0;
  Flags<ClassFlag> ClassFlags;
  std::array<float, 4> LossCosts{};  // by rating column
  gl::BoundKind BoundKind{};
  gl::ConversionState ConversionState{};
  std::string Description;  // up to 250 characters; read with the padding of its last record

  bool operator==(const ClassTableEntry&) const = default;
};

class ClassRateTableFile {
 public:
  static constexpr int FirstEntryRecord = 2;

  // A missing table is created, empty.
  ClassRateTableFile(const FileSystem& files, std::string_view path);

  int LastRecord() const { return last_record_; }
  bool IsEmpty() const { return last_record_ == 0; }

  std::optional<ClassTableEntry> FindClassCode(float class_code) const;
  // The entry that begins at this record; nothing for the header or a continuation.
  std::optional<ClassTableEntry> EntryAt(int record_number) const;

 private:
  File file_;
  int last_record_ = 0;
};

// The bytes of a table of these entries, which may come in any order.
std::string EncodeClassTable(std::vector<ClassTableEntry> entries);
void WriteClassTable(const FileSystem& files, std::string_view path, std::vector<ClassTableEntry> entries);

}  // namespace qv::gl
