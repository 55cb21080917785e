// Expected bytes, written out by position without the suite's own writers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace qv {

inline std::string Word(int value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }
inline std::string Long(std::int32_t value) { return Word(value) + Word(value >> 16); }

// `size` bytes of `fill`, with each text at its position, counted from 1.
inline std::string RawBytes(std::size_t size, char fill,
                            std::initializer_list<std::pair<std::size_t, std::string>> fields) {
  std::string bytes(size, fill);
  for (const auto& [position, text] : fields) bytes.replace(position - 1, text.size(), text);
  return bytes;
}

// The record with which every record file of a policy begins. `name` is its prefix and storage ID.
inline std::string FirstRecord(int type, const std::string& name, int length, int count, char fill = ' ') {
  return RawBytes(static_cast<std::size_t>(length), fill,
                  {{1, Word(type)}, {3, name}, {14, Word(length)}, {16, Word(count)}});
}

}  // namespace qv
