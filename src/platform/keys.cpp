/*
 * Turns the bytes a terminal sends into one Key at a time. DecodeKey sorts by the first byte and
 * pulls further ones through `next`, which may have none to give. A byte pulled that is not part
 * of the key goes back through `unread`, and is lost unless the caller decodes it next. An empty
 * result means that the bytes taken stand for no key.
 */
#include "platform/keys.h"

#include <bit>
#include <string_view>

#include "platform/code_page.h"

namespace qv {
namespace {

using NextByte = std::function<std::optional<char>()>;

struct KeySequence {
  std::string_view AfterEscape;
  Key Means;
};

// Terminals disagree with $TERM about their keys, so every common form is taken.
// clang-format off
constexpr KeySequence Sequences[] = {
    {"[A", EditKeys::Up},       {"OA", EditKeys::Up},
    {"[B", EditKeys::Down},     {"OB", EditKeys::Down},
    {"[C", EditKeys::Right},    {"OC", EditKeys::Right},
    {"[D", EditKeys::Left},     {"OD", EditKeys::Left},
    {"[H", EditKeys::Home},     {"OH", EditKeys::Home},   {"[1~", EditKeys::Home}, {"[7~", EditKeys::Home},
    {"[F", EditKeys::End},      {"OF", EditKeys::End},    {"[4~", EditKeys::End},  {"[8~", EditKeys::End},
    {"[2~", EditKeys::Insert},  {"[3~", EditKeys::Delete},
    {"[5~", EditKeys::PageUp},  {"[6~", EditKeys::PageDown},
    {"OM", EditKeys::Return},
    {"[11~", FunctionKey(1)},   {"[[A", FunctionKey(1)},  {"OP", FunctionKey(1)},  {"[P", FunctionKey(1)},
    {"[12~", FunctionKey(2)},   {"[[B", FunctionKey(2)},  {"OQ", FunctionKey(2)},  {"[Q", FunctionKey(2)},
    {"[13~", FunctionKey(3)},   {"[[C", FunctionKey(3)},  {"OR", FunctionKey(3)},  {"[R", FunctionKey(3)},
    {"[14~", FunctionKey(4)},   {"[[D", FunctionKey(4)},  {"OS", FunctionKey(4)},  {"[S", FunctionKey(4)},
    {"[15~", FunctionKey(5)},   {"[[E", FunctionKey(5)},
    {"[17~", FunctionKey(6)},   {"[18~", FunctionKey(7)}, {"[19~", FunctionKey(8)},
    {"[20~", FunctionKey(9)},   {"[21~", FunctionKey(10)},
};
// clang-format on

constexpr std::size_t LongestSequence = 16;

std::optional<Key> DecodeEscape(const NextByte& next, std::optional<char>& unread) {
  const std::optional<char> introducer = next();
  if (!introducer || (*introducer != '[' && *introducer != 'O')) {
    // After ESC and 'x' the result is Escape, and 'x' is left for the next call.
    unread = introducer;
    return EditKeys::Escape;
  }
  std::string sequence{*introducer};
  while (sequence.size() < LongestSequence) {
    const std::optional<char> byte = next();
    if (!byte) break;
    sequence += *byte;
    // A byte from '@' up ends a sequence: in "[15~" the digits lie below it and '~' closes. "[["
    // is exempt, or "[[A" would stop at its second bracket and leave 'A' to be read as text.
    if (*byte >= '@' && sequence != "[[") break;
  }
  for (const auto& [after_escape, key] : Sequences) {
    if (sequence == after_escape) return key;
  }
  // An unknown sequence such as "[1;5A" is swallowed whole, so its tail does not turn up as typed
  // letters.
  return std::nullopt;
}

std::optional<Key> DecodeUtf8(char first, const NextByte& next, std::optional<char>& unread) {
  const auto leading_ones = [](char byte) { return std::countl_one(static_cast<unsigned char>(byte)); };
  std::string utf8{first};
  // The leading ones of the first byte give the length: 0xC3 has two, so one more byte is fetched.
  // ASCII has none and a stray continuation byte has one, so neither fetches more.
  for (int count = leading_ones(first); count > 1; --count) {
    const std::optional<char> byte = next();
    if (!byte || leading_ones(*byte) != 1) {
      unread = byte;
      return std::nullopt;
    }
    utf8 += *byte;
  }
  const auto text = FromUtf8(utf8);
  return text ? std::optional(Key{text->front()}) : std::nullopt;
}

}  // namespace

std::optional<Key> DecodeKey(char first, const NextByte& next, std::optional<char>& unread) {
  switch (first) {
    case '\0':
      return std::nullopt;
    case '\n':
      return EditKeys::Return;
    case '\x1b':
      return DecodeEscape(next, unread);
    case '\x7f':
      return EditKeys::Backspace;
    default:
      return DecodeUtf8(first, next, unread);
  }
}

}  // namespace qv
