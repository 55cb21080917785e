// A key as the programs see it, and how a terminal's bytes become one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qv {

// A character of code page 437, or code 0 with the scan code of a key that has none.
struct Key {
  char Code = 0;
  std::uint8_t Scan = 0;

  bool operator==(const Key&) const = default;
  bool IsCharacter() const { return Code != 0; }
  bool IsDigit() const { return Code >= '0' && Code <= '9'; }
  std::string Text() const { return IsCharacter() ? std::string{Code} : std::string{'\0', static_cast<char>(Scan)}; }
};

struct EditKeys {
  static constexpr Key Left{0, 75}, Right{0, 77}, Up{0, 72}, Down{0, 80}, Home{0, 71}, End{0, 79};
  static constexpr Key PageUp{0, 73}, PageDown{0, 81}, Insert{0, 82}, Delete{0, 83};
  static constexpr Key CtrlC{3}, Backspace{8}, Tab{9}, Return{13}, CtrlQ{17}, Escape{27};
  static constexpr Key ControlBreak{28};  // Ctrl-\, which stands for Ctrl + Alt + right Shift.
};

inline constexpr int FunctionKeyCount = 10;
constexpr Key FunctionKey(int number) { return {0, static_cast<std::uint8_t>(58 + number)}; }

// Decodes the key that begins with `first`; nothing for one that the suite does not know. `next` gives a further byte
// if it follows at once. A byte that turns out to begin the following key is left in `unread`.
std::optional<Key> DecodeKey(char first, const std::function<std::optional<char>()>& next, std::optional<char>& unread);

}  // namespace qv
