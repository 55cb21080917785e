// Sixteen yes-or-no values in one stored integer.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace qv {

// `Bit` is an enumeration whose values are bit numbers, or int. A bit outside 0 to 15 is never set.
template <class Bit>
class Flags {
 public:
  constexpr Flags() = default;
  constexpr Flags(std::initializer_list<Bit> bits) {
    for (const Bit bit : bits) Set(bit);
  }
  static constexpr Flags FromStored(int value) {
    Flags flags;
    flags.bits_ = static_cast<std::uint16_t>(value);
    return flags;
  }
  static constexpr Flags All() { return FromStored(-1); }

  // Bit 15 is the sign, so all bits are -1.
  constexpr std::int16_t Stored() const { return static_cast<std::int16_t>(bits_); }

  constexpr bool Has(Bit bit) const { return (bits_ & Mask(bit)) != 0; }
  constexpr bool HasAny(Flags others) const { return (bits_ & others.bits_) != 0; }
  constexpr bool Any() const { return bits_ != 0; }
  constexpr bool None() const { return bits_ == 0; }

  constexpr void Set(Bit bit, bool on = true) { *this = FromStored(on ? bits_ | Mask(bit) : bits_ & ~Mask(bit)); }
  constexpr void Clear(Bit bit) { Set(bit, false); }

  constexpr bool operator==(const Flags&) const = default;
  constexpr Flags operator|(Flags other) const { return FromStored(bits_ | other.bits_); }
  constexpr Flags operator&(Flags other) const { return FromStored(bits_ & other.bits_); }
  constexpr Flags operator~() const { return FromStored(~bits_); }
  constexpr Flags& operator|=(Flags other) { return *this = *this | other; }
  constexpr Flags& operator&=(Flags other) { return *this = *this & other; }

 private:
  static constexpr int Mask(Bit bit) {
    const int number = static_cast<int>(bit);
    return number >= 0 && number < 16 ? 1 << number : 0;
  }

  std::uint16_t bits_ = 0;
};

// A word whose bits are numbered rather than named: one for each menu item, row or year.
using FlagWord = Flags<int>;

constexpr bool TestBit(FlagWord word, int bit) { return word.Has(bit); }
constexpr FlagWord BitMask(FlagWord word, int bit) { return word | FlagWord{bit}; }
constexpr FlagWord ClearBit(FlagWord word, int bit) { return word & ~FlagWord{bit}; }
constexpr FlagWord ReplaceBit(FlagWord word, FlagWord value, int bit) {
  return ClearBit(word, bit) | (value & FlagWord{bit});
}

}  // namespace qv
