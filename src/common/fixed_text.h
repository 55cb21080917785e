/*
 * Keeps a text and its length inside the object, so copying the object copies the text and no heap
 * memory is involved. The constructors from text share one that cuts, and comparisons look at the
 * used characters alone.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// A text that lives inside its owner, for plain data that crosses a program start. What does not fit is cut.
template <std::size_t Capacity>
class FixedText {
 public:
  constexpr FixedText() = default;
  // The length is cut before it is narrowed, so Capacity must not exceed 65,535.
  constexpr FixedText(std::string_view text) : size_(static_cast<std::uint16_t>(std::min(text.size(), Capacity))) {
    std::copy_n(text.begin(), size_, characters_.begin());
  }
  // Lets a literal convert in one step, since C++ does not chain two conversions of class types
  // implicitly.
  constexpr FixedText(const char* text) : FixedText(std::string_view(text)) {}
  FixedText(const std::string& text) : FixedText(std::string_view(text)) {}

  constexpr operator std::string_view() const { return View(); }
  // Points into this object, so it must not outlive it, and no null need follow the last
  // character.
  constexpr std::string_view View() const { return {characters_.data(), size_}; }
  std::string Text() const { return std::string(View()); }
  constexpr bool Empty() const { return size_ == 0; }

  constexpr bool operator==(std::string_view other) const { return View() == other; }
  constexpr bool operator==(const FixedText& other) const { return View() == other.View(); }
  constexpr bool operator==(const char* other) const { return View() == other; }
  bool operator==(const std::string& other) const { return View() == other; }

 private:
  std::uint16_t size_ = 0;
  std::array<char, Capacity> characters_{};
};

}  // namespace qv
