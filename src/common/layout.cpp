#include "common/layout.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "common/checked.h"

namespace qv {
namespace {

std::size_t Offset(std::string_view bytes, int position, int width) {
  return static_cast<std::size_t>(TextAt(bytes, position, width).data() - bytes.data());
}

template <class Stored>
Stored Get(std::string_view bytes, int position) {
  std::uint32_t bits = 0;
  for (int shift = 0; const char byte : TextAt(bytes, position, sizeof(Stored))) {
    bits |= std::uint32_t{static_cast<unsigned char>(byte)} << shift;
    shift += 8;
  }
  return static_cast<Stored>(bits);
}

template <class Stored>
void Put(std::string& bytes, int position, std::int64_t value) {
  if (value < std::numeric_limits<Stored>::min() || value > std::numeric_limits<Stored>::max()) {
    throw RunError(ErrorNumber::Overflow);
  }
  const std::size_t offset = Offset(bytes, position, sizeof(Stored));
  for (std::size_t i = 0; i < sizeof(Stored); ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

}  // namespace

int ByteAt(std::string_view bytes, int position) { return Get<std::uint8_t>(bytes, position); }
std::int16_t Int16At(std::string_view bytes, int position) { return Get<std::int16_t>(bytes, position); }
std::int32_t Int32At(std::string_view bytes, int position) { return Get<std::int32_t>(bytes, position); }
float SingleAt(std::string_view bytes, int position) { return std::bit_cast<float>(Int32At(bytes, position)); }

void PutByte(std::string& bytes, int position, std::int64_t value) { Put<std::uint8_t>(bytes, position, value); }
void PutInt16(std::string& bytes, int position, std::int64_t value) { Put<std::int16_t>(bytes, position, value); }
void PutUInt16(std::string& bytes, int position, std::int64_t value) { Put<std::uint16_t>(bytes, position, value); }
void PutInt32(std::string& bytes, int position, std::int64_t value) { Put<std::int32_t>(bytes, position, value); }

void PutSingle(std::string& bytes, int position, float value) {
  if (std::bit_cast<std::int32_t>(value) == Int32At(bytes, position)) return;
  PutInt32(bytes, position, std::bit_cast<std::int32_t>(Finite(value)));
}

void PutText(std::string& bytes, int position, int width, std::string_view text) {
  char* const field = bytes.data() + Offset(bytes, position, width);
  std::fill(field + text.copy(field, static_cast<std::size_t>(width)), field + width, ' ');
}

}  // namespace qv
