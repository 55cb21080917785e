// The records of the general liability line file. See docs/formats/liability-line-file.md.
//
// Each packer returns a whole record, blank where nothing is stored. Each unpacker sets what its record stores and
// leaves the rest of its argument alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "policystore/gl_coverage.h"
#include "policystore/gl_line.h"

namespace qv::gl {

inline constexpr int LineRecordSize = 640;
inline constexpr int HeaderRecordNumber = 1;

enum class RecordCode : std::int16_t {
  Free = 0,
  Header = 7000,
  PremisesLine = 7101,
  PremisesText = 7102,
  ProductsLine = 7201,
  ProductsText = 7202,
  OwnersContractorsLine = 7301,
  OwnersContractorsText = 7302,
  Extra = 7700,
  MiscCoverages = 7800,
  Memo = 7900,
};

RecordCode CodeOf(std::string_view record);
bool IsLineRecord(RecordCode code);
bool IsTextRecord(RecordCode code);

// "G", the state's postal code and the storage ID.
std::string LineRecordFileName(std::string_view state_code, std::string_view storage_id);

// The last byte of every record. Nothing reads it.
enum class LineFileKind : std::uint8_t {};

std::string BlankRecord();
std::string FreeRecord();

std::string PackHeaderRecord(const GlCoverage& coverage, std::string_view own_name, std::string_view revision,
                             LineFileKind kind);
void UnpackHeaderRecord(std::string_view record, GlCoverage& coverage);
std::string HeaderStateNumber(std::string_view record);  // Two characters, "31" for New York.

// The second premium chain is stored for owners and contractors lines, and only with `third_chain`.
std::string PackLineRecord(const ClassLine& line, LineFileKind kind, bool third_chain);
// The status comes back as a status, not as the power of two that is stored; the loader takes LineIndex's anyway.
void UnpackLineRecord(std::string_view record, ClassLine& line, bool third_chain);
// Leaves the line of a stored record without a partner.
void ClearPartner(std::string& record, PairingState state);

// The text record, which holds the description from its 71st character on.
std::string PackLineRecordByKind(const ClassLine& line, LineFileKind kind);
std::string RecordTextField(std::string_view record);  // Ends in exactly one blank.
int LineNumberOf(std::string_view line_or_text_record);

std::string PackExtraRecord(const GlCoverage& coverage, LineFileKind kind);
void UnpackExtraRecord(std::string_view record, GlCoverage& coverage);

std::string PackMiscCoverageRecord(const GlCoverage& coverage, LineFileKind kind);
void UnpackMiscCoverageRecord(std::string_view record, GlCoverage& coverage);

std::string PackMemoRecord(const GlCoverage& coverage, LineFileKind kind);
void UnpackMemoRecord(std::string_view record, GlCoverage& coverage);

// Statuses are stored as powers of two.
int PowerOfTwo(int bit_number);
int BitNumberOfPower(int power);  // The nearest; 0 for 0 or less.

}  // namespace qv::gl
